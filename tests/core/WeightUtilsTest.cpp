/*
 * Checks weighted drawing from texts of the form id:weight, with pairs separated by a bar. Each
 * attempt takes one value from a seeded generator and finds the id whose stretch of the summed
 * weights contains it, so a seed and a text fix the whole list. Attempts that yield no usable id
 * count as failures, and ten of them end the draw. LogCapture gathers the lines that the draws
 * write.
 */
#include <gtest/gtest.h>

#include "core/helpers/WeightUtils.h"
#include "engine/Random.h"
#include "engine/testing/LogCapture.h"

namespace {

TEST(WeightUtilsTest, SameSeedAndTextGiveTheSameList)
{
    LogCapture log;
    const char* text = "1:10|2:30|3:60";
    auto first = WeightUtils::DrawWeightIds(text, 8, 42007);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(WeightUtils::DrawWeightIds(text, 8, 42007), first);
    EXPECT_NE(WeightUtils::DrawWeightIds(text, 8, 42008), first);
    EXPECT_TRUE(log.Contains("获取权重数据 seed:42007"));
    EXPECT_TRUE(log.Contains("<color=#00FF00>"));
}

TEST(WeightUtilsTest, DrawFollowsTheGeneratorOneValuePerAttempt)
{
    // Seed 42 gives Range(0, 100) draws 76, 41, 44, 26: with ids over [0,50) and [50,100) that is 2, 1, 1, 1.
    LogCapture log;
    EXPECT_EQ(WeightUtils::DrawWeightIds("1:50|2:50", 4, 42), (std::vector<int32_t>{2, 1, 1, 1}));
    // A miss still uses its value: id 0 covers [0,50), so 76 gives 2, 41 and 44 and 26 fail, and the next
    // values go on from the fifth of the sequence.
    engine::Random reference(42);
    std::vector<int32_t> expected;
    int failures = 0;
    // Replays the draw by hand on the same seed; the limit of ten keeps the loop finite, like the
    // one under test.
    while (expected.size() < 2 && failures < 10) {
        int32_t r = reference.Range(0, 100);
        if (r >= 50)
            expected.push_back(2);
        else
            ++failures;
    }
    EXPECT_EQ(WeightUtils::DrawWeightIds("0:50|2:50", 2, 42), expected);
}

TEST(WeightUtilsTest, WeightZeroCoversNothing)
{
    LogCapture log;
    // Id 7 would cover [0,0) and id 9 covers [0,5), so the value 0 must already give 9.
    for (int seed : {1, 2, 3, 99}) {
        for (int32_t id : WeightUtils::DrawWeightIds("7:0|9:5", 6, seed)) EXPECT_EQ(id, 9);
    }
}

TEST(WeightUtilsTest, TotalOfZeroEndsAfterTenFailuresWithRedLines)
{
    LogCapture log;
    // With a total of 0 no value can fall inside a stretch, so the failure limit alone ends the
    // loop.
    EXPECT_TRUE(WeightUtils::DrawWeightIds("4:0|5:0", 3, 7).empty());
    int red = 0;
    for (const LogLine& line : log.lines)
        red += line.message.find("获取数据 补全 weightStr:4:0|5:0 weight:0") != std::string::npos;
    EXPECT_EQ(red, 10);
}

TEST(WeightUtilsTest, EmptyRangeGivesItsLowerBoundAndStillUsesAValue)
{
    engine::Random a(42), b(42);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(9, 3), 9);
    // Two values are discarded to match the two Range calls; the generators agree afterwards only
    // if each call used exactly one.
    b.NextUInt();
    b.NextUInt();
    EXPECT_EQ(a.NextUInt(), b.NextUInt());
}

TEST(WeightUtilsTest, MalformedPairsAreSkipped)
{
    LogCapture log;
    // The first pair has no numeric id and the second no weight, which leaves id 3 with the whole
    // range.
    auto ids = WeightUtils::DrawWeightIds("x:5|8|3:5", 3, 11);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 3, 3}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);  // one line for the text, with the count
}

TEST(WeightUtilsTest, SeedComesFromTheInstalledSource)
{
    LogCapture log;
    WeightUtils::SetSeedSource(
        [](int32_t round, int32_t site, int32_t refresh) { return 5000 + round * 10 + site * 100 + refresh; });
    // The source computes 5000 + 2 * 10 + 3 * 100 + 1 = 5321, the seed used directly below.
    auto viaSource = WeightUtils::getWeightIds("1:1|2:1|3:1", 5, 2, 3, 1);
    // The source is static state, so it is taken out before other tests draw.
    WeightUtils::SetSeedSource(nullptr);
    EXPECT_EQ(viaSource, WeightUtils::DrawWeightIds("1:1|2:1|3:1", 5, 5321));
    EXPECT_TRUE(log.Contains("seed:5321"));
}

}  // namespace
