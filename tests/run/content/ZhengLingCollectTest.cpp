/*
 * Drives decrees through a run: Init opens the first ones or resumes a saved record, BuyZhengLing
 * applies the effect named in the row and opens the next decree, and CreateZhengLing draws an
 * offer from those open but not yet bought. Effects land in the BattleManager, ShopManager and
 * HeroCollect singletons, so the tests that loop over cases reset those fields before each
 * purchase. Rows have to be loaded before Init, which builds the available set from them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/run/BattleManager.h"
#include "battle/run/GuideConfig.h"
#include "config/HandlerNames.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/ZhengLingSaveData.h"

namespace {

// The unlock value is the id of the decree that a purchase opens next. A row with show set to 0 is
// never opened, whether it starts a chain or follows a bought decree.
nlohmann::json Decree(int id, int star, int unlock, const std::string& function, const std::string& param = "",
                      int show = 1, int buy = 4)
{
    return ShopTables::Row<Table::ZhengLingCfg>({{"id", id},
                                                 {"star", star},
                                                 {"unlock", unlock},
                                                 {"function", function},
                                                 {"param1", param},
                                                 {"show", show},
                                                 {"buy", buy},
                                                 {"name", "decree" + std::to_string(id)}});
}

class ZhengLingTest : public ShopTest {
protected:
    // Weight rows exist for levels 1 and 2 only, so any other level yields no offer. The default
    // weight covers one-star decrees alone, which keeps a two-star row out of the draw.
    void Load(std::vector<nlohmann::json> decrees, const std::string& weight = "1:100")
    {
        LoadTables({{"tbzhengling", std::move(decrees)},
                    {"tblevelzhenling", {ShopTables::LevelWeight(1, weight), ShopTables::LevelWeight(2, weight)}}});
    }
    // Ids come back in the dictionary's own order, so expectations such as {1, 3, 2} also check
    // that a newly opened decree is appended last.
    std::vector<int32_t> Available() const
    {
        std::vector<int32_t> ids;
        for (const auto& entry : decrees.UnlockZhengLingDic()) ids.push_back(entry.first);
        return ids;
    }
    ZhengLingCollect& decrees = ZhengLingCollect::Instance();
    BattleManager& run = BattleManager::Instance();
};

TEST_F(ZhengLingTest, ANewRunOffersTheChainHeadsAndABoughtDecreeOpensTheNextShownOne)
{
    // The chains are 1 to 2, 3 to 4 and 5 to 6. Decrees 2 and 4 are named by another row and so
    // are not heads; 5 is a head but hidden, which leaves 1 and 3.
    Load({Decree(1, 1, 2, "BuyUnlock"), Decree(2, 1, 0, "BuyUnlock"), Decree(3, 1, 4, "BuyUnlock"),
          Decree(4, 1, 0, "BuyUnlock", "", 0), Decree(5, 1, 6, "BuyUnlock", "", 0)});
    decrees.Init();
    EXPECT_EQ(Available(), (std::vector<int32_t>{1, 3}));
    // The starting set is already in the save after Init, without waiting for Dispose.
    auto saved = PlayerDataManager::Instance().LoadFromJsonEx<ZhengLingSaveData>(PlayerDataConst::ZhengLing);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->UnlockZhengLings, (std::vector<int32_t>{1, 3}));

    EXPECT_TRUE(decrees.BuyZhengLing(1));
    EXPECT_TRUE(decrees.BuyZhengLing(3));
    EXPECT_EQ(Available(), (std::vector<int32_t>{1, 3, 2}));  // 4 is not shown, so it never opens
    EXPECT_EQ(decrees.BuyZhengLings(), (std::vector<int32_t>{1, 3}));
    // Bought decrees are never offered again.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(decrees.CreateZhengLing(), 2);
}

TEST_F(ZhengLingTest, RefusedPurchasesChangeNothing)
{
    Load({Decree(1, 1, 2, "AddPlayCardMaxCount", "1"), Decree(3, 1, 9, "NoSuchEffect", "1")});
    decrees.Init();
    ASSERT_TRUE(decrees.BuyZhengLing(1));
    // Read after the successful purchase, so an effect applied by any refused attempt would show
    // up as a difference.
    const int32_t plays = run.deltaPlayCount;

    EXPECT_FALSE(decrees.BuyZhengLing(1));
    EXPECT_TRUE(Toasted("政令已购买!"));
    EXPECT_FALSE(decrees.BuyZhengLing(2));  // not available: silently nothing
    EXPECT_FALSE(decrees.BuyZhengLing(3));  // an effect that is not registered is not bought
    EXPECT_TRUE(log.Contains("NoSuchEffect"));
    EXPECT_EQ(run.deltaPlayCount, plays);
    EXPECT_EQ(decrees.BuyZhengLings(), (std::vector<int32_t>{1}));
    EXPECT_FALSE(decrees.UnlockZhengLingDic().Contains(2) && decrees.UnlockZhengLingDic().Contains(9));
}

TEST_F(ZhengLingTest, OffersFollowTheLevelCounterAndTheSeed)
{
    std::vector<nlohmann::json> rows;
    // No row has id 20, so nothing links these decrees together: all twelve are heads and
    // available at once.
    for (int id = 1; id <= 12; ++id) rows.push_back(Decree(id, 1, 20, "BuyUnlock"));
    Load(rows);
    decrees.Init();
    auto offers = [&] {
        // Clearing the counters puts the draw back to its start, which is why a second batch of
        // six must equal the first.
        run.refreshCount->Clear();
        std::vector<int32_t> ids;
        for (int i = 0; i < 6; ++i) ids.push_back(decrees.CreateZhengLing());
        return ids;
    };
    const std::vector<int32_t> first = offers();
    // Six offers move the counter from empty to 15, so it does not simply count offers.
    EXPECT_EQ(*run.refreshCount->Find("zhenling_1_CreateZhengLing"), 15);
    EXPECT_EQ(offers(), first);
    // Guards against a constant draw, which would pass the equality check above trivially.
    EXPECT_GT(std::set<int32_t>(first.begin(), first.end()).size(), 1u);
}

TEST_F(ZhengLingTest, DecreeTwentySevenIsPassedOverAtTheSecondRoundOfTheFirstLevel)
{
    Load({Decree(27, 1, 1, "BuyUnlock"), Decree(8, 1, 1, "BuyUnlock"), Decree(9, 2, 1, "BuyUnlock")});
    decrees.Init();
    run.Round = 2;
    // Decree 27 is skipped while 8 can still be drawn, and 9 has two stars, which the weights do
    // not cover.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(decrees.CreateZhengLing(), 8);
    ASSERT_TRUE(decrees.BuyZhengLing(8));
    // Once 8 is bought, the round rule gives way: 27 is offered although the round is still 2,
    // rather than no offer at all.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(decrees.CreateZhengLing(), 27);  // the only one of its star left
}

TEST_F(ZhengLingTest, NoOfferWithoutAWeightRowOrAnAvailableDecree)
{
    Load({Decree(1, 1, 2, "BuyUnlock")});
    decrees.Init();
    run.Level = 3;  // no weight row
    EXPECT_EQ(decrees.CreateZhengLing(), 0);
    run.Level = 1;
    // The purchase succeeds although id 2 has no row. Nothing new opens, the pool is empty and the
    // offer is 0.
    ASSERT_TRUE(decrees.BuyZhengLing(1));  // its chain names a decree without a row
    EXPECT_EQ(decrees.CreateZhengLing(), 0);
}

TEST_F(ZhengLingTest, EveryEffectChangesWhatItNames)
{
    struct Case {
        std::string function;
        std::string param;
        // Evaluated after the purchase, against the values reset just before it.
        std::function<bool()> changed;
    };
    ShopManager& shop = ShopManager::Instance();
    HeroCollect& heroes = HeroCollect::Instance();
    // The three rates are reset to 1, so expecting exactly 3, 2 and 4 rules out plain addition,
    // which would give 4, 3 and 5. Discount turns 25 into 75, the percentage left to pay.
    // Hieroglyph starts at level 3 and play count 0, so "1,1" must give level 2 and -1.
    const std::vector<Case> cases = {
        {"AddShopCardSlot", "2", [&] { return run.PubAddCount() == 2; }},
        {"Discount", "25", [&] { return shop.Discount == 75 && Seen(EventEnum::OnDiscount).size() == 1; }},
        {"LegendCardsProbability", "3", [&] { return run.heroWeaponRate == 3; }},
        {"RefreshShop", "2", [&] { return shop.RefreshGold == 3; }},
        {"AddCostSlot", "1", [&] { return run.bagAddCount == 1 && Seen(EventEnum::OnAddItemToBag).size() == 1; }},
        {"OmenBalls", "", [&] { return run.omenBalls; }},
        {"Telescope", "", [&] { return run.telescope; }},
        {"AddMagnification", "", [&] { return run.addMagnification; }},
        {"AddPlayCardMaxCount", "2", [&] { return run.deltaPlayCount == 2; }},
        {"AddDrawCardMaxCount", "1", [&] { return run.delataFoldCount == 1; }},
        {"TarotProbability", "2", [&] { return run.jinNangRate == 2; }},
        {"StarProbability", "4", [&] { return run.zhenTuRate == 4; }},
        {"InterestLimit", "9", [&] { return run.InterestLimit == 9; }},
        {"BuyUnlock", "", [&] { return true; }},
        {"HeroerSlotLimit", "1", [&, before = 0] { return heroes.HeroCardMaxNum == before + 1; }},
        {"MagicShop", "", [&] { return run.soldierWeight == 20; }},
        {"MagicShopPlus", "", [&] { return run.soldierWeaponWeight == 1; }},
        {"Hieroglyph", "1,1", [&] { return run.Level == 2 && run.deltaPlayCount == -1; }},
        {"ChangeBossSkillCostCoin", "1,30", [&] { return shop.RefreshBossCnt == 1 && shop.RefreshBossPrice == 30; }},
        {"AddHandCardsMaxCount", "2", [&] { return run.playerCardNumber == 2; }},
    };
    std::vector<std::string> names;
    std::vector<nlohmann::json> rows;
    for (const Case& c : cases) {
        names.push_back(c.function);
        // The id is the row count before the push plus one, so case i has id i + 1, as the
        // purchase below relies on. Id 100 has no row, which makes every case a head that can be
        // bought straight after Init.
        rows.push_back(Decree(static_cast<int>(rows.size()) + 1, 1, 100, c.function, c.param));
    }
    Load(rows);
    decrees.Init();
    EXPECT_EQ(names, decrees.Effects().Names()) << "one case per effect, in registration order";
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(names.size(), Table::HandlerNames::DecreeFunctions.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], Table::HandlerNames::DecreeFunctions[i]);

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.function);
        // Without the wipe, Init would resume the previous case's purchases instead of starting a
        // new run.
        PlayerDataManager::Instance().ClearGameData();
        shop.Init();
        decrees.Init();
        // Some cases expect exactly one event, so those raised by earlier cases or by the two Init
        // calls must not be counted.
        events.clear();
        // Hieroglyph lowers the level and does nothing at level 1, so the cases start higher.
        run.Level = 3;
        run.deltaPlayCount = run.delataFoldCount = run.playerCardNumber = run.InterestLimit = 0;
        run.bagAddCount = run.soldierWeight = run.soldierWeaponWeight = 0;
        run.heroWeaponRate = run.jinNangRate = run.zhenTuRate = 1;
        run.omenBalls = run.telescope = run.addMagnification = false;
        heroes.HeroCardMaxNum = 0;
        ASSERT_TRUE(decrees.BuyZhengLing(static_cast<int32_t>(i) + 1));
        EXPECT_TRUE(c.changed());
    }
}

TEST_F(ZhengLingTest, HieroglyphNeedsTheSecondLevelAndStopsAtTheFirst)
{
    struct Case {
        int level;
        std::string param;
        int levelAfter;
        int playsAfter;
    };
    // The parameter holds levels to drop, then plays to give up. Level 3 with "1,1" ends at 2 and
    // costs one play; level 1 changes nothing, not even the plays; level 2 with "5,0" stops at 1
    // instead of going to -3; a lone "2" has no second number and has no effect. The purchase
    // itself succeeds in all four.
    const std::vector<Case> cases = {{3, "1,1", 2, -1}, {1, "1,1", 1, 0}, {2, "5,0", 1, 0}, {4, "2", 4, 0}};
    std::vector<nlohmann::json> rows;
    for (const Case& c : cases)
        rows.push_back(Decree(static_cast<int>(rows.size()) + 1, 1, 100, "Hieroglyph", c.param));
    Load(rows);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.param + " at level " + std::to_string(c.level));
        PlayerDataManager::Instance().ClearGameData();
        decrees.Init();
        run.Level = c.level;
        run.deltaPlayCount = 0;
        ASSERT_TRUE(decrees.BuyZhengLing(static_cast<int32_t>(i) + 1));
        EXPECT_EQ(run.Level, c.levelAfter);
        EXPECT_EQ(run.deltaPlayCount, c.playsAfter);
    }
}

TEST_F(ZhengLingTest, AResumeReplaysOnlyTheBossRefreshDecreeAndKeepsTheRecord)
{
    Load({Decree(1, 1, 2, "AddPlayCardMaxCount", "1"), Decree(3, 1, 4, "ChangeBossSkillCostCoin", "2,30"),
          Decree(4, 1, 0, "BuyUnlock")});
    decrees.Init();
    ASSERT_TRUE(decrees.BuyZhengLing(1));
    ASSERT_TRUE(decrees.BuyZhengLing(3));
    decrees.Dispose();
    const auto saved = PlayerDataManager::Instance().LoadFromJsonEx<ZhengLingSaveData>(PlayerDataConst::ZhengLing);
    ASSERT_TRUE(saved);
    // The first list holds the available decrees and the second the bought ones.
    EXPECT_EQ(*saved, ZhengLingSaveData({1, 3, 4}, {1, 3}));  // 2 has no row, so its chain stops

    ShopManager& shop = ShopManager::Instance();
    // A value the decree cannot have left behind, so finding 2 afterwards proves that Init ran the
    // effect again.
    shop.RefreshBossCnt = -1;
    run.deltaPlayCount = 1;  // what the run record brings back
    decrees.Init();
    // Replaying decree 1 as well would add its play a second time and give 2.
    EXPECT_EQ(run.deltaPlayCount, 1);
    EXPECT_EQ(shop.RefreshBossCnt, 2);
    EXPECT_EQ(shop.RefreshBossPrice, 30);
    EXPECT_EQ(decrees.BuyZhengLings(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Available(), (std::vector<int32_t>{1, 3, 4}));
}

TEST_F(ZhengLingTest, TheTutorialBuysItsDecreeAtEveryRunStart)
{
    Load({Decree(ZhengLingCollect::kGuideZhengLingId, 1, 32, "AddDrawCardMaxCount", "1")});
    // The source is global state: it has to be set before Init reads it and dropped afterwards so
    // that later tests do not run as a tutorial.
    GuideState::SetSource([] { return true; });
    decrees.Init();
    GuideState::SetSource(nullptr);
    EXPECT_TRUE(decrees.HadBuyZhengLing(ZhengLingCollect::kGuideZhengLingId));
    // The test never calls BuyZhengLing, so the count shows that Init applied the effect as well
    // as recording the purchase.
    EXPECT_EQ(run.delataFoldCount, 1);
}

}  // namespace
