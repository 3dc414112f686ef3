/*
 * Prepares a fight in which spells and cards can be used and their effects observed. ItemTables
 * writes small config tables from two name lists, and FightTest receives them before the
 * constructor body initialises the spell and card collections. Listener records chosen events with
 * their arguments in itemEvents, which Seen filters and Snapshot counts. Table lays out the hand,
 * Hero adds to the line-up, SpellId and CardId find an item's row, and Snapshots taken before and
 * after a call show what it changed.
 */
#include "ItemEffectFixture.h"

#include <algorithm>
#include <ostream>

#include <nlohmann/json.hpp>

#include "ContentTables.h"
#include "ShopTables.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/spells/FaShuCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "core/events/EventMgr.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIManager.h"

namespace {

// A name's position + 1 is its row id: ShiMo is 1 and XinLing 17. Inserting a name shifts the ids
// after it, so look them up with SpellId instead of writing numbers.
const std::vector<std::string> kSpells = {"ShiMo",
                                          "YanJun",
                                          "ZhouYu",
                                          "AddGoldWaxSeal",
                                          "GuangHuan",
                                          "YouLing",
                                          "FuWen",
                                          "ZhanBu",
                                          "LingZhi",
                                          "HuoJi",
                                          "ShengMingShiZiZhang",
                                          "AddRedWaxSeal",
                                          "YaoFa",
                                          "AddBlueWaxSeal",
                                          "AddPurpleWaxSeal",
                                          "YinMiShengWu",
                                          "XinLing"};
// Numbered like kSpells, from 1 to 26. ItemTables picks ids 1, 2 and 15 by number to give them a
// {0} in the description; these are Duoduoyishan, Rijindoujin and YuZhe, so moving those names
// hands the placeholder to other cards.
const std::vector<std::string> kCards = {"Duoduoyishan",
                                         "Rijindoujin",
                                         "Wuzhongshengyou",
                                         "Libingmoma",
                                         "ToBeS",
                                         "ToBeH",
                                         "ToBeC",
                                         "ToBeD",
                                         "RaiseCardNum",
                                         "ZhaohuanYingxiong",
                                         "GongjiQianghua",
                                         "GuWuShiqi",
                                         "LostCard",
                                         "LuckCard",
                                         "YuZhe",
                                         "LianRen",
                                         "GangTie",
                                         "BoLi",
                                         "BianPai",
                                         "GoldCard",
                                         "ShiTou",
                                         "BaiZhan",
                                         "JiaWuQi",
                                         "AddWeapon",
                                         "HandCardsStrength",
                                         "RasieCardValue"};

// Returns a 1-based position, so 0 is free to mean that the name is unknown; no row here has id 0.
int32_t IndexOf(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? 0 : static_cast<int32_t>(found - names.begin()) + 1;
}

std::string Rows(const std::vector<nlohmann::json>& rows)
{
    return nlohmann::json(rows).dump();
}

// A free function, since its result is an argument of the base constructor and the fixture's own
// members do not exist yet at that point. Each entry is a table name with its rows as JSON text.
std::map<std::string, std::string> ItemTables()
{
    std::vector<nlohmann::json> spells, cards, enhancements, heroes, charts, weights;
    for (const std::string& skill : kSpells)
        spells.push_back(ShopTables::Row<Table::FaShuCfg>(
            {{"id", IndexOf(kSpells, skill)}, {"skill", skill}, {"Show", 1}, {"boss_name", skill}}));
    // A row whose skill is not in kSpells, with an id well clear of 1 to 17. The card table gets a
    // similar row below.
    spells.push_back(ShopTables::Row<Table::FaShuCfg>({{"id", 40}, {"skill", "NoSuchSpell"}, {"Show", 0}}));
    for (const std::string& skill : kCards) {
        const int32_t id = IndexOf(kCards, skill);
        std::string description = skill;
        if (id == 1 || id == 2 || id == 15) description = skill + "{0}!";
        cards.push_back(ShopTables::Row<Table::JinNangCfg>({{"id", id},
                                                            {"skill", skill},
                                                            {"star", 1},
                                                            {"boss_name", "锦囊" + std::to_string(id)},
                                                            {"description", description}}));
    }
    cards.push_back(ShopTables::Row<Table::JinNangCfg>({{"id", 40}, {"skill", "NoSuchCard"}, {"star", 9}}));
    for (int id = 1; id <= 9; ++id)
        enhancements.push_back(
            {{"id", id}, {"name", "e" + std::to_string(id)}, {"color_type", id}, {"des", ""}, {"skill", ""}});
    for (int32_t id : {ItemRows::ThreeStarA, ItemRows::ThreeStarB, ItemRows::ThreeStarC})
        heroes.push_back(ContentTables::HeroRow(id, 3, "", 0));
    for (int32_t id : {ItemRows::FiveStarA, ItemRows::FiveStarB})
        heroes.push_back(ContentTables::HeroRow(id, 5, "", 0));
    for (int32_t id : {ItemRows::SixStarA, ItemRows::SixStarB}) heroes.push_back(ContentTables::HeroRow(id, 6, "", 0));
    heroes.push_back(ContentTables::HeroRow(ItemRows::JinNangHook, 3, "CardWatcher", 32768));
    for (int id = 1; id <= 13; ++id)
        charts.push_back(
            ShopTables::Row<Table::ZhenTuCfg>({{"id", id}, {"star", 1}, {"boss_name", "阵图" + std::to_string(id)}}));
    std::vector<nlohmann::json> heroWeights;
    // Weight rows are written for rounds 1 to 10 only. Cards and charts share one list, while
    // heroes have their own.
    for (int round = 1; round <= 10; ++round) {
        weights.push_back(ShopTables::LevelWeight(round, "1:100"));
        heroWeights.push_back(ShopTables::LevelWeight(round, "3:100"));
    }
    return {{"tbfashu", Rows(spells)},        {"tbjinnang", Rows(cards)},        {"tbstrengcard", Rows(enhancements)},
            {"tbhero", Rows(heroes)},         {"tbzhentu", Rows(charts)},        {"tbleveljinnang", Rows(weights)},
            {"tblevelzhentu", Rows(weights)}, {"tblevelhero", Rows(heroWeights)}};
}

// Turns a card into the text that Snapshot keeps. A change to a card field not written here goes
// unnoticed, so a test of such a field needs it added. Enums appear as numbers and IsLost as 0 or
// 1.
std::string Describe(const Card& card)
{
    return std::to_string(card.CardValue) + ":" + std::to_string(card.CardNum) + card.CardColor + " chips " +
           std::to_string(card.score) + " w" + std::to_string(card.Weapon) + " e" +
           std::to_string(static_cast<int>(card.statusEnum)) + " s" +
           std::to_string(static_cast<int>(card.waxSealType)) + " lost" + std::to_string(card.IsLost);
}

}  // namespace

namespace ItemRows {
int32_t SpellId(const std::string& skill)
{
    return IndexOf(kSpells, skill);
}
int32_t CardId(const std::string& skill)
{
    return IndexOf(kCards, skill);
}
}  // namespace ItemRows

// Subscribes one Probe to each listed event; each call appends the event with its arguments to the
// test's itemEvents, in the order raised. The listener holds a plain pointer to the test that owns
// it.
struct ItemEffectTest::Listener {
    struct Probe {
        ItemEffectTest* test;
        EventEnum event;
        void On(const engine::Args& args) { test->itemEvents.push_back({event, args}); }
    };
    explicit Listener(ItemEffectTest* test)
    {
        for (EventEnum event :
             {EventEnum::InvertSoldierRefreshShow, EventEnum::InvertHeroRefreshShow, EventEnum::IDDestroySolider,
              EventEnum::OnRandomDestroySolider, EventEnum::OnAddSoldiers, EventEnum::OnRemoveItemFromBag,
              EventEnum::HeroCardScoreShow, EventEnum::OnAddItemToBag, EventEnum::OnChangeSoldiersValue}) {
            // Boxed so that the address given to EventBinding stays valid when the vector
            // reallocates.
            probes.push_back(std::make_unique<Probe>(Probe{test, event}));
            EventMgr::Instance().RegistEvent(event, EventBinding(probes.back().get(), &Probe::On));
        }
    }
    std::vector<std::unique_ptr<Probe>> probes;
};

// The listener starts before the body runs, so events raised during setup or by later helper calls
// can land in itemEvents as well; compare with an earlier count instead of expecting zero.
ItemEffectTest::ItemEffectTest() : FightTest(ItemTables()), listener(std::make_unique<Listener>(this))
{
    HeroCollect::Instance().HeroCardMaxNum = 5;
    FaShuCollect::Instance().Init();
    JinNangCollect::Instance().Init();
    BattleManager::Instance().LtBag.clear();
    BattleManager::Instance().CurrentTotalGold = 10;
}

// Defined here, where Listener is a complete type, because unique_ptr needs that to delete it.
ItemEffectTest::~ItemEffectTest() = default;

std::vector<CardPtr> ItemEffectTest::Table(const std::string& words, const std::vector<size_t>& selected)
{
    std::vector<CardPtr> cards = Store(words);
    // Hand and selection point to the same cards, so an effect on a selected card shows in the
    // hand and in the returned list. Positions count from 0: {0, 2} on "Ks 5h 9c" selects the king
    // and the nine, and at() throws on a position past the end.
    Fight().playerCardList = cards;
    Fight().selectedCardList.clear();
    for (size_t at : selected) Fight().selectedCardList.push_back(cards.at(at));
    return cards;
}

HeroInfoPtr ItemEffectTest::Hero(int32_t tableId, int32_t weaponId, bool forever)
{
    HeroInfoPtr hero = AddHero(tableId, weaponId);
    if (forever) hero->SetHeroType(EHeroType::Forever);
    return hero;
}

void ItemEffectTest::ClearToasts()
{
    // Toasts are switched off, not removed, so they remain children of the root. Without a
    // TipsRoot the call does nothing.
    if (engine::SceneObject* tips = engine::FindObject("Canvas/TipsRoot"))
        for (engine::SceneObject* toast : tips->Children()) toast->SetActive(false);
}

// Finds only events Listener subscribes to; any other gives an empty list, the same as one that
// never fired.
std::vector<engine::Args> ItemEffectTest::Seen(EventEnum event) const
{
    std::vector<engine::Args> seen;
    for (const SeenEvent& e : itemEvents)
        if (e.event == event) seen.push_back(e.args);
    return seen;
}

std::vector<engine::Args> ItemEffectTest::PanelArgs(int id) const
{
    std::vector<engine::Args> seen;
    for (const auto& [shown, args] : shownPanels)
        if (shown == id) seen.push_back(args);
    return seen;
}

// Cards, heroes and bag items are stored as text instead of pointers, so a later change to the
// shared objects does not alter an older snapshot.
ItemEffectTest::State ItemEffectTest::Snapshot() const
{
    State state;
    for (const CardPtr& card : GameCore::Instance().allCardDic)
        if (card) state.cards.push_back(Describe(*card));
    for (const HeroInfoPtr& hero : HeroCollect::Instance().HeroCardList())
        state.roster.push_back(std::to_string(hero->tableId) + " w" + std::to_string(hero->weaponId));
    for (const ShopItemPtr& item : BattleManager::Instance().LtBag)
        state.bag.push_back(std::to_string(static_cast<int>(item->ItemType())) + ":" + std::to_string(item->ItemId()));
    state.used = JinNangCollect::Instance().usedJinNangList;
    const BattleManager& run = BattleManager::Instance();
    state.gold = run.CurrentTotalGold;
    state.handSize = run.PlayerCardNumber();
    state.nines = HeroData::Instance().NineToMoney;
    state.jinNangUses = HeroData::Instance().JinNangUseCount;
    // Only the number of events is kept: one more event makes two snapshots differ, but an equal
    // number of different events does not. Seen tells which were raised.
    state.itemEvents = itemEvents.size();
    return state;
}

// Lets googletest print a readable state when a comparison fails. Brackets mark where each entry
// ends, since entries can contain spaces.
std::ostream& operator<<(std::ostream& out, const ItemEffectTest::State& state)
{
    out << "gold " << state.gold << " hand " << state.handSize << " nines " << state.nines << " uses "
        << state.jinNangUses << " events " << state.itemEvents << " cards";
    for (const auto& card : state.cards) out << " [" << card << "]";
    out << " roster";
    for (const auto& hero : state.roster) out << " [" << hero << "]";
    out << " bag";
    for (const auto& item : state.bag) out << " [" << item << "]";
    return out;
}
