/*
 * Checks the text form of two run maps, hand type levels and suit counts: commas separate entries,
 * colons separate the fields, and insertion order survives both directions.
 */
#include <gtest/gtest.h>

#include "battle/run/RunStateCodec.h"
#include "engine/testing/LogCapture.h"

namespace {

TEST(RunStateCodecTest, HandTypeLevelsInInsertionOrder)
{
    OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> levels;
    levels.Set(static_cast<PlayCardTypeEnum>(1), {2, 3});
    levels.Set(static_cast<PlayCardTypeEnum>(5), {0, 1});
    EXPECT_EQ(ClassExtend::PlayCardTypeDicToString(levels), "1:2:3,5:0:1");
    EXPECT_EQ(ClassExtend::StringToPlayCardTypeDic("1:2:3,5:0:1"), levels);

    OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> reversed;
    reversed.Set(static_cast<PlayCardTypeEnum>(12), {1, 1});
    reversed.Set(static_cast<PlayCardTypeEnum>(3), {4, 2});
    // Key 12 stays ahead of key 3, so neither direction may sort by key.
    EXPECT_EQ(ClassExtend::PlayCardTypeDicToString(ClassExtend::StringToPlayCardTypeDic("12:1:1,3:4:2")),
              "12:1:1,3:4:2");
    EXPECT_EQ(ClassExtend::PlayCardTypeDicToString({}), "");
}

TEST(RunStateCodecTest, SuitCountsRoundTrip)
{
    OrderedMap<CardTypeEnum, int32_t> counts;
    counts.Set(CardTypeEnum::Dun, 4);
    // A zero count is still written, as 1:0, and does not vanish.
    counts.Set(CardTypeEnum::Jian, 0);
    EXPECT_EQ(ClassExtend::CardTypeDicToString(counts), "3:4,1:0");
    EXPECT_EQ(ClassExtend::StringToCardTypeDic("3:4,1:0"), counts);
    EXPECT_TRUE(ClassExtend::StringToCardTypeDic("").Empty());
}

TEST(RunStateCodecTest, ShortOrDamagedEntriesAreSkippedWithALogLine)
{
    LogCapture log;
    // The first entry lacks a field and the third has no numeric key, so both are dropped. The
    // last has a field too many, which is ignored while the entry stays.
    auto levels = ClassExtend::StringToPlayCardTypeDic("1:2,4:1:1,x:1:1,6:1:1:9");
    EXPECT_EQ(ClassExtend::PlayCardTypeDicToString(levels), "4:1:1,6:1:1");
    auto counts = ClassExtend::StringToCardTypeDic("2,3:x,4:7");
    EXPECT_EQ(ClassExtend::CardTypeDicToString(counts), "4:7");
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);  // one line per damaged text
}

}  // namespace
