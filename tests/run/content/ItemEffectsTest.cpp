/*
 * Runs hero effect handlers by skill name on hand-built round data and checks what lands in the
 * run's bag. The fixture loads small card, chart and decree tables, fixes the seed and then
 * initialises the selectors, so draws repeat from run to run. A test sets the bag, gold or play
 * count on the shared run, calls Run with a Context for one moment, and reads back both the bag
 * and IsTakeEffect. These two are checked apart because a hero can take effect without adding an
 * item. The run and hero data are singletons, so tables of cases reset them between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeroEffectFixture.h"
#include "ShopTables.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/PackageCollect.h"

namespace {

using M = MagicEventEnum;

// Six strategy cards and nine charts of one star, offered by the level row of round 1; a bag of 3.
std::map<std::string, std::vector<nlohmann::json>> ItemTables()
{
    std::vector<nlohmann::json> cards, charts;
    for (int id = 1; id <= 6; ++id) cards.push_back(ShopTables::Row<Table::JinNangCfg>({{"id", id}, {"star", 1}}));
    for (int id = 1; id <= 9; ++id) charts.push_back(ShopTables::Row<Table::ZhenTuCfg>({{"id", id}, {"star", 1}}));
    // DoubleJinNang is expected to buy exactly ids 9 and 10, so the decree table must hold rows
    // with these two ids.
    const auto decree = [](int id) {
        return ShopTables::Row<Table::ZhengLingCfg>(
            {{"id", id}, {"star", 1}, {"unlock", 99}, {"function", "BuyUnlock"}, {"show", 1}, {"name", "decree"}});
    };
    // The level tables have a row for level 1 alone. AnEmptySelectorAddsNothing relies on that
    // gap: adding a row for level 2 would give its selector something to find.
    return {{"tbjinnang", cards},
            {"tbleveljinnang", {ShopTables::LevelWeight(1, "1:100")}},
            {"tbzhentu", charts},
            {"tblevelzhentu", {ShopTables::LevelWeight(1, "1:100")}},
            {"tbzhengling", {decree(9), decree(10)}},
            {"tbgameconfig", {ShopTables::Settings()}}};
}

class ItemEffectsTest : public HeroEffectTest {
protected:
    ItemEffectsTest() : HeroEffectTest(ItemTables())
    {
        SeedCollect::Instance().SetSeed(7);
        SeedCollect::Instance().SetSeedLevel(1);
        PackageCollect::Instance().Init();
    }
    static void FillBag(int count)
    {
        // Pushes straight onto the list, with no capacity check and no add event, so a test can
        // fill the bag and still expect zero OnAddItemToBag pushes. All items are alike, chart 5.
        for (int i = 0; i < count; ++i)
            BattleManager::Instance().LtBag.push_back(std::make_shared<ShopItem>(5, EItemType::ZhenTu));
    }
    BattleManager& run = BattleManager::Instance();
};

TEST_F(ItemEffectsTest, ItemsReachTheBagWhenTheRowsConditionHolds)
{
    // added and take are independent: with 5 gold MoneyToJinNang adds nothing yet still takes
    // effect, while a failed hand condition gives neither.
    struct Case {
        const char* what;
        const char* skill;
        M moment;
        const char* cards;
        std::function<void(BattleManager&)> setUp;
        EItemType added;  // Hero for nothing added
        bool take;
    };
    const auto none = [](BattleManager&) {};
    // The rows pair a hit with near misses that break one condition at a time. For AddJinNang, 9
    // to K is a straight with face cards, 5 to 9 is a straight without them, and a pair of kings
    // has the face cards but no straight. In "8s 8h-" the second eight is on the table but does
    // not score, which leaves one scoring eight.
    const Case cases[] = {
        {"a straight with an elite card", "AddJinNang", M::PlayCardEnd, "9s 10h Jc Qd Ks", none, EItemType::JinNang,
         true},
        {"a straight without one", "AddJinNang", M::PlayCardEnd, "5s 6h 7c 8d 9s", none, EItemType::Hero, false},
        {"an elite card without a straight", "AddJinNang", M::PlayCardEnd, "Ks Kh", none, EItemType::Hero, false},
        {"two scoring eights", "AddZhenTu", M::PlayCardEnd, "8s 8h 5c", none, EItemType::ZhenTu, true},
        {"one scoring eight", "AddZhenTu", M::PlayCardEnd, "8s 8h-", none, EItemType::Hero, false},
        {"every round", "RoundToJinNang", M::RoundStart, "", none, EItemType::JinNang, true},
        {"4 gold or less", "MoneyToJinNang", M::RoundStart, "", [](BattleManager& r) { r.CurrentTotalGold = 4; },
         EItemType::JinNang, true},
        {"more than 4 gold still takes", "MoneyToJinNang", M::RoundStart, "",
         [](BattleManager& r) { r.CurrentTotalGold = 5; }, EItemType::Hero, true},
        {"a lucky pack", "LibaoJinNang", M::RoundStart, "", [](BattleManager&) { HeroData::Instance().Lucky = true; },
         EItemType::JinNang, true},
        {"an even single card as the first play", "SoliderJinNang", M::PlayCardEnd, "6s", none, EItemType::JinNang,
         true},
        {"an odd single card", "SoliderJinNang", M::PlayCardEnd, "5s", none, EItemType::Hero, false},
        {"two cards", "SoliderJinNang", M::PlayCardEnd, "6s 6h", none, EItemType::Hero, false},
        {"a later play", "SoliderJinNang", M::PlayCardEnd, "6s", [](BattleManager& r) { r.CurrentPlayCount = 1; },
         EItemType::Hero, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // State left by the case before would change the result: Lucky stays set after the lucky
        // pack row, and a play count of 1 would block SoliderJinNang. setUp has to come after
        // these resets, or its values would be wiped.
        run.LtBag.clear();
        run.CurrentTotalGold = 0;
        run.CurrentPlayCount = 0;
        HeroData::Instance().Lucky = false;
        c.setUp(run);
        const RoundDataPtr data = Run(c.skill, Context(c.moment, Own(c.skill), c.cards));
        EXPECT_EQ(data->IsTakeEffect, c.take);
        if (c.added == EItemType::Hero) {
            EXPECT_TRUE(run.LtBag.empty());
        } else {
            ASSERT_EQ(run.LtBag.size(), 1u);
            EXPECT_EQ(run.LtBag.front()->ItemType(), c.added);
            // Any drawn id will do here; the check is just that a real row was picked.
            EXPECT_GE(run.LtBag.front()->ItemId(), 1);
        }
    }
}

TEST_F(ItemEffectsTest, SoliderJinNangDestroysTheCardItTakes)
{
    // The round data is kept in a variable because the handler marks the card inside it. A lone
    // queen qualifies here, so the even-card rule is not limited to number cards.
    const RoundDataPtr data = Context(M::PlayCardEnd, Own("SoliderJinNang"), "Qs");
    Run("SoliderJinNang", data);
    EXPECT_EQ(data->CardArrOrigin.front()->IsLost, 1);
}

// A full bag takes nothing, the shop's toast says so, and the hero still takes effect.
TEST_F(ItemEffectsTest, AFullBagShowsTheToastAndTheHeroStillTakes)
{
    // Three items fill the bag to its limit. The two eights below satisfy AddZhenTu's condition,
    // so a full bag is the one thing that keeps its chart out.
    FillBag(3);
    for (const char* skill : {"RoundToJinNang", "AddZhenTu"}) {
        SCOPED_TRACE(skill);
        const RoundDataPtr data = Run(skill, Context(M::PlayCardEnd, Own(skill), "8s 8h"));
        EXPECT_TRUE(data->IsTakeEffect);
        EXPECT_EQ(run.LtBag.size(), 3u);
    }
    EXPECT_TRUE(Toasted("背包已满！"));
    EXPECT_EQ(Pushes(EventEnum::OnAddItemToBag), 0);
}

TEST_F(ItemEffectsTest, DoubleJinNangCopiesABagItemTwiceAsRoomAllows)
{
    struct Case {
        int bagBefore;
        size_t bagAfter;
        bool toast;
    };
    // The effect tries to add two copies. From 1 item both fit and the bag ends at 3 without a
    // toast; from 2 the first fits and the second meets a full bag; from 3 neither fits. The last
    // two cases show the toast, and the hero takes effect in all three.
    for (const Case& c : {Case{1, 3, false}, Case{2, 3, true}, Case{3, 3, true}}) {
        SCOPED_TRACE(c.bagBefore);
        run.LtBag.clear();
        log.lines.clear();
        FillBag(c.bagBefore);
        const RoundDataPtr data = Run("DoubleJinNang", Context(M::RoundStart, Own("DoubleJinNang")));
        EXPECT_TRUE(data->IsTakeEffect);
        ASSERT_EQ(run.LtBag.size(), c.bagAfter);
        // Whichever item is drawn for copying, the expected id and type are the same, since the
        // bag was filled with identical charts.
        for (const ShopItemPtr& item : run.LtBag) {
            EXPECT_EQ(item->ItemId(), 5);
            EXPECT_EQ(item->ItemType(), EItemType::ZhenTu);
        }
        // New items, not the same one twice.
        if (c.bagBefore == 1) {
            // Index 0 is the original and 1 and 2 are the copies. This compares pointers, so two
            // entries sharing one ShopItem would fail even though their ids match.
            EXPECT_NE(run.LtBag[1], run.LtBag[2]);
        }
        EXPECT_EQ(Toasted("背包已满！"), c.toast);
    }

    // With nothing to copy, the effect adds a single strategy card instead of two copies.
    run.LtBag.clear();
    EXPECT_TRUE(Run("DoubleJinNang", Context(M::RoundStart, Own("DoubleJinNang")))->IsTakeEffect);
    ASSERT_EQ(run.LtBag.size(), 1u);
    EXPECT_EQ(run.LtBag.front()->ItemId(), 3);
    EXPECT_EQ(run.LtBag.front()->ItemType(), EItemType::JinNang);
    // Other moments add nothing.
    EXPECT_FALSE(Run("DoubleJinNang", Context(M::PlayCardEnd, Own("DoubleJinNang")))->IsTakeEffect);
    EXPECT_EQ(run.LtBag.size(), 1u);
}

TEST_F(ItemEffectsTest, DoubleJinNangBuysItsTwoDecreesOnce)
{
    ZhengLingCollect& decrees = ZhengLingCollect::Instance();
    // The decree collection is initialised before the purchase so that it starts from the rows
    // loaded by the fixture.
    decrees.Init();
    const HeroInfoPtr hero = Own("DoubleJinNang");
    const RoundDataPtr data = Run("DoubleJinNang", Context(M::Buy, hero));
    EXPECT_FALSE(data->IsTakeEffect);
    EXPECT_TRUE(run.LtBag.empty());
    EXPECT_EQ(decrees.BuyZhengLings(), (std::vector<int32_t>{9, 10}));
    // A second hero with the same skill must not append 9 and 10 again.
    Run("DoubleJinNang", Context(M::Buy, Own("DoubleJinNang")));
    EXPECT_EQ(decrees.BuyZhengLings(), (std::vector<int32_t>{9, 10}));
}

TEST_F(ItemEffectsTest, AnEmptySelectorAddsNothing)
{
    // No level row for round 2: the selector finds nothing.
    run.BattleRoundCount = 1;
    // As with a full bag, finding no item does not stop the hero from taking effect.
    const RoundDataPtr data = Run("RoundToJinNang", Context(M::RoundStart, Own("RoundToJinNang")));
    EXPECT_TRUE(data->IsTakeEffect);
    EXPECT_TRUE(run.LtBag.empty());
}

}  // namespace
