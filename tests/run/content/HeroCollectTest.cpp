/*
 * Tests the hero roster: adding and removing heroes, slots, prices, skill dispatch, saving, and
 * the draw of heroes for the shop. The fixture loads a small set of table rows, builds the handler
 * tables and then registers probe handlers that record when they are called. Most tests call
 * SetData first, which loads the stored roster or starts an empty one with the camp's slots, then
 * change the roster and compare the pushed events, the log and the saved records. Roster, run and
 * save data live in singletons, so a test has to set the camp, level or discount before the call
 * that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTables.h"
#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "config/HandlerNames.h"
#include "content/families/UnbuiltEffect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectTable.h"
#include "content/shop/ShopManager.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "engine/Record.h"

namespace {

using ContentTables::HeroRow;

class HeroCollectTest : public ContentTest {
protected:
    HeroCollectTest()
    {
        // The second HeroRow value is the star that the shop draw filters by. Rows 1, 2 and 5
        // share star 3, row 3 is the lone six-star hero, and row 4 names a removal handler and a
        // display handler instead of a skill.
        ContentTables::Load({{"tbhero",
                              {HeroRow(1, 3, "BuyProbe", 64 | 4, {{"buy", 5}}), HeroRow(2, 3, "Quiet", 4, {{"buy", 3}}),
                               HeroRow(3, 6, "", 0, {{"buy", 10}}),
                               HeroRow(4, 2, "", 0, {{"invalid_skill", "LeaveProbe"}, {"show_skill", "ShowProbe"}}),
                               HeroRow(5, 3, "UnbuiltProbe", 4)}},
                             {"tbcamp", {ContentTables::CampRow(1, 4)}},
                             {"tbweapon",
                              {ContentTables::WeaponRow(3, 2, 1), ContentTables::WeaponRow(5, 0, 2),
                               ContentTables::WeaponRow(7, 1, 1)}}});
        // SetData reads the slot count from this camp's row, which gives 4, so the camp has to be
        // chosen before any test calls it.
        BattleManager::Instance().CampId = 1;
        // Init creates the dictionaries that the probes go into, so it must come first. A later
        // Init keeps an existing table, and the probes with it.
        heroes.Init();
        // What the registry hands out for a name whose body is not built.
        heroes.heroSkillDic->Add("UnbuiltProbe", HeroEffectTable::SkillHandler("UnbuiltProbe"));
        // Records the moment and marks the context as effective, so a test can tell from either
        // one that the hook ran.
        heroes.heroSkillDic->Add("BuyProbe", [this](RoundDataPtr data) {
            buyHooks.push_back(data->EvenType);
            data->IsTakeEffect = true;
            return data;
        });
        // Looks up the roster during the call, because by the time RemoveHeroListId returns the
        // hero is gone.
        heroes.heroSkillDic->Add("LeaveProbe", [this](RoundDataPtr data) {
            leaving = data->heroInfo;
            stillOwned = heroes.HeroTableIdContains(data->heroInfo->tableId);
            return data;
        });
        // Adds 7 so that the text differs from the raw counter: data 2 shows as "9".
        heroes.showSkillDic->Add("ShowProbe", [](const HeroInfoPtr& hero) { return std::to_string(hero->data + 7); });
    }

    // Builds a new object on each call with a price rate of 1. Two calls with the same id
    // therefore give two different heroes to the roster.
    HeroInfoPtr Hero(int32_t id, int32_t weapon = 0) { return std::make_shared<HeroInfo>(id, weapon, 1); }
    // Flattens the pushes to "event id" strings, so one comparison covers both their order and
    // their number.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        for (const Pushed& p : pushed) names.push_back(p.event + " " + std::to_string(p.id));
        return names;
    }

    HeroCollect& heroes = HeroCollect::Instance();
    std::vector<MagicEventEnum> buyHooks;
    HeroInfoPtr leaving;
    bool stillOwned = false;
};

TEST_F(HeroCollectTest, SlotRulesGiveWeaponHeroesOfTheSeventhKindOneSlotMore)
{
    heroes.SetData();
    ASSERT_EQ(heroes.HeroCardMaxNum, 4);
    // Fills all four slots; from here a hero fits only through the extra slot.
    for (int i = 0; i < 4; ++i) heroes.AddHeroListId(Hero(2), false);
    EXPECT_FALSE(heroes.CanAddHero());
    struct Case {
        int32_t weapon;
        bool fits;
    };
    // The multiples of 7 from 7 to 35 get the extra slot. 0 and 42 are multiples too but lie
    // outside that range, and 3 and 8 are no multiples.
    for (const Case& c : {Case{7, true}, Case{14, true}, Case{21, true}, Case{28, true}, Case{35, true}, Case{0, false},
                          Case{3, false}, Case{8, false}, Case{42, false}}) {
        EXPECT_EQ(heroes.CanAddHero(Hero(2, c.weapon)), c.fits) << "weapon " << c.weapon;
    }
}

TEST_F(HeroCollectTest, RosterAddsAndRemovesByIdentity)
{
    heroes.SetData();
    const HeroInfoPtr first = Hero(2);
    const HeroInfoPtr twin = Hero(2);  // the same row, another hero
    heroes.AddHeroListId(first, false);
    // Adding the same pointer again does nothing: three calls leave two heroes and two AddHero
    // events.
    heroes.AddHeroListId(first, false);
    heroes.AddHeroListId(twin, false);
    ASSERT_EQ(heroes.heroCardList.size(), 2u);
    EXPECT_EQ(heroes.heroCardList[0], first);
    EXPECT_EQ(heroes.heroCardList[1], twin);

    heroes.RemoveHeroListId(Hero(2));  // equal in value, not owned
    EXPECT_EQ(heroes.heroCardList.size(), 2u);
    heroes.RemoveHeroListId(twin);
    ASSERT_EQ(heroes.heroCardList.size(), 1u);
    EXPECT_EQ(heroes.heroCardList[0], first);
    // Removing the hero that was not owned pushed nothing, so the last two events both belong to
    // the twin.
    EXPECT_EQ(Events(), (std::vector<std::string>{"AddHero 2", "AddHero 2", "HeroSkillTalk 2", "RemoveHero 2"}));
}

TEST_F(HeroCollectTest, AFullRosterShowsTheErrorDialogAndRunsNoHook)
{
    heroes.SetData();
    for (int i = 0; i < 4; ++i) heroes.AddHeroListId(Hero(2), false);
    standInCalls.clear();
    // This hero has a Buy hook and a weapon that acts on adding, and trigger is on. If neither
    // runs, the full roster stopped the call before both.
    heroes.AddHeroListId(Hero(1, 3), true);
    EXPECT_EQ(heroes.heroCardList.size(), 4u);
    EXPECT_TRUE(buyHooks.empty());
    // The text is the common end of the weapon log lines, so it rules out a trigger by any weapon
    // id.
    EXPECT_FALSE(log.Contains("触发技能"));
    EXPECT_TRUE(log.Contains("UIManager.Show before Init: 1")) << "the error dialog (panel 1) is asked for";
}

TEST_F(HeroCollectTest, TheBuyHookAndTheWeaponRunOnlyWithTrigger)
{
    heroes.SetData();
    heroes.AddHeroListId(Hero(1, 3), false);
    EXPECT_TRUE(buyHooks.empty());
    EXPECT_FALSE(log.Contains("装备3触发技能")) << "no weapon effect without trigger";

    // Equal values but a new object, so the roster takes it as a second hero and not as a repeat.
    heroes.AddHeroListId(Hero(1, 3), true);
    EXPECT_EQ(buyHooks, (std::vector<MagicEventEnum>{MagicEventEnum::Buy}));
    EXPECT_TRUE(log.Contains("装备3触发技能")) << "the weapon's Add moment";
    EXPECT_EQ(pushed.back().event, "HeroCardScoreShow");

    // A row without the Buy bit runs no hook, and a quiet hero is not shown.
    pushed.clear();
    heroes.AddHeroListId(Hero(2), true);
    EXPECT_EQ(buyHooks.size(), 1u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"AddHero 2"}));
}

TEST_F(HeroCollectTest, RemovalRunsTheDeathLineTheWeaponAndTheRemovalHandlerWhileStillOwned)
{
    heroes.SetData();
    // Row 4 has a removal handler and weapon 5 acts on removal, so one sale exercises both.
    const HeroInfoPtr hero = Hero(4, 5);
    heroes.AddHeroListId(hero, false);
    // Drops the AddHero push, leaving just the events of the removal to compare.
    pushed.clear();
    heroes.RemoveHeroListId(hero);
    EXPECT_EQ(leaving, hero);
    EXPECT_TRUE(stillOwned);
    EXPECT_TRUE(log.Contains("装备5触发技能")) << "the weapon's Remove moment";
    EXPECT_EQ(Events(), (std::vector<std::string>{"HeroSkillTalk 4", "RemoveHero 4"}));
    EXPECT_TRUE(heroes.heroCardList.empty());
}

TEST_F(HeroCollectTest, ANewRunStoresAnEmptyRosterWithTheCampsSlots)
{
    heroes.SetData();
    // Nothing has called SaveData yet, so a record found here was written by SetData itself.
    const auto stored = PlayerDataManager::Instance().LoadFromJsonEx<HeroSaveData>(PlayerDataConst::HeroSaveData);
    ASSERT_TRUE(stored);
    EXPECT_EQ(engine::ToJson(*stored), R"({"heroCardList":[],"heroMaxCount":4})");

    // The hero copies the run's level when it is built, so this must come before Hero(1, 3) to get
    // "level":3 in the record.
    BattleManager::Instance().Level = 3;
    heroes.AddHeroListId(Hero(1, 3), false);
    // The argument is added to the current number and does not replace it: 4 + 1 gives the stored
    // 5.
    heroes.SetHeroMaxNum(1);
    heroes.SaveData();
    const auto saved = PlayerDataManager::Instance().LoadFromJsonEx<HeroSaveData>(PlayerDataConst::HeroSaveData);
    ASSERT_TRUE(saved);
    EXPECT_EQ(engine::ToJson(*saved),
              R"({"heroCardList":[{"tableId":1,"weaponId":3,"price":5,"level":3,"addPrice":0,"data":0,)"
              R"("HeroType":0,"Discount":100,"PriceRate":1}],"heroMaxCount":5})");
}

TEST_F(HeroCollectTest, ASavedRosterComesBackInOrderWithoutHooksAndWithoutRowlessHeroes)
{
    HeroSaveData record;
    HeroInfo a(2, 0, 1), gone(99, 0, 1), b(1, 3, 0);
    a.data = 6;
    b.addPrice = 2;
    // The hero without a row sits in the middle, so the test also shows that dropping it keeps the
    // order of its neighbours.
    record.heroCardList = {a, gone, b};
    record.heroMaxCount = 6;
    // The record has to be stored before SetData, which is the call that reads it.
    PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::HeroSaveData, record);
    pushed.clear();
    standInCalls.clear();

    heroes.SetData();
    ASSERT_EQ(heroes.heroCardList.size(), 2u);
    EXPECT_EQ(heroes.heroCardList[0]->tableId, 2);
    EXPECT_EQ(heroes.heroCardList[0]->data, 6);
    EXPECT_EQ(heroes.heroCardList[1]->tableId, 1);
    EXPECT_EQ(heroes.heroCardList[1]->addPrice, 2);
    // The stored number wins over the camp's 4.
    EXPECT_EQ(heroes.HeroCardMaxNum, 6);
    EXPECT_TRUE(buyHooks.empty());
    EXPECT_FALSE(log.Contains("触发技能")) << "no weapon effect on reload";
    // Reloading still pushes AddHero for each restored hero, though no hook runs.
    EXPECT_EQ(Events(), (std::vector<std::string>{"AddHero 2", "AddHero 1"}));
    EXPECT_TRUE(log.Contains("传入英雄Id不对，ID：99"));
}

TEST_F(HeroCollectTest, ClearedRunRecordsAreNotWrittenBack)
{
    heroes.SetData();
    heroes.AddHeroListId(Hero(2), false);
    // Clearing comes before Dispose on purpose: Dispose must not save the roster again and so
    // bring back a finished run.
    PlayerDataManager::Instance().ClearGameData();
    heroes.Dispose();
    EXPECT_FALSE(PlayerDataManager::Instance().LoadFromJsonEx<HeroSaveData>(PlayerDataConst::HeroSaveData));
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerDataManager::Instance().SaveKey(PlayerDataConst::HeroGameSaveData)));
    EXPECT_TRUE(heroes.heroCardList.empty());
    EXPECT_EQ(heroes.heroSkillDic, nullptr) << "the next lobby entry builds the tables again";
}

// One row of inputs and the three prices expected from them. The buying price is the final price
// times priceRate; the selling price starts from half the final price, not from what was paid.
struct PriceCase {
    const char* name;
    int32_t price, discount, level, weapon, priceRate, addPrice;
    bool costMore;
    int32_t finalPrice, buy, sell;
};

TEST_F(HeroCollectTest, PriceCases)
{
    // Worked numbers: 3 at 30 percent is 0.9, which is raised to 1. 5 at 50 percent is 2.5, cut to
    // 2, and sells for 1, or for 5 with an addPrice of 4. At level 4 with rising prices, 5 gains 3
    // and costs 8. Weapon 3 adds 2, so 5 becomes 7 and sells for 3.
    const PriceCase cases[] = {
        {"under 100 costs 1, not 0", 3, 30, 1, 0, 1, 0, false, 1, 1, 1},
        {"truncated", 5, 50, 1, 0, 1, 0, false, 2, 2, 1},
        {"sell adds addPrice", 5, 50, 1, 0, 1, 4, false, 2, 2, 5},
        {"full price", 9, 100, 1, 0, 1, 0, false, 9, 9, 4},
        {"rising prices use the hero's own level", 5, 100, 4, 0, 1, 0, true, 8, 8, 4},
        {"level is ignored without rising prices", 5, 100, 4, 0, 1, 0, false, 5, 5, 2},
        {"a weapon adds its price", 5, 100, 1, 3, 1, 0, false, 7, 7, 3},
        {"a weapon without a row adds nothing", 5, 100, 1, 9, 1, 0, false, 5, 5, 2},
        {"free hero costs 0 and sells in full", 6, 100, 1, 0, 0, 0, false, 6, 0, 3},
        {"double price", 6, 100, 1, 0, 2, 0, false, 6, 12, 3},
    };
    for (const PriceCase& c : cases) {
        // The fields are set by hand, so the price comes from the case and not from row 2, whose
        // own price is 3.
        HeroInfo hero;
        hero.tableId = 2;
        hero.price = c.price;
        hero.Discount = c.discount;
        hero.level = c.level;
        hero.weaponId = c.weapon;
        hero.PriceRate = c.priceRate;
        hero.addPrice = c.addPrice;
        BattleManager::Instance().CostMore = c.costMore;
        BattleManager::Instance().Level = 6;  // the level of a later sale does not count
        EXPECT_EQ(heroes.GetFinalPrice(hero), c.finalPrice) << c.name;
        EXPECT_EQ(heroes.GetBuyPice(hero), c.buy) << c.name;
        EXPECT_EQ(heroes.GetSellPrice(hero), c.sell) << c.name;
    }
}

TEST_F(HeroCollectTest, ANewHeroTakesItsRowTheShopsDiscountAndTheRunsLevel)
{
    // The constructor reads the discount and the level, so both have to be set before the hero is
    // made.
    ShopManager::Instance().Discount = 50;
    BattleManager::Instance().Level = 4;
    const HeroInfo hero(1, 7, 0);
    EXPECT_EQ(hero.price, 5);
    EXPECT_EQ(hero.Discount, 50);
    EXPECT_EQ(hero.level, 4);
    EXPECT_EQ(hero.weaponId, 7);
    EXPECT_EQ(hero.PriceRate, 0);
    // Without the argument the price rate is 1, so a hero is free only when 0 is passed.
    EXPECT_EQ(HeroInfo(2).PriceRate, 1);
}

TEST_F(HeroCollectTest, DispatchLeavesTheContextUnchangedForNoHandlerADisabledHeroOrAnUnbuiltBody)
{
    heroes.SetData();
    const HeroInfoPtr quiet = Hero(2);  // "Quiet" is not registered
    const HeroInfoPtr buyer = Hero(1);
    const HeroInfoPtr unbuilt = Hero(5);
    // Starts with a gain of 3, so a handler that cleared or raised the value would be noticed.
    auto context = [](const HeroInfoPtr& hero) {
        auto data = std::make_shared<RoundData>();
        data->heroInfo = hero;
        data->CardTypeBaseScoreGain = 3;
        return data;
    };

    for (const HeroInfoPtr& hero : {quiet, unbuilt}) {
        const RoundDataPtr data = context(hero);
        EXPECT_EQ(heroes.HeroSkill(data), data);
        EXPECT_FALSE(data->IsTakeEffect);
        EXPECT_EQ(data->CardTypeBaseScoreGain, 3);
    }
    // The loop has already dispatched this hero once. The count of 1 below shows that a repeated
    // call does not report the same name again.
    heroes.HeroSkill(context(unbuilt));
    const auto& reported = UnbuiltEffect::Reported();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "HeroCollect.UnbuiltProbe"), 1);
    EXPECT_TRUE(log.Contains("效果未实现：HeroCollect.UnbuiltProbe"));

    // GameControl::Current() is used right below, so a fight has to be running first.
    StartFight();
    GameControl::Current()->disabledHeroList = {buyer};
    const RoundDataPtr disabled = context(buyer);
    EXPECT_EQ(heroes.HeroSkill(disabled), disabled);
    EXPECT_FALSE(disabled->IsTakeEffect);
    EXPECT_TRUE(buyHooks.empty());
    GameControl::Current()->disabledHeroList.clear();
    // The counter-check: the same hero takes effect once the list is empty, so it was the list
    // that held it back.
    EXPECT_TRUE(heroes.HeroSkill(context(buyer))->IsTakeEffect);
    EndFight();
}

TEST_F(HeroCollectTest, DisplayTextComesFromTheShowHandlerOrIsEmpty)
{
    const HeroInfoPtr shown = Hero(4);
    shown->data = 2;
    EXPECT_EQ(heroes.HeroShowSkill(shown), "9");
    EXPECT_EQ(heroes.HeroShowSkill(Hero(2)), "");
}

TEST_F(HeroCollectTest, InitBuildsTheTablesOnceInRegistrationOrder)
{
    // The fixture registered its probes on top of the hero names.
    heroes.heroSkillDic.reset();
    heroes.Init();
    const std::vector<std::string> effects = heroes.heroSkillDic->Names();
    const std::vector<std::string> shows = heroes.showSkillDic->Names();
    EXPECT_EQ(effects,
              std::vector<std::string>(Table::HandlerNames::HeroSkills.begin(), Table::HandlerNames::HeroSkills.end()));
    EXPECT_EQ(shows, std::vector<std::string>(Table::HandlerNames::HeroShowSkills.begin(),
                                              Table::HandlerNames::HeroShowSkills.end()));
    ASSERT_EQ(effects.size(), 154u);
    ASSERT_EQ(shows.size(), 48u);
    EXPECT_EQ(effects.front(), "FourRate");
    EXPECT_EQ(effects[8], "OutFoldZero");
    EXPECT_EQ(effects.back(), "InvalidWei");
    EXPECT_EQ(shows.front(), "ShowScoreAdd");
    EXPECT_EQ(shows.back(), "ShowShenWei");
    // Comparing addresses shows that the second Init keeps the table and does not build an equal
    // one.
    const auto* table = heroes.heroSkillDic.get();
    heroes.Init();
    EXPECT_EQ(heroes.heroSkillDic.get(), table);
}

TEST_F(HeroCollectTest, UnseededDrawEndsWithTheHeroesThatQualify)
{
    heroes.SetData();
    // Owned heroes are left out of the draw, so of the three-star rows 1, 2 and 5 only 2 and 5
    // remain.
    heroes.AddHeroListId(Hero(1), false);
    struct Case {
        int32_t count, star;
        std::vector<int32_t> possible;
    };
    // Star 0 means no fixed star but still leaves out the six-star row 3. A star without rows
    // gives an empty list, and a count above the supply ends with what there is.
    for (const Case& c :
         {Case{2, 3, {2, 5}}, Case{5, 3, {2, 5}}, Case{9, 0, {2, 4, 5}}, Case{3, 6, {3}}, Case{2, 4, {}}}) {
        const std::vector<ShopItemPtr> items = heroes.GetCanBuyHeroItem(c.count, 1, 4, 0, c.star);
        // The draw is random, so the test checks the size, the membership and the absence of
        // repeats, not the order.
        EXPECT_EQ(items.size(), std::min<size_t>(c.possible.size(), static_cast<size_t>(c.count))) << "star " << c.star;
        std::vector<int32_t> ids;
        for (const ShopItemPtr& item : items) {
            ASSERT_NE(item->heroInfo, nullptr);
            EXPECT_EQ(item->ItemType(), EItemType::Hero);
            EXPECT_EQ(item->heroInfo->tableId, item->ItemId());
            EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), item->ItemId()), c.possible.end());
            EXPECT_EQ(std::count(ids.begin(), ids.end(), item->ItemId()), 0) << "no hero twice";
            ids.push_back(item->ItemId());
        }
    }
    // Only one three-star hero is left unowned.
    heroes.AddHeroListId(Hero(5), false);
    const std::vector<ShopItemPtr> one = heroes.GetCanBuyHeroItem(2, 1, 4, 0, 3);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->ItemId(), 2);
}

TEST_F(HeroCollectTest, SeededShuffleOfTheHeroRowsIsGolden)
{
    // Seed 42 draws the places 0, 0, 1, 1, 4 for the five insertions.
    std::vector<int32_t> ids;
    for (const Table::HeroCfg* row : heroes.GetRandomList(42)) ids.push_back(row->Id);
    // Inserting rows 1 to 5 at those places gives [1], [2,1], [2,3,1], [2,4,3,1] and [2,4,3,1,5].
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 3, 1, 5}));
    std::vector<int32_t> again;
    // A second call with the same seed gives the same order, so the first draw leaves nothing
    // behind that affects it.
    for (const Table::HeroCfg* row : heroes.GetRandomList(42)) again.push_back(row->Id);
    EXPECT_EQ(again, ids);
}

TEST_F(HeroCollectTest, UsedChartsAndEliteRanksAndSameSkillCounts)
{
    heroes.SetData();
    heroes.UseZhenTu(4);
    heroes.UseZhenTu(4);
    heroes.UseZhenTu(9);
    EXPECT_EQ(HeroData::Instance().UseZhenTuIds, (OrderedSet<int32_t>{4, 9}));
    heroes.AddHeroListId(Hero(2), false);
    heroes.AddHeroListId(Hero(2), false);
    // Counts owned heroes by skill name, so two separate heroes of one row count as 2.
    EXPECT_EQ(heroes.hasTwoSameHero("Quiet"), 2);
    EXPECT_EQ(heroes.hasTwoSameHero("BuyProbe"), 0);
    EXPECT_TRUE(HeroCollect::isElite(1));
    EXPECT_TRUE(HeroCollect::isElite(11));
    EXPECT_FALSE(HeroCollect::isElite(10));
    // The flag widens the elite ranks, so it is set after the checks that need the normal rule.
    HeroData::Instance().ChangeElite = true;
    EXPECT_TRUE(HeroCollect::isElite(5));
}

}  // namespace
