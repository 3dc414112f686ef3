/*
 * Tests the helpers that hero and boss families share: refresh counters kept in the run's map,
 * seeded star draws, the shuffle and the choice of a row per star, and a handler table looked up
 * by name. Random results are compared with fixed lists, so a change in how the generator is
 * seeded or in the number or order of its draws breaks these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTables.h"
#include "battle/run/BattleManager.h"
#include "content/families/HandlerTable.h"
#include "content/families/RefreshCounter.h"
#include "content/families/SeededDraws.h"

namespace {

class FamilyMechanismsTest : public ContentTest {};

TEST_F(FamilyMechanismsTest, CounterKeysHaveTheirFamilysShape)
{
    EXPECT_EQ(RefreshCounter::SiteKey(12, 3), "12_3");
    EXPECT_EQ(RefreshCounter::FaShuKey(5, "LingZhi"), "fs_5_LingZhi");
    EXPECT_EQ(RefreshCounter::ZhengLingKey(7, "CreateZhengLing"), "zhenling_7_CreateZhengLing");
    EXPECT_EQ(RefreshCounter::JinNangKey(2, "JiaWuQi"), "jn_2_JiaWuQi");
}

// Take returns the stored value and moves on by three at the next use, so after 0, 3 and 6 the map
// holds 6, the last value given out, and not 9.
TEST_F(FamilyMechanismsTest, ACounterYieldsZeroThenThreeMoreAtEachUseInTheRunsMap)
{
    const std::string key = RefreshCounter::SiteKey(12, 3);
    EXPECT_EQ(RefreshCounter::Take(key), 0);
    EXPECT_EQ(RefreshCounter::Take(key), 3);
    EXPECT_EQ(RefreshCounter::Take(key), 6);
    // This key is "fs_12_3", which differs from "12_3" by its prefix alone. It starts at 0 and
    // makes the second entry counted below.
    EXPECT_EQ(RefreshCounter::Take(RefreshCounter::FaShuKey(12, "3")), 0) << "keys of other families are apart";
    const OrderedMap<std::string, int32_t>& counters = *BattleManager::Instance().refreshCount;
    ASSERT_NE(counters.Find("12_3"), nullptr);
    EXPECT_EQ(*counters.Find("12_3"), 6);
    EXPECT_EQ(counters.Count(), 2u);
}

TEST_F(FamilyMechanismsTest, StarDrawsAreGoldenAndStopAfterTenFailures)
{
    // Row ids are 10000 plus the site, and the text lists star:weight pairs. Star 0 stands for a
    // failed draw, which adds nothing to the result.
    ContentTables::Load(
        {{"tblevelhero",
          {ContentTables::LevelHeroRow(10012, "1:50|3:30|5:20"), ContentTables::LevelHeroRow(10001, "0:50|4:50")}}});
    // Run seed 0: the generator's seed is site × 100 + round × 10 + refresh.
    EXPECT_EQ(SeededDraws::DrawStars<Table::TbLevelHero>(5, 12, 3, 0), (std::vector<int32_t>{1, 1, 1, 3, 1}));
    // Site 12, round 3 and refresh 3 give seed 1233, where the line above used 1230.
    EXPECT_EQ(SeededDraws::DrawStars<Table::TbLevelHero>(5, 12, 3, 3), (std::vector<int32_t>{1, 1, 5, 5, 3}));
    EXPECT_EQ(SeededDraws::DrawStars<Table::TbLevelHero>(3, 1, 3, 0), (std::vector<int32_t>{4, 4, 4}));
    // Failures can end a draw early, so a result may hold fewer than three stars, but a 0 must not
    // appear in it.
    for (int32_t refresh = 0; refresh < 30; ++refresh) {
        const auto stars = SeededDraws::DrawStars<Table::TbLevelHero>(3, 1, 3, refresh);
        ASSERT_TRUE(stars);
        EXPECT_LE(stars->size(), 3u);
        for (int32_t star : *stars) EXPECT_EQ(star, 4);
    }
    EXPECT_FALSE(SeededDraws::DrawStars<Table::TbLevelHero>(3, 2, 3, 0)) << "no row 10002";
    EXPECT_TRUE(log.Contains("TbLevelHero"));
}

// The row exists and offers failure alone, so the result is an empty list. That differs from a
// missing row, which gives no value at all.
TEST_F(FamilyMechanismsTest, ADrawOfOnlyFailuresEndsAfterTheTenth)
{
    ContentTables::Load({{"tblevelhero", {ContentTables::LevelHeroRow(10001, "0:100")}}});
    EXPECT_EQ(SeededDraws::DrawStars<Table::TbLevelHero>(3, 1, 3, 0), (std::vector<int32_t>{}));
}

TEST_F(FamilyMechanismsTest, InsertionShuffleIsGoldenAndKeepsEveryItem)
{
    // Each item goes in at its drawn place: 1, then 2 1, then 2 3 1, then 2 4 3 1, and last 5 at
    // place 4, the end.
    engine::Random random(42);
    // Seed 42 draws the places 0, 0, 1, 1, 4.
    EXPECT_EQ(SeededDraws::InsertionShuffle(std::vector<int>{1, 2, 3, 4, 5}, random),
              (std::vector<int>{2, 4, 3, 1, 5}));
    engine::Random empty(7);
    EXPECT_TRUE(SeededDraws::InsertionShuffle(std::vector<int>{}, empty).empty());
}

TEST_F(FamilyMechanismsTest, PickPerStarTakesTheFirstRowOfTheStarThatPassesTheExclusions)
{
    struct Row {
        int id;
        int star;
    };
    const std::vector<Row> rows = {{1, 3}, {2, 1}, {3, 3}, {4, 2}, {5, 3}};
    // These pointers refer into rows, which must stay alive and unchanged while they are used.
    std::vector<const Row*> shuffled;
    for (const Row& row : rows) shuffled.push_back(&row);
    auto star = [](const Row& row) { return row.star; };
    // The filter sees the rows picked so far and returns true to accept a row, so it can refuse
    // both repeats and a fixed id.
    auto notTwice = [](const Row& row, const std::vector<const Row*>& picked) {
        for (const Row* p : picked)
            if (p->id == row.id) return false;
        return row.id != 5;
    };
    // The stars 3, 1, 3 pick rows 1, 2, 3. The next 3 and the 4 find nothing and are skipped
    // without ending the search, so the final 2 still picks row 4.
    std::vector<int> ids;
    for (const Row* row : SeededDraws::PickPerStar<Row>({3, 1, 3, 3, 4, 2}, shuffled, star, notTwice))
        ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4})) << "the third 3 finds only the excluded row, 4 none";
}

TEST_F(FamilyMechanismsTest, HandlerTableKeepsRegistrationOrderAndFindsByName)
{
    HandlerTable<int> table;
    table.Add("b", 1);
    table.Add("a", 2);
    // Adding a name again replaces its value, here 1 by 3, but keeps its first place in the order.
    table.Add("b", 3);
    EXPECT_EQ(table.Names(), (std::vector<std::string>{"b", "a"}));
    ASSERT_NE(table.Find("b"), nullptr);
    EXPECT_EQ(*table.Find("b"), 3);
    EXPECT_EQ(table.Find(""), nullptr);
    EXPECT_EQ(table.Find("c"), nullptr);
}

}  // namespace
