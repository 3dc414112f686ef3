/*
 * Checks the lobby's economy screens through static helpers that turn server values into slot
 * states, text, bar lengths and row order, so no panel is built. Sign-in slots, day text and task
 * progress are functions of their arguments. The task order instead reads the shared dictionary in
 * GameConfiguredMgr, so that test fills it first and resets the singletons around itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singleton/SingletonReset.h"
#include "net/GameConfiguredMgr.h"
#include "screens/lobby/economy/OneTask.h"
#include "screens/lobby/economy/SignInAward.h"
#include "screens/lobby/economy/UISignInPanel.h"
#include "screens/lobby/economy/UITaskPanel.h"

namespace {

// The seven slots as a word: 0 signed, 1 can sign now, 2 not yet.
std::string Slots(int index, bool open)
{
    std::string states;
    // Slots count from 0 while the day to sign counts from 1: with index 3 open, slots 0 and 1 are
    // signed and slot 2 can be signed, giving "0012222".
    for (int i = 0; i < 7; ++i) states += static_cast<char>('0' + UISignInPanel::SlotState(i, index, open));
    return states;
}

TEST(EconomyScreensTest, SignInSlotsFollowTheDayToSignAndWhetherTodayIsOpen)
{
    struct Case {
        int index;
        bool open;
        const char* slots;
    };
    for (const Case& c : std::vector<Case>{{1, true, "1222222"},
                                           {3, true, "0012222"},
                                           {3, false, "0022222"},
                                           {1, false, "0000000"},  // the cycle finished: all signed
                                           {7, true, "0000001"},
                                           {7, false, "0000002"}}) {
        EXPECT_EQ(Slots(c.index, c.open), c.slots) << c.index << " " << c.open;
    }
}

TEST(EconomyScreensTest, DayNumbersAndTaskBarsReadAsThePlayerSeesThem)
{
    EXPECT_EQ(SignInAward::DayText(1), "第一天");
    EXPECT_EQ(SignInAward::DayText(7), "第七天");
    // The digits are written one by one, so 12 reads 一二 and not 十二.
    EXPECT_EQ(SignInAward::DayText(12), "第一二天");
    EXPECT_FLOAT_EQ(OneTask::Progress(3, 5), 0.6f);
    EXPECT_FLOAT_EQ(OneTask::Progress(0, 0), 1.f) << "a goal of 0 is reached";
    EXPECT_FLOAT_EQ(OneTask::Progress(9, 5), 1.f);
    EXPECT_FLOAT_EQ(OneTask::Progress(-2, 5), 0.f);
}

TEST(EconomyScreensTest, TasksShowClaimableThenInProgressThenClaimedEachInIdOrder)
{
    // The dictionary outlives a test, so rows left by one would show up in the next.
    ResetSingletonsForTests();
    auto& tasks = GameConfiguredMgr::Instance().dayTaskDic;
    tasks.clear();
    // A in progress, B claimable, C claimed, D claimable; one of a status no row shows.
    for (auto [id, status] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 7}})
        tasks[id] = DayTask{id, "task", status, {}, 1, 0};
    EXPECT_EQ(UITaskPanel::ShownOrder(), (std::vector<int>{2, 4, 1, 3}));
    // Claiming task 2 moves it from the first group to the last, where its id puts it before 3.
    tasks[2].status = 2;
    EXPECT_EQ(UITaskPanel::ShownOrder(), (std::vector<int>{4, 1, 2, 3}));
    ResetSingletonsForTests();
}

}  // namespace
