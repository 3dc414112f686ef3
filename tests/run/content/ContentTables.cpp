#include "ContentTables.h"

#include <functional>
#include <memory>

#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "core/events/EventMgr.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "run/battle/BattleTables.h"

namespace ContentTables {

namespace {
// Works on its own copy of the row. Overrides replace existing keys and add new ones; a null value
// has nothing to iterate and leaves the row unchanged.
nlohmann::json With(nlohmann::json row, const nlohmann::json& overrides)
{
    for (auto it = overrides.begin(); it != overrides.end(); ++it) row[it.key()] = it.value();
    return row;
}
}  // namespace

nlohmann::json HeroRow(int id, int star, const std::string& skill, int eventType, nlohmann::json overrides)
{
    return With({{"id", id},
                 {"name", "hero" + std::to_string(id)},
                 {"data", 0},
                 {"compatible", 0},
                 {"magic_des", ""},
                 {"magic_name", ""},
                 {"country", ""},
                 {"skill", skill},
                 {"invalid_skill", ""},
                 {"show_skill", ""},
                 {"buy", 4},
                 {"star", star},
                 {"weapon", ""},
                 {"skill_name", ""},
                 {"event_type", eventType},
                 {"caowei_xianshi", ""},
                 {"unlock_price", 0},
                 {"hero_talk_type", 0},
                 {"hero_cp_id", ""},
                 {"hero_text", ""}},
                overrides);
}

nlohmann::json BossRow(int id, int level, const std::string& skill, float raiseScoreRate)
{
    return {{"id", id},
            {"boss_name", "boss" + std::to_string(id)},
            {"boss_des", ""},
            {"level", level},
            {"boss_image", ""},
            {"boss_reward_gold", 3},
            {"raise_score_rate", raiseScoreRate},
            {"event_type", 1024},
            {"boss_skill", skill},
            {"boss_text", ""}};
}

nlohmann::json CampRow(int id, int heroMaxCount)
{
    // Starts from the first camp of the battle tables, so the remaining columns hold real values.
    // at(0) throws if that array is empty.
    nlohmann::json row = nlohmann::json::parse(BattleTables::Camps()).at(0);
    row["id"] = id;
    row["hero_max_count"] = heroMaxCount;
    return row;
}

nlohmann::json DifficultyRow(int id, float baseRation, float cityDefenseLv)
{
    return {{"id", id},
            {"name", "diff"},
            {"des", ""},
            {"pic", ""},
            {"unlock", 0},
            {"reward", ""},
            {"diff", ""},
            {"diff_pic", ""},
            {"base_ration", baseRation},
            {"NoRewardCoin", 0},
            {"CityDefenseLv", cityDefenseLv},
            {"HeroRate", "100,0,0,0"},
            {"ChangeCountLess", 0},
            {"CostMore", 0},
            {"BattleSolidersLess", 0},
            {"unlock_camp", 0},
            {"pass_reward", ""}};
}

nlohmann::json WeaponRow(int id, int price, int eventType)
{
    return {{"id", id},         {"name", "weapon"},       {"hero", ""},  {"magic_des", ""},
            {"magic_name", ""}, {"monopolization", 0},    {"skill", ""}, {"show_type", 0},
            {"price", price},   {"event_type", eventType}};
}

nlohmann::json TextRow(int id, const std::string& text)
{
    return {{"id", id}, {"normal_text", text}};
}

nlohmann::json LevelBossRow(int id, int level, int bigRound, const std::string& weight)
{
    return {{"id", id}, {"level", level}, {"big_round", bigRound}, {"weight", weight}};
}

nlohmann::json LevelHeroRow(int id, const std::string& weight)
{
    // The round is derived from the id: 10003 gives round 3, so ids have to start at 10001 for
    // rounds to count from 1.
    return {{"id", id}, {"level", 1}, {"round", id - 10000}, {"weight", weight}};
}

// The arguments come in the order type, level, round, boss, blood, all plain ints, so a swapped
// pair compiles without complaint.
nlohmann::json GuideSetUpRow(int id, int type, int level, int round, int boss, int blood)
{
    return {{"id", id},       {"level", level}, {"round", round}, {"type", type},  {"gongpin", 0},
            {"blood", blood}, {"boss", boss},   {"zhengLing", 0}, {"package", ""}, {"pub", ""}};
}

// Tables that are not named load as empty arrays. Unlike LoadAssetTables, this neither resets the
// singletons nor calls Init.
void Load(const std::map<std::string, std::vector<nlohmann::json>>& tables)
{
    std::map<std::string, std::string> texts;
    for (const auto& [key, rows] : tables) texts[key] = nlohmann::json(rows).dump();
    auto& manager = Table::DataManager::Instance();
    // The loader owns a copy of the texts, so the manager can keep it after this function returns,
    // and the pointers it hands out do not refer to a local of the call.
    manager.SetTextLoader([texts](const std::string& fileName, std::function<void(const std::string*)> done) {
        static const std::string empty = "[]";
        const auto it = texts.find(fileName);
        done(it == texts.end() ? &empty : &it->second);
    });
    manager.InitTable();
}

}  // namespace ContentTables

struct ContentTest::Listener {
    // A handler receives the arguments but not which event was pushed, so there is one probe per
    // event to carry the name.
    struct Probe {
        ContentTest* test;
        std::string event;
        void On(const engine::Args& args)
        {
            Pushed seen{event, 0};
            // The recorded id is the first argument if that is an int32_t, or the table id if it
            // is a hero. A null hero or another type is recorded as 0.
            if (args.At(0).type() == typeid(int32_t)) seen.id = args.Get<int32_t>(0);
            if (args.At(0).type() == typeid(HeroInfoPtr)) {
                const HeroInfoPtr hero = args.Get<HeroInfoPtr>(0);
                seen.id = hero ? hero->tableId : 0;
            }
            test->pushed.push_back(seen);
        }
    };
    explicit Listener(ContentTest* test)
    {
        for (EventEnum event : {EventEnum::AddHero, EventEnum::RemoveHero, EventEnum::HeroSkillTalk,
                                EventEnum::HeroCardScoreShow, EventEnum::OnHeroSlotAdd, EventEnum::BossSkillTalk,
                                EventEnum::FoldOneCard, EventEnum::RefreshHeroCardArrange, EventEnum::ResetGame}) {
            // The binding holds the probe's raw address. Keeping probes behind unique_ptr means
            // that address survives when the vector grows.
            probes.push_back(std::make_unique<Probe>(Probe{test, std::string(EventEnumName(event))}));
            EventMgr::Instance().RegistEvent(event, EventBinding(probes.back().get(), &Probe::On));
        }
    }
    std::vector<std::unique_ptr<Probe>> probes;
};

ContentTest::ContentTest()
{
    // Preferences go first, so singletons created from here on cannot read values saved by an
    // earlier test. The event manager must be initialised before the listener registers with it.
    engine::Preferences::DeleteAll();
    ResetSingletonsForTests();
    EventMgr::Instance().Init();
    StandInCalls::SetSink([this](const std::string& call) { standInCalls.push_back(call); });
    listener = new Listener(this);
}

void ContentTest::UseGuideSetUps(std::initializer_list<int32_t> ids)
{
    auto& sets = BattleManager::Instance().GuideConfigDic;
    // Replaces set-ups from an earlier call. With no ids the dictionary is present but empty,
    // which differs from the reset() that removes it.
    sets.emplace();
    for (int32_t id : ids) {
        auto config = std::make_unique<GuideConfigBase>(id);
        const int32_t type = config->Type;
        (*sets)[type].push_back(std::move(config));
    }
}

GameControl* ContentTest::StartFight()
{
    EndFight();
    return engine::SceneObject::Create("GameControl")->AddComponent<GameControl>();
}

void ContentTest::EndFight()
{
    // Destroys the whole scene object, so pointers returned by StartFight must not be used
    // afterwards. Does nothing when no fight is running.
    if (GameControl* old = GameControl::Current()) engine::Destroy(&old->Object());
}

ContentTest::~ContentTest()
{
    // The fight ends while listener and singletons still exist. The sink captures this fixture, so
    // it has to be cleared before the fixture is gone.
    EndFight();
    StandInCalls::SetSink(nullptr);
    delete listener;
    ResetSingletonsForTests();
    engine::Preferences::DeleteAll();
}
