/*
 * Drives the timer list by hand, mostly through Tick with a frame length in seconds, while rates
 * are given in milliseconds. The tests cover when a timer fires, how leftover time carries over,
 * and what happens when callbacks add or remove timers during a tick. A removed timer stops being
 * active at once but leaves the list in a later Tick, which is why IsActive and Count are checked
 * at different moments. Each test begins with a fresh Timer from the singleton reset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/SingletonReset.h"
#include "core/timer/Timer.h"
#include "engine/Clock.h"
#include "engine/Time.h"

namespace {

// Stand-in for an engine handle: true while the owner lives.
struct FakeOwner {
    // Shared, so a copy of the owner also sees it go when the test clears the flag.
    std::shared_ptr<bool> alive;
    explicit operator bool() const { return *alive; }
};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        timer = &Timer::Instance();
    }
    Timer* timer = nullptr;
};

TEST_F(TimerTest, IdsCountFromOne)
{
    EXPECT_EQ(timer->AddOnce(100, [] {}), 1);
    EXPECT_EQ(timer->AddLoop(100, [] {}), 2);
    timer->RemoveTimer(1);
    // An empty frame lets the queued removal take effect; the next id is still 3, so a freed id is
    // not handed out again.
    timer->Tick(0.0);
    EXPECT_EQ(timer->AddOnce(100, [] {}), 3);
}

TEST_F(TimerTest, OnceWithRateZeroFiresBeforeItReturns)
{
    int fired = 0;
    int seenInside = 0;
    int id = timer->AddOnce(0, [&] { seenInside = ++fired; });
    // Checked before any Tick, so the callback must have run inside AddOnce.
    EXPECT_EQ(seenInside, 1);
    EXPECT_FALSE(timer->IsActive(id));
    for (int i = 0; i < 3; ++i) timer->Tick(0.016);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, LoopWithRateZeroFiresAtOnceAndEveryFrame)
{
    int fired = 0;
    timer->AddLoop(0, [&] { ++fired; });
    EXPECT_EQ(fired, 1);
    for (int i = 0; i < 3; ++i) timer->Tick(0.016);
    // One firing inside AddLoop plus one for each of the three frames.
    EXPECT_EQ(fired, 4);
}

TEST_F(TimerTest, AtMostOneFiringPerFrameAndTheSurplusCarriesOver)
{
    int fired = 0;
    timer->AddLoop(100, [&] { ++fired; });
    // 250 ms covers the 100 ms rate twice, yet it fires once and keeps 150 ms. The next frame
    // makes that 400 ms, fires once and keeps 300.
    timer->Tick(0.25);
    EXPECT_EQ(fired, 1);
    timer->Tick(0.25);
    EXPECT_EQ(fired, 2);
    // 300 ms carried over after two frames: three frames of nothing still fire once each.
    timer->Tick(0.0);
    timer->Tick(0.0);
    timer->Tick(0.0);
    EXPECT_EQ(fired, 5);
    // The surplus is now used up, so a frame of no length brings nothing.
    timer->Tick(0.0);
    EXPECT_EQ(fired, 5);
}

TEST_F(TimerTest, FrameTimeIsCountedInWholeMicroseconds)
{
    int fired = 0;
    timer->AddOnce(50, [&] { ++fired; });
    // Three frames of 16,666.6 us make 49,998 us, two short of 50 ms; the fourth frame fires.
    for (int i = 0; i < 3; ++i) timer->Tick(0.0166666);
    EXPECT_EQ(fired, 0);
    // 49,998 + 2 = 50,000 us: reaching the rate exactly is enough to fire.
    timer->Tick(0.000002);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, UpdateCountsTheFixedClocksFramesInWholeMicroseconds)
{
    // Frame numbers must restart here, because the callback records FrameCount and the test
    // expects an absolute 4.
    engine::Time::Reset();
    engine::Time::SetClock(std::make_shared<engine::TestClock>(1.0 / 60.0));
    std::vector<int64_t> firedAt;
    timer->AddOnce(50, [&] { firedAt.push_back(engine::Time::FrameCount()); });
    for (int frame = 0; frame < 6; ++frame) {
        engine::Time::BeginFrame();
        timer->Update();
    }
    engine::Time::SetClock(nullptr);
    // Frames of 16,666 us: three make 49,998 us, so the 50 ms timer fires in the fourth.
    EXPECT_EQ(firedAt, (std::vector<int64_t>{4}));
}

TEST_F(TimerTest, LoopTimesFiresExactlyThatOftenAndIsQueuedAfterTheLast)
{
    std::vector<bool> activeWhenFired;
    int id = -1;
    // The callback reads id by reference, since its value is known only after AddLoopTimes
    // returns; with a rate of 10 it first fires in a Tick, when id is set. On the third firing the
    // timer is already queued for removal, so IsActive gives false inside its own callback.
    id = timer->AddLoopTimes(10, 3, [&] { activeWhenFired.push_back(timer->IsActive(id)); });
    for (int i = 0; i < 6; ++i) timer->Tick(0.010);
    EXPECT_EQ(activeWhenFired, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(timer->Count(), 0);
}

TEST_F(TimerTest, TimerRemovedByAnEarlierCallbackOfTheSameTickDoesNotFire)
{
    std::vector<std::string> fired;
    int second = -1;
    timer->AddLoop(10, [&] {
        fired.push_back("first");
        // Both timers are due in the same tick. The walk reaches this one first, so the second
        // must be skipped although it is still in the list.
        timer->RemoveTimer(second);
    });
    second = timer->AddLoop(10, [&] { fired.push_back("second"); });
    timer->Tick(0.010);
    timer->Tick(0.010);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(timer->Count(), 1);
}

TEST_F(TimerTest, TimerAddedDuringATickFirstRunsNextFrame)
{
    int inner = 0;
    // The outer callback adds to the list while Tick is walking it; the new timer must not be
    // visited in that same walk, or inner would reach 2 a frame early.
    timer->AddOnce(10, [&] { timer->AddLoop(0, [&] { ++inner; }); });
    timer->Tick(0.010);
    EXPECT_EQ(inner, 1);  // rate 0 fires inside its own AddLoop
    timer->Tick(0.010);
    EXPECT_EQ(inner, 2);
}

TEST_F(TimerTest, TimerOfAGoneOwnerFiresNoMoreAndIsRemoved)
{
    FakeOwner owner{std::make_shared<bool>(true)};
    int fired = 0;
    timer->AddLoop(
        10, [&] { ++fired; }, owner);
    timer->Tick(0.010);
    *owner.alive = false;
    // The timer is due here, but its owner is gone, so it is dropped instead of fired.
    timer->Tick(0.010);
    timer->Tick(0.010);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer->Count(), 0);
}

TEST_F(TimerTest, RemoveIgnoresMinusOneAndQueuesAnIdOnce)
{
    int fired = 0;
    int id = timer->AddLoop(10, [&] { ++fired; });
    timer->RemoveTimer(-1);
    timer->Tick(0.010);
    EXPECT_EQ(fired, 1);
    timer->RemoveTimer(id);
    // A repeated id and an unknown one must neither disturb the list nor remove anything else.
    timer->RemoveTimer(id);
    timer->RemoveTimer(999);
    EXPECT_FALSE(timer->IsActive(id));
    timer->Tick(0.010);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer->Count(), 0);
}

// Closing a busy screen removes its timers all at once; the next frame must not stall on a scan of
// the list per removed timer. Timed against adding the same timers, so load and sanitizers slow both
// alike; a scan per removal costs thousands of times more than an addition.
TEST_F(TimerTest, ManyRemovalsCostTheNextFrameOneWalk)
{
    constexpr int count = 100000;
    std::vector<int> ids;
    int fired = 0;
    const auto adding = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) ids.push_back(timer->AddLoop(10, [&] { ++fired; }));
    const std::chrono::duration<double> added = std::chrono::steady_clock::now() - adding;
    const auto start = std::chrono::steady_clock::now();
    // Even positions go first and odd ones after, so the removals do not arrive in list order.
    for (std::size_t i = 0; i < ids.size(); i += 2) timer->RemoveTimer(ids[i]);
    for (std::size_t i = 1; i < ids.size(); i += 2) timer->RemoveTimer(ids[i]);
    EXPECT_FALSE(timer->IsActive(ids.back()));
    timer->Tick(0.010);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The half second is slack for very fast additions: if adding took 0.02 s, the limit would be
    // 0.9 s.
    EXPECT_LT(took.count(), 20 * added.count() + 0.5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer->Count(), 0);
}

TEST_F(TimerTest, ParamAndTickForms)
{
    std::vector<int> infos;
    std::vector<uint32_t> elapsed;
    timer->AddOnce(
        10, [&](const std::any& info) { infos.push_back(std::any_cast<int>(info)); }, 42);
    timer->AddTick([&](uint32_t ms) { elapsed.push_back(ms); });
    timer->Tick(0.0125);
    // 12.5 ms passes the 10 ms rate, and the value 42 arrives wrapped in std::any.
    EXPECT_EQ(infos, (std::vector<int>{42}));
    // The tick form receives whole milliseconds, so 12.5 becomes 12.
    EXPECT_EQ(elapsed, (std::vector<uint32_t>{12}));
}

TEST_F(TimerTest, NegativeTicksAreStoredAsUntilRemoved)
{
    int fired = 0;
    timer->AddTimer(10, -4, [&] { ++fired; });
    for (int i = 0; i < 6; ++i) timer->Tick(0.010);
    EXPECT_EQ(fired, 6);
}

TEST_F(TimerTest, BadFrameTimesCountAsNothing)
{
    int fired = 0;
    timer->AddOnce(10, [&] { ++fired; });
    timer->Tick(-1.0);
    // NaN fails every ordinary comparison, so a plain check for negative values would let it
    // through.
    timer->Tick(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(fired, 0);
    // 1e12 s is 1e18 us, which still fits in 64 bits but far exceeds 32; the timer also has to
    // have survived the two bad frames.
    timer->Tick(1e12);
    EXPECT_EQ(fired, 1);
}

}  // namespace
