/*
 * Checks how a rewards text of type:count entries is turned into a list, and that a reward is
 * written back as JSON.
 */
#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "net/RewardsCodec.h"

namespace {

TEST(RewardsCodecTest, EntriesBecomeRewardsInOrder)
{
    EXPECT_EQ(ClassExtend::CommonStringToRewardsList("1:500,2:-3,10001:1"),
              (std::vector<RewardsInfo>{{1, 500}, {2, -3}, {10001, 1}}));
    EXPECT_TRUE(ClassExtend::CommonStringToRewardsList("").empty());
    EXPECT_EQ(engine::ToJson(RewardsInfo(2, 30)), R"({"type":2,"count":30})");
}

TEST(RewardsCodecTest, DamagedEntriesAreSkippedWithALogLine)
{
    LogCapture log;
    // "3" has no count and "x:1" no numeric type, so two entries drop out while their neighbours
    // keep their order.
    EXPECT_EQ(ClassExtend::CommonStringToRewardsList("1:5,3,x:1,4:9"), (std::vector<RewardsInfo>{{1, 5}, {4, 9}}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);  // one line for the text, with the count
}

}  // namespace
