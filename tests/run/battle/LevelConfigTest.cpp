/*
 * Checks the level tables and the lookups built on them: chips and multiplier of a hand type at a
 * level, the boss, tribute and win-score grids, small index lookups, and the level rows read from
 * JSON tables. The first tests use the tables the fixture provides, while the last one calls
 * Restart with its own boss and tribute rows before it queries LevelCollect. The level of a hand
 * type comes from BattleManager, so raising it there changes what LevelConfig returns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BattleTables.h"
#include "battle/levels/LevelCollect.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"

namespace {
using engine::BigInteger;

class LevelConfigTest : public BattleTest {};

TEST_F(LevelConfigTest, BaseChipsAndMultiplierOfEachHandTypeAtALevel)
{
    struct Case {
        PlayCardTypeEnum type;
        int32_t level, chips, rate;
    };
    // Each level adds a fixed step to the level 1 values: high card goes from 5 chips and 1 to 15
    // and 2. For the last row the multiplier is 12 + 3 × 99999999 = 300000009, which still fits,
    // while the chips would pass the int32 limit and stop at 2147483647.
    for (const Case& c : {Case{PlayCardTypeEnum::GaoZhang, 1, 5, 1}, Case{PlayCardTypeEnum::GaoZhang, 2, 15, 2},
                          Case{PlayCardTypeEnum::YiDui, 1, 10, 2}, Case{PlayCardTypeEnum::TongHuaShun, 3, 190, 16},
                          Case{PlayCardTypeEnum::TongHuaWuTiao, 1, 200, 12}, Case{PlayCardTypeEnum::SiTiao, 4, 150, 16},
                          Case{PlayCardTypeEnum::Null, 5, 0, 0}, Case{PlayCardTypeEnum::Count, 1, 0, 0},
                          // Far past any run: saturated, not wrapped.
                          Case{PlayCardTypeEnum::TongHuaWuTiao, 100000000, 2147483647, 300000009}}) {
        // Packs both keys into one number for the failure message, so type 5 at level 2 reads
        // 5002.
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.level);
        EXPECT_EQ(LevelConfig::CardTypeLevelScore(c.type, c.level), c.chips);
        EXPECT_EQ(LevelConfig::CardTypeLevelRate(c.type, c.level), c.rate);
    }
}

TEST_F(LevelConfigTest, TheRunsLevelOfAHandTypeIsReadWithoutAddingAnEntry)
{
    BattleManager& run = BattleManager::Instance();
    // A type without an entry counts as level 1. The read must not create that entry, which the
    // count of 0 below verifies.
    EXPECT_EQ(LevelConfig::CardTypeScore(PlayCardTypeEnum::GaoZhang), 5);
    EXPECT_EQ(LevelConfig::CardTypeRate(PlayCardTypeEnum::GaoZhang), 1);
    EXPECT_EQ(run.DicPlayCardTypeInfo.Count(), 0u);
    // The first insertion takes the type from the implied level 1 to level 2, hence 15 chips and
    // multiplier 2.
    run.InsertPlayCardTypeLevel(PlayCardTypeEnum::GaoZhang);
    EXPECT_EQ(LevelConfig::CardTypeScore(PlayCardTypeEnum::GaoZhang), 15);
    EXPECT_EQ(LevelConfig::CardTypeRate(PlayCardTypeEnum::GaoZhang), 2);
}

TEST_F(LevelConfigTest, GridsWinScoresAndSmallLookups)
{
    const auto& scores = LevelConfig::LevelWinScoreArr();
    ASSERT_EQ(scores.size(), 26u);
    EXPECT_EQ(scores[0], BigInteger(300));
    EXPECT_EQ(scores[19].ToString(), "10000000000000000");
    // 5 × 10^19 exceeds even an unsigned 64-bit integer, so the scores are BigInteger and this one
    // is compared as text.
    EXPECT_EQ(scores[24].ToString(), "50000000000000000000");
    // The last entry is lower than the one before it, so code must not assume that the list keeps
    // rising.
    EXPECT_LT(scores[25], scores[24]);
    EXPECT_EQ(LevelConfig::bossArr[0], (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(LevelConfig::bossArr[24], (std::array<int32_t, 3>{1, 2, 27}));
    EXPECT_EQ(LevelConfig::bossArr[25], (std::array<int32_t, 3>{1, 2, 4}));
    EXPECT_EQ(LevelConfig::gongPinArr[8], (std::array<int32_t, 3>{17, 18, 0}));
    EXPECT_EQ(LevelConfig::gongPinArr[9], (std::array<int32_t, 3>{1, 19, 0}));
    EXPECT_EQ(LevelConfig::gongPinArr[12], (std::array<int32_t, 3>{23, 24, 0}));
    EXPECT_EQ(LevelConfig::gongPinArr[27], (std::array<int32_t, 3>{1, 2, 0}));
    EXPECT_EQ(LevelConfig::BossId(27, 1), 0) << "outside the grid";
    EXPECT_EQ(LevelConfig::WinScore(0), BigInteger(0));

    // Index 0 is the strongest type and higher indexes give weaker ones; -1 falls back to high
    // card instead of failing.
    EXPECT_EQ(LevelConfig::GetPlayCardType(0), PlayCardTypeEnum::TongHuaWuTiao);
    EXPECT_EQ(LevelConfig::GetPlayCardType(9), PlayCardTypeEnum::LiangDui);
    EXPECT_EQ(LevelConfig::GetPlayCardType(10), PlayCardTypeEnum::YiDui);
    EXPECT_EQ(LevelConfig::GetPlayCardType(12), PlayCardTypeEnum::GaoZhang);
    EXPECT_EQ(LevelConfig::GetPlayCardType(-1), PlayCardTypeEnum::GaoZhang);
    EXPECT_EQ(LevelConfig::GetCurrentRoundGold(1), 3);
    EXPECT_EQ(LevelConfig::GetCurrentRoundGold(2), 4);
    EXPECT_EQ(LevelConfig::GetCurrentRoundGold(0), 5);
    EXPECT_EQ(LevelConfig::GetZhanlingName(PlayCardTypeEnum::GaoZhang), "DanBing");
    EXPECT_EQ(LevelConfig::GetZhanlingName(PlayCardTypeEnum::TongHuaWuTiao), "HuangJinWuRen");
    EXPECT_EQ(LevelConfig::GetZhanlingName(PlayCardTypeEnum::Null), "");
}

TEST_F(LevelConfigTest, LevelRowLookupsRefillTheirListEachCall)
{
    nlohmann::json bosses = nlohmann::json::array();
    nlohmann::json tributes = nlohmann::json::array();
    for (int id = 1; id <= 6; ++id) {
        bosses.push_back({{"id", id}, {"level", id <= 4 ? 1 : 2}, {"big_round", id}, {"weight", "1:100"}});
        // Odd ids land on level 2 and even ids on level 1, three rows each, whereas the boss rows
        // split four to two.
        tributes.push_back({{"id", id}, {"level", id % 2 + 1}, {"round", id}, {"weight", "1:100"}});
    }
    Restart(BattleTables::StandardCards(), {{"tblevelboss", bosses.dump()}, {"tblevelgongpin", tributes.dump()}});
    EXPECT_EQ(LevelCollect::GetLevelList().size(), 6u);
    EXPECT_EQ(LevelCollect::GetLevelListByLevel(1).size(), 4u);
    const auto& second = LevelCollect::GetLevelListByLevel(2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->Id, 5);
    // A list that kept its earlier rows would now hold four, with ids 5 and 6 twice.
    EXPECT_EQ(LevelCollect::GetLevelListByLevel(2).size(), 2u) << "the same rows once each";
    EXPECT_EQ(LevelCollect::GetLevelGongPinListByLevel(2).size(), 3u);
    EXPECT_TRUE(LevelCollect::GetLevelGongPinListByLevel(9).empty());
    EXPECT_EQ(LevelCollect::GetLevelBoss(3)->BigRound, 3);
    // An unknown id gives null and an error line, so callers have to check the pointer before
    // using it.
    EXPECT_EQ(LevelCollect::GetLevelBoss(40), nullptr);
    EXPECT_TRUE(log.Contains("传入bossId不对，ID：40"));
}
}  // namespace
