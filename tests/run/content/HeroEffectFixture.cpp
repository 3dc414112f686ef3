/*
 * Sets up a world in which one hero effect handler can be called by name and its result checked.
 * The constructor loads tables with a hero row for each registered handler, then starts the event
 * tally and sets the camp, the roster limit and the hero data. A test can take a hero from Own,
 * wrap it with cards in Context, pass that to Run and read the returned context, the hero or the
 * queries at the end. Own and OwnRow add to the shared HeroCollect roster, so heroes pile up
 * within a test.
 */
#include "HeroEffectFixture.h"

#include <algorithm>
#include <sstream>

#include "ShopTables.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectTable.h"
#include "core/events/EventMgr.h"
#include "run/battle/CardFixtures.h"

using ContentTables::HeroRow;

struct HeroEffectTest::Tally {
    struct Probe {
        Tally* tally;
        EventEnum event;
        void On(const engine::Args&) { ++tally->counts[event]; }
    };
    Tally()
    {
        for (EventEnum event : {EventEnum::RefreshFoldCardNum, EventEnum::RefreshPlayCardNum, EventEnum::RefreshLabel,
                                EventEnum::OnAddItemToBag}) {
            // EventBinding is given the probe's raw address, so each probe has its own heap
            // allocation: growing the vector moves the pointers and leaves the probes where they
            // are.
            probes.push_back(std::make_unique<Probe>(Probe{this, event}));
            EventMgr::Instance().RegistEvent(event, EventBinding(probes.back().get(), &Probe::On));
        }
    }
    std::map<EventEnum, int> counts;
    std::vector<std::unique_ptr<Probe>> probes;
};

HeroEffectTest::HeroEffectTest(std::map<std::string, std::vector<nlohmann::json>> tables)
{
    std::vector<nlohmann::json> heroes;
    // Ids start at 1 in registry order, the same rule RowOf applies, so the two must change
    // together. With 154 handlers they end at 154, well below PlainHero at 500.
    for (size_t i = 0; i < HeroEffectTable::SkillNames.size(); ++i)
        heroes.push_back(HeroRow(static_cast<int>(i + 1), 3, std::string(HeroEffectTable::SkillNames[i]), 4));
    heroes.push_back(HeroRow(PlainHero, 3, "", 0));
    heroes.push_back(HeroRow(FourStarHero, 4, "", 0));
    for (nlohmann::json& row : tables["tbhero"]) heroes.push_back(std::move(row));
    tables["tbhero"] = std::move(heroes);
    if (!tables.count("tbcamp")) tables["tbcamp"] = {ContentTables::CampRow(1, 5)};
    if (!tables.count("tbgameconfig")) tables["tbgameconfig"] = {ShopTables::Settings()};
    ContentTables::Load(tables);
    tally = std::make_unique<Tally>();
    BattleManager::Instance().CampId = 1;
    HeroCollect::Instance().HeroCardMaxNum = 5;
    HeroData::Instance().Init();
}

nlohmann::json HeroEffectTest::GameRow(int32_t id, const std::string& skill, int32_t mask, int32_t compatible,
                                       int32_t star)
{
    // Gives the prefixed name only when the registry has it, else an empty string: FoldOne gets
    // InvalidFoldOne, while FourRate gets no removal handler.
    const auto registered = [](const auto& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end() ? name : std::string();
    };
    return HeroRow(id, star, skill, mask,
                   {{"compatible", compatible},
                    {"invalid_skill", registered(HeroEffectTable::SkillNames, "Invalid" + skill)},
                    {"show_skill", registered(HeroEffectTable::ShowSkillNames, "Show" + skill)}});
}

HeroEffectTest::~HeroEffectTest() = default;

int32_t HeroEffectTest::RowOf(const std::string& skill)
{
    const auto& names = HeroEffectTable::SkillNames;
    const auto found = std::find(names.begin(), names.end(), skill);
    // This check does not stop the test: an unknown name still returns the registry size + 1.
    EXPECT_NE(found, names.end()) << skill;
    return static_cast<int32_t>(found - names.begin()) + 1;
}

HeroInfoPtr HeroEffectTest::Own(const std::string& skill, int32_t data, EHeroType type)
{
    HeroInfoPtr hero = OwnRow(RowOf(skill), 0, type);
    hero->data = data;
    return hero;
}

HeroInfoPtr HeroEffectTest::OwnRow(int32_t tableId, int32_t price, EHeroType type)
{
    auto hero = std::make_shared<HeroInfo>();
    hero->tableId = tableId;
    hero->price = price;
    hero->SetHeroType(type);
    // The hero goes straight into the list, so HeroCardMaxNum does not limit how many a test can
    // own.
    HeroCollect::Instance().heroCardList.push_back(hero);
    return hero;
}

std::vector<CardPtr> HeroEffectTest::Cards(const std::string& words)
{
    std::vector<CardPtr> cards;
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        // The mark must come off before MakeCard reads the word: "Ks 5h-" gives a scoring king
        // with id 1 and a five with id 2 that does not score.
        const bool scoring = word.back() != '-';
        if (!scoring) word.pop_back();
        CardPtr card = MakeCard(word);
        card->CardValue = static_cast<int32_t>(cards.size()) + 1;
        card->IsScoring = scoring;
        cards.push_back(card);
    }
    return cards;
}

RoundDataPtr HeroEffectTest::Context(MagicEventEnum moment, const HeroInfoPtr& hero, const std::string& words,
                                     int64_t rate, int64_t chips)
{
    auto data = std::make_shared<RoundData>();
    data->EvenType = moment;
    data->heroInfo = hero;
    data->CardArrOrigin = Cards(words);
    data->RateTotal = engine::BigInteger(rate);
    data->ScoreTotal = engine::BigInteger(chips);
    // Read at this moment, so a test sets CurrentTotalGold before it builds the context.
    data->GoldTotal = BattleManager::Instance().CurrentTotalGold;
    return data;
}

RoundDataPtr HeroEffectTest::Run(const std::string& name, RoundDataPtr data)
{
    return HeroEffectTable::SkillHandler(name)(std::move(data));
}

std::string HeroEffectTest::Show(const std::string& name, const HeroInfoPtr& hero)
{
    return HeroEffectTable::ShowSkillHandler(name)(hero);
}

int HeroEffectTest::Talks() const
{
    return static_cast<int>(
        std::count_if(pushed.begin(), pushed.end(), [](const Pushed& p) { return p.event == "HeroSkillTalk"; }));
}

bool HeroEffectTest::Leaving(const HeroInfoPtr& hero) const
{
    // Heroes are compared by pointer, so another hero of the same row does not count.
    const auto& leaving = HeroData::Instance().HeroRemoveList;
    return std::find(leaving.begin(), leaving.end(), hero) != leaving.end();
}

bool HeroEffectTest::Toasted(const std::string& text) const
{
    return log.Contains("UIManager.ShowMessage before Init: " + text);
}

int HeroEffectTest::Pushes(EventEnum event) const
{
    // An event without an entry reads 0, whether it never fired or is not among those Tally
    // subscribes to.
    const auto found = tally->counts.find(event);
    return found == tally->counts.end() ? 0 : found->second;
}
