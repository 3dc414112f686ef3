/*
 * Exercises a tree of red-dot counts in which leaves hold numbers and each ancestor shows the sum
 * of the leaves below it. Every test starts from a reset singleton on which Init has built the
 * tree, changes counts through SetRedCount or AddRedCount, and mostly compares a snapshot of all
 * eight nodes at once. A snapshot also catches a change that lands on the wrong branch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/reddot/RedNodeMgr.h"
#include "core/singleton/SingletonReset.h"
#include "engine/testing/LogCapture.h"

namespace {

class RedNodeMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        dots = &RedNodeMgr::Instance();
        dots->Init();
    }
    void TearDown() override { ResetSingletonsForTests(); }

    std::vector<int> Counts() const
    {
        std::vector<int> counts;
        // Relies on the enum values running from 0 to 7 without gaps, in the order the expected
        // lists use.
        for (int node = 0; node <= 7; ++node) counts.push_back(dots->GetRedCount(static_cast<RedNodeEnum>(node)));
        return counts;
    }

    RedNodeMgr* dots = nullptr;
};

// Counts by node number: Null, Main, Task, Book, Book_Hero, Sign, Mail, LuckyDraw.
TEST_F(RedNodeMgrTest, ALeafChangeReachesEveryAncestor)
{
    dots->SetRedCount(RedNodeEnum::Main_Book_Hero, 3);
    // Setting replaces the 3 instead of adding to it, so Book and Main must drop to 1 as well, not
    // stay at 3 or reach 4.
    dots->SetRedCount(RedNodeEnum::Main_Book_Hero, 1);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 1, 0, 1, 1, 0, 0, 0}));

    dots->AddRedCount(RedNodeEnum::Main_Task, 2);
    dots->SetRedCount(RedNodeEnum::Main_Sign, 1);
    dots->AddRedCount(RedNodeEnum::Main_LuckyDraw, 1);
    dots->AddRedCount(RedNodeEnum::Main_Mail, 4);
    // Main is 2 + 1 + 1 + 4 + 1 = 9, where the Book branch counts once through its leaf.
    EXPECT_EQ(Counts(), (std::vector<int>{0, 9, 2, 1, 1, 1, 4, 1}));
}

TEST_F(RedNodeMgrTest, CountsNeverGoBelowZero)
{
    dots->AddRedCount(RedNodeEnum::Main_Task, -1);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));

    dots->SetRedCount(RedNodeEnum::Main_Task, 2);
    dots->SetRedCount(RedNodeEnum::Main_Sign, 1);
    // Only the 2 that Task really held may leave Main: 3 becomes 1, not 3 - 5.
    dots->AddRedCount(RedNodeEnum::Main_Task, -5);
    EXPECT_EQ(dots->GetRedCount(RedNodeEnum::Main_Task), 0);
    EXPECT_EQ(dots->GetRedCount(RedNodeEnum::Main), 1);

    dots->SetRedCount(RedNodeEnum::Main_Book_Hero, -3);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 1, 0, 0, 0, 1, 0, 0}));
}

TEST_F(RedNodeMgrTest, InnerAndUnknownNodesAreRefused)
{
    LogCapture log;
    dots->SetRedCount(RedNodeEnum::Main_Book, 2);
    dots->AddRedCount(RedNodeEnum::Main, 1);
    // Null is refused as not found, a different message from that of nodes with children.
    dots->SetRedCount(RedNodeEnum::Null, 1);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_TRUE(log.Contains("有子节点的红点，不能直接修改红点数：Main_Book"));
    EXPECT_TRUE(log.Contains("有子节点的红点，不能直接修改红点数：Main"));
    EXPECT_TRUE(log.Contains("没找到要添加的红点：Null"));
}

TEST_F(RedNodeMgrTest, AddingAKnownNodeIsRefused)
{
    LogCapture log;
    dots->AddRedNode(RedNodeEnum::Main_Task, RedNodeEnum::Main_Book);
    EXPECT_TRUE(log.Contains("添加的红点已存在：Main_Task"));
    // Task still hangs directly under Main after the refused call, so its count bypasses Book.
    dots->SetRedCount(RedNodeEnum::Main_Task, 1);
    EXPECT_EQ(dots->GetRedCount(RedNodeEnum::Main_Book), 0);
    EXPECT_EQ(dots->GetRedCount(RedNodeEnum::Main), 1);
}

TEST_F(RedNodeMgrTest, InitAgainRebuildsWithZeroCounts)
{
    dots->SetRedCount(RedNodeEnum::Main_Task, 4);
    // Capturing starts after the count is set, so only lines from the second Init are examined.
    LogCapture log;
    dots->Init();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_TRUE(log.Contains("红点系统初始化"));
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    dots->SetRedCount(RedNodeEnum::Main_Book_Hero, 2);
    EXPECT_EQ(dots->GetRedCount(RedNodeEnum::Main), 2);
}

}  // namespace
