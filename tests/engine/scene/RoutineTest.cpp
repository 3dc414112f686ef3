/*
 * Checks when routines start, wait, resume and end, and that their local objects are destroyed
 * exactly when they should be. The routines below write to one event list, often with the frame
 * number, and the tests compare it after running a set number of frames. Starting a routine runs
 * it at once up to its first wait; after that the scene's scheduler resumes it during frames.
 * Stopping it, or losing its host, destroys the suspended coroutine together with its locals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/Async.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;
// Shared by all routines and guards here; the fixture clears it before each test.
Events events;

// Adds the current frame number: "t0" in frame 1 becomes "t0@1".
std::string Stamp(const std::string& what)
{
    return what + "@" + std::to_string(Time::FrameCount());
}

// As a local of a routine it lives in the coroutine frame, so its entry marks the moment that
// frame is destroyed, whether the routine ended or was stopped.
struct Cleanup {
    std::string tag;
    ~Cleanup() { events.push_back(tag + " cleanup"); }
};

class Host : public Component {};

// With n steps it waits n times and so ends n frames after its start. The end entry comes before
// the cleanup entry; a stopped routine leaves just the cleanup.
Routine Ticker(std::string tag, int steps)
{
    Cleanup guard{tag};
    for (int i = 0; i < steps; ++i) {
        events.push_back(Stamp(tag + std::to_string(i)));
        co_await NextFrame();
    }
    events.push_back(Stamp(tag + " end"));
}

Routine Sleeper(std::string tag, double seconds)
{
    events.push_back(Stamp(tag + " sleeps"));
    co_await WaitSeconds(seconds);
    events.push_back(Stamp(tag + " wakes"));
}

Routine Inner(std::string tag)
{
    Cleanup guard{tag};
    events.push_back(Stamp(tag + " begins"));
    co_await NextFrame();
    events.push_back(Stamp(tag + " ends"));
}

Routine Outer()
{
    events.push_back(Stamp("outer begins"));
    // Awaiting a routine runs it as part of this one; it has no host or name of its own.
    co_await Inner("inner");
    events.push_back(Stamp("outer after inner"));
    co_await Inner("second");
    events.push_back(Stamp("outer ends"));
}

Routine Instant()
{
    events.push_back("instant");
    // Makes the function a coroutine although it has nothing to wait for.
    co_return;
}

Routine AwaitsInstant()
{
    co_await Instant();
    events.push_back(Stamp("after instant"));
    co_await NextFrame();
}

Routine Spawner(Handle<Host> host)
{
    events.push_back(Stamp("spawner step"));
    co_await NextFrame();
    events.push_back(Stamp("spawner starts child"));
    host->StartRoutine(Ticker("child", 2));
    events.push_back(Stamp("spawner after start"));
    co_await NextFrame();
    events.push_back(Stamp("spawner end"));
}

Routine Thrower()
{
    Cleanup guard{"thrower"};
    // Waiting first means the exception arises while the scheduler resumes the routine, not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Routine AwaitsThrower()
{
    co_await Thrower();
    events.push_back("must not run");
}

Routine AwaitsOperation(Async<int> op)
{
    events.push_back(Stamp("waiting"));
    // The await hands back the completed operation, not its value, so the number is read with
    // Result().
    auto done = co_await op;
    events.push_back(Stamp("got " + std::to_string(done.Result())));
}

Routine AwaitsRoutine(RoutineHandle other)
{
    co_await other;
    events.push_back(Stamp("other ended"));
}

Routine StopsItself(Handle<Host> host)
{
    Cleanup guard{"self"};
    events.push_back("self step");
    host->StopAllRoutines();
    // A stop from inside cannot destroy the frame that is running, so this line still executes;
    // the routine ends at the wait below.
    events.push_back("self goes on to its next wait");
    co_await NextFrame();
    events.push_back("must not run");
}

Routine DestroysHost(Handle<Host> host)
{
    co_await NextFrame();
    // The host is gone from here on, so the handle must not be dereferenced again.
    Destroy(&host->Object());
    events.push_back("host destroyed");
    co_await NextFrame();
    events.push_back("must not run");
}

// Its wait's condition ends the routine that is checking it (destroys the host or stops its routines).
Routine EndsItselfFromItsCondition(Handle<Host> host, bool destroy)
{
    Cleanup guard{"condition"};
    co_await WaitUntil([host, destroy] {
        if (destroy)
            Destroy(&host->Object());
        else
            host->StopAllRoutines();
        events.push_back("condition ran");
        return true;
    });
    events.push_back("must not run");
}

// Its destructor starts a routine elsewhere, as a guard that hands work on may do when stopped.
struct HandsOn {
    Handle<Host> next;
    ~HandsOn()
    {
        // Runs while the stopped routine is being destroyed, so it adds a routine in the middle of
        // the stop. The handle is empty if the other host has gone by then.
        if (Host* h = next.Get()) h->StartRoutine(Ticker("handed on", 1));
    }
};

Routine HandsOnWhenStopped(Handle<Host> next)
{
    HandsOn guard{next};
    // Far longer than the test runs, so the guard is destroyed by a stop and not by a normal end.
    co_await WaitSeconds(100);
}

class RoutineTest : public SceneFixture {
protected:
    RoutineTest()
    {
        events.clear();
        object = SceneObject::Create("Host");
        host = object->AddComponent<Host>();
    }
    SceneObject* object = nullptr;
    Host* host = nullptr;
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndResumesOncePerFrame)
{
    // Moves to frame 1 first, so the stamps show that the first step belongs to the frame of the
    // start call.
    Frames(1);
    RoutineHandle h = host->StartRoutine(Ticker("t", 3));
    EXPECT_EQ(events, (Events{"t0@1"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(4);
    // Three steps take frames 1 to 3 and the end falls in frame 4; the remaining frame adds
    // nothing.
    EXPECT_EQ(events, (Events{"t0@1", "t1@2", "t2@3", "t end@4", "t cleanup"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scene->Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, WaitSecondsCountsGameTime)
{
    // The test clock steps 0.1 s per frame.
    host->StartRoutine(Sleeper("a", 0.3));
    // A wait of zero or less is still a wait: both routines wake in frame 1, not at once, while
    // 0.3 s takes three frames.
    host->StartRoutine(Sleeper("zero", 0));
    host->StartRoutine(Sleeper("negative", -5));
    Frames(4);
    EXPECT_EQ(events, (Events{"a sleeps@0", "zero sleeps@0", "negative sleeps@0", "zero wakes@1", "negative wakes@1",
                              "a wakes@3"}));

    events.clear();
    // At half speed a frame counts 0.05 s, so 0.2 s takes four frames, from 4 to 8.
    Time::SetTimeScale(0.5f);
    host->StartRoutine(Sleeper("slow", 0.2));
    Frames(4);
    // The scale is global and would slow down later tests if it stayed.
    Time::SetTimeScale(1.f);
    EXPECT_EQ(events, (Events{"slow sleeps@4", "slow wakes@8"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndResumeTheOuter)
{
    host->StartRoutine(Outer());
    EXPECT_EQ(events, (Events{"outer begins@0", "inner begins@0"}));
    Frames(2);
    // The end of the first inner routine, the outer's next step and the start of the second all
    // fall in frame 1: passing from one to the other costs no frame.
    EXPECT_EQ(events,
              (Events{"outer begins@0", "inner begins@0", "inner ends@1", "inner cleanup", "outer after inner@1",
                      "second begins@1", "second ends@2", "second cleanup", "outer ends@2"}));

    events.clear();
    host->StartRoutine(AwaitsInstant());
    EXPECT_EQ(events, (Events{"instant", "after instant@2"})) << "a nested routine that never waits costs no frame";
}

TEST_F(RoutineTest, RoutineStartedInsideAnotherWaitsForTheNextFrame)
{
    host->StartRoutine(Spawner(host));
    Frames(3);
    // The child's first step runs inside the spawner's, between its two entries. It is not resumed
    // again in frame 1, although it was added while the scheduler was at work; its next step is in
    // frame 2, after the spawner's.
    EXPECT_EQ(events, (Events{"spawner step@0", "spawner starts child@1", "child0@1", "spawner after start@1",
                              "spawner end@2", "child1@2", "child end@3", "child cleanup"}));
}

TEST_F(RoutineTest, DestroyedHostNeverResumesAndFramesAreDestroyed)
{
    host->StartRoutine(Ticker("t", 5));
    host->StartRoutine(Outer());
    Frames(1);
    events.clear();
    // The frames are destroyed within this call, without waiting for the end of a frame, so the
    // list is checked straight away.
    Destroy(object);
    EXPECT_EQ(events, (Events{"t cleanup", "second cleanup"})) << "nested frames are destroyed with the outer one";
    Frames(3);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(scene->Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot)
{
    host->StartRoutine(Ticker("kept", 3));
    // Disabling the component leaves its routines running; only deactivating the object ends them,
    // and at once.
    host->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(events.back(), "kept1@1");
    object->SetActive(false);
    EXPECT_EQ(events.back(), "kept cleanup");
    object->SetActive(true);
    // Reactivating the object does not bring the stopped routine back.
    Frames(2);
    EXPECT_EQ(events.back(), "kept cleanup");

    events.clear();
    object->SetActive(false);
    // The refusal shows in an empty handle and a warning. No cleanup entry appears either, because
    // the guard is created in the body, which is not entered.
    EXPECT_FALSE(host->StartRoutine(Ticker("refused", 1), "refused"));
    EXPECT_TRUE(events.empty()) << "a refused routine is destroyed before its body runs";
    EXPECT_TRUE(LoggedContaining(LogType::Warning, "refused"));
}

TEST_F(RoutineTest, StopByHandleNameAndAll)
{
    RoutineHandle a = host->StartRoutine(Ticker("a", 9), "blink");
    // Names need not be unique: this host has two routines called "blink" and the other host has a
    // third.
    host->StartRoutine(Ticker("b", 9), "blink");
    RoutineHandle c = host->StartRoutine(Ticker("c", 9), "move");
    host->StartRoutine(Ticker("d", 9));
    auto* other = SceneObject::Create("Other")->AddComponent<Host>();
    other->StartRoutine(Ticker("e", 9), "blink");
    events.clear();

    host->StopRoutine(c);
    EXPECT_EQ(events, (Events{"c cleanup"}));
    EXPECT_FALSE(c.IsRunning());
    host->StopRoutines("blink");
    EXPECT_EQ(events, (Events{"c cleanup", "a cleanup", "b cleanup"})) << "only this host's routines of that name";
    EXPECT_FALSE(a.IsRunning());
    host->StopAllRoutines();
    EXPECT_EQ(events.back(), "d cleanup");
    // The one left is "e", on the other host.
    EXPECT_EQ(scene->Routines().RunningCount(), 1);
    // Stopping a routine that has already ended, or an empty handle, has to be harmless.
    host->StopRoutine(a);
    host->StopRoutine(RoutineHandle{});
}

TEST_F(RoutineTest, StopsReachEveryRoutineWhenAStoppedOneStartsAnother)
{
    auto* other = SceneObject::Create("Other")->AddComponent<Host>();
    // Comes before "named" so that its guard adds a routine while "named" still waits to be
    // stopped. A stop that lost its place when the list changed would miss it.
    host->StartRoutine(HandsOnWhenStopped(other), "blink");
    RoutineHandle named = host->StartRoutine(Ticker("named", 9), "blink");
    host->StopRoutines("blink");
    EXPECT_FALSE(named.IsRunning());

    host->StartRoutine(HandsOnWhenStopped(other));
    RoutineHandle last = host->StartRoutine(Ticker("last", 9));
    // The same situation, this time with the stop caused by deactivating the object.
    object->SetActive(false);
    EXPECT_FALSE(last.IsRunning()) << "a routine of an inactive object must stop";
    EXPECT_EQ(std::count(events.begin(), events.end(), "named cleanup"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "last cleanup"), 1);
    // Each stop handed one routine to the other host. No frame has run, so both still stand at
    // their first wait.
    EXPECT_EQ(scene->Routines().RunningCount(), 2) << "only the two handed-on routines run";
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheChainOnly)
{
    host->StartRoutine(AwaitsThrower(), "risky");
    host->StartRoutine(Ticker("t", 3));
    Frames(4);
    // One failure crosses two routines, the thrower and the one awaiting it, yet is logged once,
    // under the name of the outer routine.
    EXPECT_EQ(CountLogged(LogType::Exception), 1);
    EXPECT_TRUE(LoggedContaining(LogType::Exception, "routine failed"));
    EXPECT_TRUE(LoggedContaining(LogType::Exception, "risky"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "must not run"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "thrower cleanup"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "t end@3"), 1) << "other routines go on";
    EXPECT_EQ(scene->Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, AwaitingAsyncOperations)
{
    Async<int> later;
    // The routine gets a copy that refers to the same operation, so completing "later" reaches it.
    host->StartRoutine(AwaitsOperation(later));
    Frames(2);
    EXPECT_EQ(events, (Events{"waiting@0"}));
    // Completing does not resume the routine on the spot. Two frames have passed, so it goes on in
    // the next one, frame 3.
    later.Complete(7);
    Frames(1);
    EXPECT_EQ(events, (Events{"waiting@0", "got 7@3"}));

    events.clear();
    host->StartRoutine(AwaitsOperation(Async<int>::Completed(9)));
    EXPECT_EQ(events, (Events{"waiting@3", "got 9@3"})) << "a finished operation costs no frame";
}

TEST_F(RoutineTest, AwaitingAnotherRoutineHandle)
{
    RoutineHandle ticker = host->StartRoutine(Ticker("t", 2));
    host->StartRoutine(AwaitsRoutine(ticker));
    Frames(3);
    EXPECT_EQ(events, (Events{"t0@0", "t1@1", "t end@2", "t cleanup", "other ended@2"}))
        << "the waiter started after the ticker, so it sees the end in the same routine phase";
}

TEST_F(RoutineTest, StoppingFromInsideItsOwnStep)
{
    host->StartRoutine(StopsItself(host));
    // The cleanup is already there when StartRoutine returns: the stopped routine was destroyed on
    // reaching its next wait, without another frame.
    EXPECT_EQ(events, (Events{"self step", "self goes on to its next wait", "self cleanup"}));
    Frames(2);
    EXPECT_EQ(events.size(), 3u);

    events.clear();
    host->StartRoutine(DestroysHost(host));
    Frames(3);
    EXPECT_EQ(events, (Events{"host destroyed"}));
    EXPECT_EQ(scene->Routines().RunningCount(), 0);
}

// The condition check counts as running the routine: a condition that ends its own routine does
// not free the frame it runs in, and the cleanup runs once, after the check.
TEST_F(RoutineTest, WaitConditionThatEndsItsOwnRoutine)
{
    // Both ways of ending the routine must give the same two events.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroys the host" : "stops the host's routines");
        events.clear();
        Host* h = SceneObject::Create("Ender")->AddComponent<Host>();
        h->StartRoutine(EndsItselfFromItsCondition(h, destroy));
        Frames(3);
        EXPECT_EQ(events, (Events{"condition ran", "condition cleanup"}));
        EXPECT_EQ(scene->Routines().RunningCount(), 0);
        // When the routines were merely stopped, the object is still there and is removed here. In
        // the other round the condition has destroyed it, so h must not be touched.
        if (!destroy) Destroy(&h->Object());
    }
}

}  // namespace
