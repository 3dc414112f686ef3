/*
 * Sets up a small, fully authored battle run and records what a fight on it does. The table
 * builders return JSON texts, which the FightTest constructor merges with the caller's own and
 * hands to Restart; it then installs silent audio, probe panels, a call sink and a pause hook, and
 * resets the run and the deck. Tests put cards and heroes in place through the helpers, play, and
 * read the lists the recorder, the probes and the hooks have filled. Much of this state is global,
 * so the destructor takes the hooks and pointers out again, and two fixtures must not be alive at
 * once.
 */
#include "FightFixture.h"

#include <nlohmann/json.hpp>

#include "battle/cards/StrengCardCollect.h"
#include "battle/deck/DeckStorage.h"
#include "battle/fight/BattleEvents.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/Tables.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/settings/Global.h"
#include "core/shell/StandInCalls.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/FakeContentBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIBase.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiComponents.h"

namespace {
// The panels a fight opens, each a probe that records its showing in the fixture's calls.
std::vector<std::string>* probeCalls = nullptr;
// Both pointers lead into the living fixture, because panels are created by the component registry
// and cannot be handed one. They are null outside a fixture's lifetime, which Show checks for.
std::vector<std::pair<int, engine::Args>>* probeShown = nullptr;

// One class stands for every panel id: the rows share one prefab, and only uiID tells which panel
// was opened.
class FightProbePanel : public UIBase {
public:
    void Init() override {}
    void Show(const engine::Args& args) override
    {
        // PanelShown searches for exactly this text, so the two must change together.
        if (probeCalls) probeCalls->push_back("Show " + std::to_string(uiID));
        if (probeShown) probeShown->emplace_back(uiID, args);
    }
    void Hide() override {}
    void Dispose() override {}
};

// The six ids differ in nothing but their number, so the single template cached by StartPanels
// serves all of them.
std::string FightPanels()
{
    nlohmann::json rows = nlohmann::json::array();
    for (int id : {13, 14, 15, 18, 20, 48}) {
        rows.push_back({{"id", id}, {"name", "panel"}, {"path", "Test/Panel"}, {"layer", "3"}, {"destroy", true}});
    }
    return rows.dump();
}

// The real panel manager over a fake catalogue holding the probe and a toast; both templates are
// cached first, so panels and toasts open before the call that asks returns, as in a running game.
void StartPanels()
{
    // The files are added while the backend is still held here, since SetMain takes over its
    // ownership. The loads below name them without the UIPrefabs/ folder and the .prefab ending.
    auto content = std::make_unique<engine::FakeContentBackend>();
    content->AddFile("UIPrefabs/Test/Panel.prefab",
                     R"({"name": "Panel", "components": [{"type": "FightProbePanel"}]})");
    content->AddFile(
        "UIPrefabs/UICommon/MessageTips.prefab",
        R"({"name": "MessageTips", "components": [{"type": "CanvasGroup"}, {"type": "MessageTips", "text": "Text", "canvasGroup": ""}],
                         "children": [{"name": "Text", "components": [{"type": "Text"}]}]})");
    engine::ContentCatalog::SetMain(std::move(content));
    engine::UiSystem::RegisterComponents();
    RegisterUiComponents();
    // The registry outlives the fixture and a new fixture is built for each test, so the probe is
    // registered just the first time.
    if (!engine::IsComponentRegistered("FightProbePanel"))
        engine::RegisterComponent<FightProbePanel>("FightProbePanel");
    engine::SceneObject* uiRoot = engine::CreateUiRoot();
    // ToastShown looks for this object as Canvas/TipsRoot; with another name or parent it would
    // find no toast.
    engine::SceneObject::Create("TipsRoot", uiRoot);
    AaMgr::Instance().Init();
    AaMgr::Instance().LoadGameObjectAsync("Test/Panel", nullptr);
    AaMgr::Instance().LoadGameObjectAsync("UICommon/MessageTips", nullptr);
    // The two loads above have to be finished before the panel manager starts, or the first panel
    // of a test would open later than the call that asks for it.
    engine::ContentCatalog::Main().Poll();
    UIManager::Instance().Init();
}

// A row with every field at its zero value (texts empty), so a test names only the fields that matter.
nlohmann::json DefaultRow(int id, std::initializer_list<const char*> numbers, std::initializer_list<const char*> texts)
{
    // The double braces make an object with one member, not an array. The caller's lists decide
    // which keys hold a number and which a text, so a new column belongs in the list of its type.
    nlohmann::json row = {{"id", id}};
    for (const char* key : numbers) row[key] = 0;
    for (const char* key : texts) row[key] = "";
    return row;
}

nlohmann::json HeroRow(int id)
{
    return DefaultRow(id, {"data", "compatible", "buy", "star", "event_type", "unlock_price", "hero_talk_type"},
                      {"name", "magic_des", "magic_name", "country", "skill", "invalid_skill", "show_skill", "weapon",
                       "skill_name", "caowei_xianshi", "hero_cp_id", "hero_text"});
}

nlohmann::json BossRow(int id)
{
    return DefaultRow(id, {"level", "boss_reward_gold", "raise_score_rate", "event_type"},
                      {"boss_name", "boss_des", "boss_image", "boss_skill", "boss_text"});
}

nlohmann::json WeaponRow(int id)
{
    return DefaultRow(id, {"monopolization", "show_type", "price", "event_type"},
                      {"name", "hero", "magic_des", "magic_name", "skill"});
}

nlohmann::json TributeRow(int id)
{
    return DefaultRow(id, {"star", "event_type"}, {"label_name", "label_des", "label_image", "skill"});
}

nlohmann::json SettingsRow()
{
    return DefaultRow(1,
                      {"refresh_shop_coin", "interest_limit", "discount", "pub_max_count", "bag_max_count",
                       "hero_weapon", "jin_nang", "zhen_tu", "soldier", "soldier_weapon", "package_soldier_greater"},
                      {"shibai_talk", "send_mail_cost"});
}

// Builds the hero rows in two groups. event_type is a set of bits, one for each moment at which
// the hero acts: 2 is CardScoring, 4 PlayCardEnd, 64 Buy, 256 RoundStart and 1024 SettlementFront.
// ScoreAddBoth, with 2 | 4 = 6, therefore acts on the cards and again at the end of the play.
std::string Heroes()
{
    struct Hero {
        int32_t id;
        const char* skill;
        int32_t moments;
    };
    nlohmann::json rows = nlohmann::json::array();
    for (const Hero& hero :
         {Hero{FightHeroes::ChipsFront, "ChipsFront", 1024}, Hero{FightHeroes::DoubleEnd, "DoubleEnd", 4},
          Hero{FightHeroes::CardPlus, "CardPlus", 2}, Hero{FightHeroes::TwoAgain, "TwoAgain", 0},
          Hero{FightHeroes::EliteAgain, "EliteAgain", 0}, Hero{FightHeroes::Unknown, "NoSuchEffect", 2},
          Hero{FightHeroes::Silent, "Silent", 2}, Hero{FightHeroes::Opener, "Opener", 256},
          Hero{FightHeroes::FourRate, "FourRate", 4}, Hero{FightHeroes::RateDZDouble, "RateDZDouble", 4},
          Hero{FightHeroes::ScoreAll, "ScoreAll", 1024}, Hero{FightHeroes::ScoreAddBoth, "ScoreAdd", 2 | 4},
          Hero{FightHeroes::ScoreAddOnCards, "ScoreAdd", 2}, Hero{FightHeroes::FourRateTwice, "FourRate", 1024 | 4}}) {
        nlohmann::json row = HeroRow(hero.id);
        row["skill"] = hero.skill;
        row["event_type"] = hero.moments;
        rows.push_back(row);
    }
    struct GameHero {
        int32_t id;
        const char* skill;
        int32_t moments;
        const char* removal;
        int32_t compatible;
    };
    // These rows also fill invalid_skill and compatible, which stay at their zero values in the
    // group above.
    for (const GameHero& hero : {GameHero{FightHeroes::GameTwoAgain, "TwoAgain", 64 | 2, "InvalidTwoAgain", 0},
                                 GameHero{FightHeroes::GameCardCountOne, "CardCountOne", 64, "InvalidCardCountOne", 0},
                                 GameHero{FightHeroes::GameMoneyMore, "MoneyMore", 4, "", 0},
                                 GameHero{FightHeroes::GameLeftAgain, "LeftAgain", 4, "", 0},
                                 GameHero{FightHeroes::CopyableFourRate, "FourRate", 4, "", 1}}) {
        nlohmann::json row = HeroRow(hero.id);
        row["skill"] = hero.skill;
        row["event_type"] = hero.moments;
        row["invalid_skill"] = hero.removal;
        row["compatible"] = hero.compatible;
        rows.push_back(row);
    }
    return rows.dump();
}

// Builds thirty bosses in id order without gaps, so the row of a boss is at index id - 1. The
// patches further down rely on that. The gold reward is id + 2: boss 1 pays 3 and boss 30 pays 32,
// so a reward also tells which boss paid it.
std::string Bosses()
{
    nlohmann::json rows = nlohmann::json::array();
    for (int id = 1; id <= 30; ++id) {
        nlohmann::json row = BossRow(id);
        row["boss_reward_gold"] = id + 2;
        row["raise_score_rate"] = 1;
        rows.push_back(row);
    }
    rows[28]["boss_skill"] = "ZhiZhu";  // boss 29
    for (int start : {5, 13}) {         // a rule at the fight's start
        rows[static_cast<size_t>(start - 1)]["boss_skill"] = "StartRule";
        rows[static_cast<size_t>(start - 1)]["event_type"] = 2048;
    }
    for (int front : {3, 4}) {  // a rule before scoring
        rows[static_cast<size_t>(front - 1)]["boss_skill"] = "FrontRule";
        rows[static_cast<size_t>(front - 1)]["event_type"] = 1024;
    }
    return rows.dump();
}

// Moments are bits here as well: HeroAddOne has 7, which is 1 | 2 | 4, while TenRateOnAddOnly has
// just bit 1 and so shares the TenRate skill without acting at the end of a play.
std::string Weapons()
{
    struct Weapon {
        int32_t id;
        const char* skill;
        int32_t moments;
    };
    nlohmann::json rows = nlohmann::json::array();
    for (const Weapon& weapon :
         {Weapon{FightWeapons::TenRate, "TenRate", 4}, Weapon{FightWeapons::Score50, "Score50", 4},
          Weapon{FightWeapons::DoubleRate, "DoubleWeaponRate", 4}, Weapon{FightWeapons::HeroAddOne, "HeroAddOne", 7},
          Weapon{FightWeapons::TenRateOnAddOnly, "TenRate", 1}}) {
        nlohmann::json row = WeaponRow(weapon.id);
        row["name"] = "weapon" + std::to_string(weapon.id);
        row["magic_des"] = "does things";
        row["skill"] = weapon.skill;
        row["event_type"] = weapon.moments;
        // Score50 is the one weapon with the monopolization mark; the others carry 0.
        row["monopolization"] = weapon.id == FightWeapons::Score50 ? 1 : 0;
        rows.push_back(row);
    }
    return rows.dump();
}

// Tributes 1, 3 and 18 name the same skill, so one handler registered as Begin answers for all
// three.
std::string Tributes()
{
    nlohmann::json rows = nlohmann::json::array();
    struct Tribute {
        int32_t id;
        const char* skill;
        int32_t moment;
    };
    for (const Tribute& tribute : {Tribute{1, "Begin", 5}, Tribute{2, "Unregistered", 5}, Tribute{3, "Begin", 5},
                                   Tribute{4, "Boss", 3}, Tribute{18, "Begin", 5}}) {
        nlohmann::json row = TributeRow(tribute.id);
        row["skill"] = tribute.skill;
        row["event_type"] = tribute.moment;
        rows.push_back(row);
    }
    return rows.dump();
}

// One strategy card (id 7) and its weights for the first rounds.
constexpr int kRoundsWithStrategyCards = 20;

std::string StrategyCards()
{
    // The outermost braces are the array and the next pair the row, so this is a list of one
    // object even though it has a single entry.
    return nlohmann::json::array({{{"id", 7},
                                   {"boss_name", "card7"},
                                   {"description", ""},
                                   {"star", 1},
                                   {"buy", 3},
                                   {"skill", "Rijindoujin"},
                                   {"image", ""},
                                   {"event_type", 0},
                                   {"buy_use", 0}}})
        .dump();
}

std::string StrategyCardWeights()
{
    nlohmann::json rows = nlohmann::json::array();
    // Gives rounds 1 to 20 one weight row each, with ids 10001 to 10020. Round 21 has none, which
    // is what OfferStrategyCards(false) depends on.
    for (int round = 1; round <= kRoundsWithStrategyCards; ++round)
        rows.push_back({{"id", round + 10000}, {"level", 1}, {"round", round}, {"weight", "1:100"}});
    return rows.dump();
}

// The limits a fight needs are set here; the other settings stay zero. interest_limit is the same
// 5 that the constructor puts into the run, and the two should stay equal.
std::string Settings()
{
    nlohmann::json row = SettingsRow();
    row["bag_max_count"] = 2;
    row["interest_limit"] = 5;
    return nlohmann::json::array({row}).dump();
}

// The test effects share one form: they fill gains into the round data they are given, set
// IsTakeEffect if the gains are to count, and return the same object.
RoundDataPtr ChipsFront(RoundDataPtr data)
{
    data->CardTypeBaseScoreGain = 10;
    data->IsTakeEffect = true;
    return data;
}

RoundDataPtr DoubleEnd(RoundDataPtr data)
{
    // The gain is added to the multiplier and does not replace it, so doubling means giving the
    // present value once more: a RateTotal of 2 gives a gain of 2 and ends at 4.
    data->CardTypeBaseRateGain = data->RateTotal * 2 - data->RateTotal;
    data->multipliRate = 2;
    data->IsTakeEffect = true;
    return data;
}

RoundDataPtr CardPlus(RoundDataPtr data)
{
    // The fraction is there to show that added chips are cut, not rounded: 7.9 counts as 7, where
    // rounding would give 8.
    data->addScore = 7.9;
    data->GoldGain = 1;
    data->IsTakeEffect = true;
    return data;
}

// Leaves IsTakeEffect unset on purpose. The gains are large, so a dispatcher that applied them
// anyway would show at once in chips and gold.
RoundDataPtr Silent(RoundDataPtr data)
{
    data->addScore = 100;
    data->GoldGain = 100;
    return data;
}

RoundDataPtr Opener(RoundDataPtr data)
{
    data->IsTakeEffect = true;
    return data;
}
}  // namespace

struct FightTest::Recorder {
    // A handler receives the arguments but not the event they belong to, so each event gets a tap
    // of its own that remembers it.
    struct Tap {
        void On(const engine::Args&) { test->events.push_back(event); }
        FightTest* test;
        EventEnum event;
    };

    explicit Recorder(FightTest* test) : test(test)
    {
        for (int e = 0; e < EventEnumCount; ++e) {
            // The binding keeps the tap's address. Holding taps by unique_ptr keeps that address
            // fixed when the vector grows.
            taps.push_back(std::make_unique<Tap>(Tap{test, static_cast<EventEnum>(e)}));
            EventMgr::Instance().RegistEvent(static_cast<EventEnum>(e), EventBinding(taps.back().get(), &Tap::On));
        }
        EventMgr::Instance().RegistEvent(EventEnum::RefreshBaseNumText, EventBinding(this, &Recorder::OnChips));
        EventMgr::Instance().RegistEvent(EventEnum::RefreshRateNumText, EventBinding(this, &Recorder::OnRate));
        EventMgr::Instance().RegistEvent(EventEnum::RefreshHaemal, EventBinding(this, &Recorder::OnHaemal));
    }
    void OnChips(const engine::Args&)
    {
        // The values are read from the fight at the moment of the event, because they are reset
        // once the play is over. Without a current fight nothing is recorded.
        if (GameControl* fight = GameControl::Current()) {
            test->shownChips = fight->PlayScoreTotal();
            test->chipsSteps.push_back(fight->PlayScoreTotal());
        }
    }
    void OnRate(const engine::Args&)
    {
        if (GameControl* fight = GameControl::Current()) test->shownRate = fight->PlayRateTotal();
    }
    void OnHaemal(const engine::Args& args)
    {
        // An event that carries no hit payload adds no total, so totals holds one entry for each
        // hit that was reported.
        if (const CityHit* hit = PayloadOf<EventEnum::RefreshHaemal>(args)) test->totals.push_back(hit->total);
    }
    FightTest* test;
    std::vector<std::unique_ptr<Tap>> taps;
};

FightTest::FightTest(const std::map<std::string, std::string>& extraTables)
{
    std::map<std::string, std::string> tables = {
        {"tbhero", Heroes()},           {"tbbosscard", Bosses()},
        {"tbweapon", Weapons()},        {"tbgongpin", Tributes()},
        {"tbgameconfig", Settings()},   {"tbui", FightPanels()},
        {"tbjinnang", StrategyCards()}, {"tbleveljinnang", StrategyCardWeights()}};
    // Assignment replaces a table of the same name as a whole; its rows are not merged with the
    // fixture's.
    for (const auto& [name, text] : extraTables) tables[name] = text;
    Restart(BattleTables::StandardCards(), tables);
    engine::Audio::Instance().Init(engine::AudioMode::Silent);
    probeCalls = &calls;
    probeShown = &shownPanels;
    StartPanels();
    StandInCalls::SetSink([this](const std::string& call) { calls.push_back(call); });
    recorder = std::make_unique<Recorder>(this);
    // The hook notes the length and returns false, so no time passes and a test can read the
    // results as soon as PlayCard returns.
    GameControl::SetWaitHook([this](double seconds) {
        waits.push_back(seconds);
        return false;
    });
    Global::playCaedSpeed = 1;
    StrengCardCollect::Instance().Init();
    WeaponCollect::Instance().Init();
    // Just the fixture's own effects are registered here. NoSuchEffect is left out deliberately,
    // as the Unknown hero needs a skill without a handler.
    RegisterHeroEffect("ChipsFront", ChipsFront);
    RegisterHeroEffect("DoubleEnd", DoubleEnd);
    RegisterHeroEffect("CardPlus", CardPlus);
    RegisterHeroEffect("Silent", Silent);
    RegisterHeroEffect("Opener", Opener);

    BattleManager& run = BattleManager::Instance();
    run.CampId = 1;
    run.Level = 1;
    run.Round = 1;
    run.BattleRound = 1;
    run.roundState = {2, 0, 0};
    run.InterestLimit = 5;
    GameCore& deck = GameCore::Instance();
    // Empties the deck store, so that the cards in it are the ones a test names through Store and
    // Pile.
    deck.allCardDic.clear();
    deck.cardValueList.clear();
    deck.cardValue = 0;
    deck.index = 0;
    // Comes last, so that the controller is created on the finished run and the emptied deck.
    NewFight();
}

FightTest::~FightTest()
{
    // The hook and the sink captured this fixture and the probe pointers lead to its members; left
    // in place they would be used after it is gone.
    GameControl::SetWaitHook(nullptr);
    StandInCalls::SetSink(nullptr);
    probeCalls = nullptr;
    probeShown = nullptr;
    engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
    Global::playCaedSpeed = 1;
    DeckStorage::Instance().Discard();
}

GameControl& FightTest::NewFight(bool freshRound)
{
    // fight is a plain pointer to a component of a scene object, so the object is what gets
    // destroyed. References taken from Fight() before this call must not be used afterwards.
    if (fight) engine::Destroy(&fight->Object());
    fight = engine::SceneObject::Create("GameControl")->AddComponent<GameControl>();
    fight->initIsRefreshBattleUI = freshRound;
    return *fight;
}

std::vector<CardPtr> FightTest::Store(const std::string& words)
{
    std::vector<CardPtr> cards = MakeHand(words);
    GameCore& deck = GameCore::Instance();
    for (const CardPtr& card : cards) {
        // The table id counts 13 cards to a colour: colour number 2 with CardNum 5 gives 2 * 13 +
        // 5 = 31.
        card->TableId = GameCore::GetColorNum(card->CardColor) * 13 + card->CardNum;
        deck.AddCardInAllCard(card, true);
        // Moves the dealing position past the card, which makes it count as dealt. Pile leaves the
        // index alone, so its cards are still to come.
        ++deck.index;
    }
    return cards;
}

std::vector<CardPtr> FightTest::Pile(const std::string& words)
{
    std::vector<CardPtr> cards = MakeHand(words);
    for (const CardPtr& card : cards) {
        card->TableId = GameCore::GetColorNum(card->CardColor) * 13 + card->CardNum;
        GameCore::Instance().AddCardInAllCard(card, false);
    }
    return cards;
}

// Follows the order of the screen: the hand is filled, the cards are selected,
// RefreshSelectedCardShow judges the hand type, and then the play starts. Heroes, weapons and
// flags must be in place before the call.
void FightTest::Play(const std::string& words, const std::string& held)
{
    std::vector<CardPtr> played = Store(words);
    std::vector<CardPtr> kept = Store(held);
    fight->playerCardList = kept;
    fight->playerCardList.insert(fight->playerCardList.end(), played.begin(), played.end());
    fight->selectedCardList = played;
    fight->RefreshSelectedCardShow();
    fight->PlayCard();
}

HeroInfoPtr FightTest::AddHero(int32_t tableId, int32_t weaponId)
{
    auto hero = std::make_shared<HeroInfo>();
    hero->tableId = tableId;
    hero->weaponId = weaponId;
    // The hero goes straight into the list without a purchase, so a test has to set for itself
    // what buying would, such as HeroData.TwoAgain. The returned pointer shares the hero with the
    // list.
    HeroCollect::Instance().heroCardList.push_back(hero);
    return hero;
}

bool FightTest::EventSeen(EventEnum event) const
{
    return EventCount(event) > 0;
}

// Counts since the test last cleared events; the list also holds those raised while the fixture
// was being set up.
int FightTest::EventCount(EventEnum event) const
{
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

bool FightTest::Called(const std::string& call) const
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

bool FightTest::PanelShown(int id) const
{
    return Called("Show " + std::to_string(id));
}

bool FightTest::ToastShown(const std::string& text) const
{
    engine::SceneObject* tips = engine::FindObject("Canvas/TipsRoot");
    if (!tips) return false;
    for (engine::SceneObject* toast : tips->Children()) {
        const MessageTips* shown = toast->GetComponent<MessageTips>();
        // A toast object that is no longer active does not count, so this tells what is on screen
        // now, not what was ever shown.
        if (shown && toast->ActiveSelf() && shown->Message() == text) return true;
    }
    return false;
}

int FightTest::FightsLost() const
{
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [](const auto& line) {
        // Matches part of the log text, so rewording that message in the game makes this count 0.
        // FightsWon depends on its own message in the same way.
        return line.message.find("游戏结束：失败") != std::string::npos;
    }));
}

int FightTest::FightsWon() const
{
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [](const auto& line) {
        return line.message.find("游戏结束：胜利") != std::string::npos;
    }));
}

void FightTest::RegisterHeroEffect(const std::string& name, std::function<RoundDataPtr(RoundDataPtr)> effect)
{
    HeroCollect& heroes = HeroCollect::Instance();
    // The table may not exist yet when a test registers an effect, so it is created on demand; an
    // existing one keeps its handlers.
    if (!heroes.heroSkillDic) heroes.heroSkillDic = std::make_unique<HandlerTable<HeroCollect::SkillHandle>>();
    heroes.heroSkillDic->Add(name, std::move(effect));
}

void FightTest::RegisterBossAbility(const std::string& name, std::function<void()> ability)
{
    BossCollect& bosses = BossCollect::Instance();
    if (!bosses.bossSkillDic) bosses.bossSkillDic = std::make_unique<HandlerTable<BossCollect::BossSkilllHandle>>();
    bosses.bossSkillDic->Add(name, std::move(ability));
}

void FightTest::RegisterTributeAbility(const std::string& name, std::function<void()> ability)
{
    // This table is a plain member and not a pointer, so it needs no creation step.
    GongPinCollect::Instance().gongPinSkillDic.Add(name, std::move(ability));
}

void FightTest::OfferStrategyCards(bool offered)
{
    // Twenty skipped rounds take even round 1 to 21, beyond the last weight row, so no card can be
    // drawn.
    BattleManager::Instance().JumpRoundCount = offered ? 0 : kRoundsWithStrategyCards;
}
