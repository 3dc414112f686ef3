/*
 * Checks the order in which a frame runs its phases and how hooks behave when they fail or are
 * removed. Hooks, component methods and a routine all write to one shared list, and the tests
 * compare that list with the expected sequence. Work posted from another thread is checked by the
 * thread it finally runs on. Frames advance only when a test asks for them, so each entry can be
 * tied to a known frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// Shared by the hooks, Worker and Stepper; the fixture empties it before each test.
std::vector<std::string> order;

class Worker : public Component {
public:
    // Set by the destructor, so a test can tell the call to Destroy from the moment the component
    // is really deleted. The flag pointed to must outlive the component.
    bool* freed = nullptr;
    ~Worker() override
    {
        if (freed) *freed = true;
    }

protected:
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
};

// Has no end of its own; it stops when its host is destroyed.
Routine Stepper()
{
    for (;;) {
        order.push_back("routine");
        co_await NextFrame();
    }
}

class FrameLoopTest : public SceneFixture {
protected:
    FrameLoopTest() { order.clear(); }
    ~FrameLoopTest() override
    {
        for (int id : hooks) RemoveFrameHook(id);
    }
    int Hook(FramePhase phase, std::string name, std::function<void()> fn = {})
    {
        // A hook without a function records its name, which is all the ordering tests need.
        if (!fn) fn = [name] { order.push_back(name); };
        int id = AddFrameHook(phase, name, std::move(fn));
        hooks.push_back(id);
        return id;
    }
    std::vector<int> hooks;
};

TEST_F(FrameLoopTest, OneFrameRunsThePhasesInOrder)
{
    // Added out of order on purpose: the phase decides, not the order of adding.
    Hook(FramePhase::Render, "Render");
    Hook(FramePhase::Layout, "Layout");
    Hook(FramePhase::Tweens, "Tweens");
    Hook(FramePhase::Tick, "Tick");
    Hook(FramePhase::Poll, "Poll");
    Hook(FramePhase::Input, "Input");
    auto* worker = SceneObject::Create("W")->AddComponent<Worker>();
    Frames(1);  // Start runs in the first frame; the routine starts after it
    worker->StartRoutine(Stepper());
    // Drops what the setup frame and the routine's first step wrote, so that the list covers
    // exactly one frame.
    order.clear();
    bool freed = false;
    worker->freed = &freed;
    // Added after the plain Render hook, so it runs last in that phase. It reads the flag right
    // after Destroy, when the object must still exist; the check after the frame expects it to be
    // gone.
    Hook(FramePhase::Render, "destroy in render", [worker, &freed] {
        Destroy(&worker->Object());
        order.push_back(freed ? "freed too early" : "destroyed, not yet freed");
    });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Input", "Poll", "Tick", "Update", "routine", "Tweens", "LateUpdate",
                                               "Layout", "Render", "destroyed, not yet freed"}));
    EXPECT_TRUE(freed) << "freed at the end of the frame";
}

TEST_F(FrameLoopTest, HooksOfAPhaseRunInOrderAddedAndSurviveFailures)
{
    int second = 0;
    Hook(FramePhase::Tick, "first", [] {
        order.push_back("first");
        throw std::runtime_error("tick failed");
    });
    second = Hook(FramePhase::Tick, "second");
    Hook(FramePhase::Tick, "third", [&second] {
        order.push_back("third");
        RemoveFrameHook(second);
    });
    // The throwing hook runs in both frames, hence two logged exceptions, and stays registered.
    // "second" still runs in frame one, because "third" removes it after its turn.
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "first", "third"}));
    EXPECT_EQ(CountLogged(LogType::Exception), 2);
    EXPECT_TRUE(LoggedContaining(LogType::Exception, "first: tick failed"));
}

TEST_F(FrameLoopTest, HookRemovedDuringItsPhaseIsNotCalledLater)
{
    int victim = 0;
    // The reference lets this hook see the id assigned after it was added; it must be added first
    // to run first.
    Hook(FramePhase::Poll, "remover", [&victim] {
        order.push_back("remover");
        RemoveFrameHook(victim);
    });
    victim = Hook(FramePhase::Poll, "victim");
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"remover"}));
}

TEST_F(FrameLoopTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame)
{
    std::thread::id mainThread = std::this_thread::get_id();
    // A default-constructed id stands for no thread, so it shows that the work has not run yet.
    std::thread::id ranOn;
    std::thread worker([&] { RunOnMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining ensures the work is posted before the checks, and leaves the main thread alone with
    // ranOn.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    Frames(1);
    EXPECT_EQ(ranOn, mainThread);
}

}  // namespace
