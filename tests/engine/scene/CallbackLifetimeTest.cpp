// Owner-bound callbacks across the engine's dispatchers: a callback whose owner is gone is dropped,
// whether the owner goes before the dispatch, during it (in an earlier callback) or after it; and a
// callback removed during a dispatch is not called later in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/Async.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Owner.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/widgets/UiEvent.h"

using namespace engine;

namespace {

// Adds nothing to Component; the tests need it just as an owner that can be destroyed.
class Panel : public Component {};

// One dispatcher, driven through the same add, remove and fire operations.
struct Dispatcher {
    // Selects the branch in Register, Remove and Fire by exact text, so a new dispatcher needs the
    // same spelling in all of them. It also becomes part of the test name.
    const char* name;
};

class CallbackLifetimeTest : public SceneFixture, public testing::WithParamInterface<Dispatcher> {
protected:
    // The tween manager is one shared instance, so tweens left by another test are cleared before
    // this one starts.
    CallbackLifetimeTest() { TweenManager::Instance().Clear(); }
    ~CallbackLifetimeTest() override
    {
        // Frame hooks and app listeners are registered outside the fixture and their callbacks
        // capture this, so they must go before it does. An id that a test has already removed is
        // still in these lists and is removed a second time here.
        for (int id : hooks) RemoveFrameHook(id);
        for (int id : appListeners) RemoveAppEventListener(id);
        TweenManager::Instance().Clear();
    }

    int Add(std::function<void()> fn) { return Register(std::nullopt, std::move(fn)); }
    int AddOwned(Owner owner, std::function<void()> fn) { return Register(owner, std::move(fn)); }
    // Has no branch for "async", where it does nothing; the removal tests are therefore not run
    // for that dispatcher.
    void Remove(int id)
    {
        const std::string kind = GetParam().name;
        if (kind == "ui event") uiEvent.RemoveListener(id);
        if (kind == "frame hook") RemoveFrameHook(id);
        if (kind == "app event") RemoveAppEventListener(id);
    }
    void Fire()
    {
        const std::string kind = GetParam().name;
        if (kind == "ui event") uiEvent.Invoke();
        // Runs a whole frame; the hooks under test are called in its Tick phase.
        if (kind == "frame hook") loop.RunFrame();
        if (kind == "app event") SendAppEvent(AppEvent::FocusLost);
        if (kind == "async") {
            // An operation completes once, but a test may fire repeatedly. The copy refers to the
            // same operation, so completing it reaches the callbacks added through op. Putting a
            // new operation in place first means that later registrations, even from inside a
            // callback, wait for the next Fire.
            Async<> fired = op;
            op = Async<>();
            fired.Complete();
        }
    }

    Panel* NewPanel(const std::string& name) { return SceneObject::Create(name)->AddComponent<Panel>(); }

    UiEvent<> uiEvent;
    Async<> op;
    std::vector<int> hooks, appListeners;
    std::vector<std::string> calls;

private:
    // No owner and an owner that is null are different cases: nullopt registers an unowned
    // callback, which is called, while a null Owner counts as gone, which is not. That is why the
    // owner is optional instead of a plain Owner.
    int Register(std::optional<Owner> owner, std::function<void()> fn)
    {
        const std::string kind = GetParam().name;
        if (kind == "ui event") return owner ? uiEvent.AddListener(*owner, fn) : uiEvent.AddListener(fn);
        if (kind == "frame hook") {
            int id =
                owner ? AddFrameHook(FramePhase::Tick, "test", *owner, fn) : AddFrameHook(FramePhase::Tick, "test", fn);
            // Remembered so that the destructor can remove the hook even if the test fails
            // halfway.
            hooks.push_back(id);
            return id;
        }
        if (kind == "app event") {
            // The dispatcher passes the event along; this wrapper drops it so that all tests can
            // use callbacks without arguments.
            auto listener = [fn](AppEvent) { fn(); };
            int id = owner ? AddAppEventListener(*owner, listener) : AddAppEventListener(listener);
            appListeners.push_back(id);
            return id;
        }
        auto callback = [fn](const Async<>&) { fn(); };
        if (owner)
            op.OnComplete(*owner, callback);
        else
            op.OnComplete(callback);
        // OnComplete yields no id here, so the result is a placeholder that must not be used for
        // removal.
        return 0;
    }
};

TEST_P(CallbackLifetimeTest, OwnerGoneBeforeTheDispatchIsNeverCalled)
{
    Panel* kept = NewPanel("kept");
    Panel* closed = NewPanel("closed");
    AddOwned(kept, [this] { calls.push_back("kept"); });
    AddOwned(closed, [this] { calls.push_back("closed"); });
    // Taken while the panel is alive, because the raw pointer may not be used once the panel is
    // destroyed. The handle can still be passed as an owner below.
    Handle<Panel> closedHandle = closed;
    Destroy(&closed->Object());
    Fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));

    // An owner already gone when registering counts as gone from the start.
    calls.clear();
    AddOwned(closedHandle, [this] { calls.push_back("late"); });
    // The cast gives the null pointer a definite type from which an Owner can be made.
    AddOwned(static_cast<Trackable*>(nullptr), [this] { calls.push_back("null owner"); });
    Fire();
    // Only the two late callbacks are counted. "kept" runs again with the repeating dispatchers
    // but not with the fresh async operation, so comparing the whole list would give different
    // results per dispatcher.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late") + std::count(calls.begin(), calls.end(), "null owner"), 0);
}

TEST_P(CallbackLifetimeTest, OwnerDestroyedByAnEarlierCallbackOfTheSameDispatchIsSkipped)
{
    Panel* victim = NewPanel("victim");
    Handle<Panel> handle = victim;
    // The closer has to be added before the victim, so that the victim's owner is alive when the
    // dispatch begins and gone when its turn comes. The handle, unlike a raw pointer, can tell
    // whether the panel still exists.
    AddOwned(NewPanel("closer"), [this, handle] {
        calls.push_back("closer");
        if (handle) Destroy(&handle->Object());
    });
    AddOwned(victim, [this] { calls.push_back("victim"); });
    // Comes after the skipped entry to show that the dispatch carries on past it.
    Add([this] { calls.push_back("unowned"); });
    Fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"closer", "unowned"}));
}

TEST_P(CallbackLifetimeTest, OwnerGoneAfterTheCallbackLeavesNothingBehind)
{
    Panel* panel = NewPanel("panel");
    AddOwned(panel, [this] { calls.push_back("panel"); });
    Fire();
    Destroy(&panel->Object());
    // For frame hooks this frame is itself another dispatch, so a callback left behind would
    // already show up here.
    Frames(1);
    Fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"panel"}));
    EXPECT_EQ(CountLogged(LogType::Exception), 0);
    if (std::string(GetParam().name) == "ui event") {
        // The dead owner's entry must be gone from the list, not merely passed over on each
        // Invoke.
        EXPECT_EQ(uiEvent.ListenerCount(), 0);
    }
}

// An operation's callbacks are not removed, so this one leaves Async out.
class RemovalTest : public CallbackLifetimeTest {};

TEST_P(RemovalTest, CallbackRemovedEarlierInTheSameDispatchIsNotCalled)
{
    int second = 0;
    // The id of the second callback is not known yet, so it is captured by reference and filled in
    // below, before the first Fire.
    Add([this, &second] {
        calls.push_back("first");
        Remove(second);
    });
    second = Add([this] { calls.push_back("second"); });
    Fire();
    // In the second round "first" removes an id that is already gone; this must do no harm, and
    // "second" must stay silent.
    Fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

// GoogleTest allows no spaces in parameter names, so "ui event" becomes "ui_event".
std::string NameOf(const testing::TestParamInfo<Dispatcher>& info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Dispatchers, CallbackLifetimeTest,
                         testing::Values(Dispatcher{"ui event"}, Dispatcher{"frame hook"}, Dispatcher{"app event"},
                                         Dispatcher{"async"}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Dispatchers, RemovalTest,
                         testing::Values(Dispatcher{"ui event"}, Dispatcher{"frame hook"}, Dispatcher{"app event"}),
                         NameOf);

// Starts and ends with an empty tween manager, because the tests compare its total count of active
// tweens.
class OwnedTweenTest : public SceneFixture {
protected:
    OwnedTweenTest() { TweenManager::Instance().Clear(); }
    ~OwnedTweenTest() override { TweenManager::Instance().Clear(); }
};

TEST_F(OwnedTweenTest, EndlessPulsesOfClosedPanelsEndWithThem)
{
    std::vector<SceneObject*> panels;
    for (int i = 0; i < 100; ++i) {
        SceneObject* panel = SceneObject::Create("panel" + std::to_string(i));
        panels.push_back(panel);
        // A loop count of -1 repeats without end, so these tweens can stop only because their
        // owner goes.
        Tween::Float(panel, 1.f, 1.2f, 0.5f, [](float) {}).SetLoops(-1, LoopType::Yoyo);
    }
    // The next three tweens take the other ways of making one: owned by a component instead of its
    // object, with a getter and setter, and with a generic target. Each must be tied to its owner
    // in the same way.
    Tween::Int(panels[0]->AddComponent<Panel>(), 0, 10, 1.f, [](std::int64_t) {}).SetLoops(-1);
    float value = 0.f;
    Tween::Float(
        panels[1], [&value] { return value; }, [&value](float v) { value = v; }, 5.f, 1.f)
        .SetLoops(-1);
    TweenTarget target;
    target.set = [](const TweenValue&) {};
    Tween::To(panels[2], target, TweenValue{1.0}, 1.f).SetLoops(-1);
    Frames(3);
    // 100 pulses plus the three others.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 103);
    for (SceneObject* panel : panels) Destroy(panel);
    Frames(1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(OwnedTweenTest, OwnerGoneBeforeDuringAndAfterTheTween)
{
    std::vector<std::string> calls;
    // Before: gone when made, nothing runs.
    SceneObject* gone = SceneObject::Create("gone");
    Handle<SceneObject> goneHandle = gone;
    Destroy(gone);
    // Making a tween for a dead owner must still return something that further calls can be
    // chained on.
    Tween::Float(goneHandle, 0.f, 1.f, 1.f, [&](float) { calls.push_back("gone value"); }).OnComplete([&] {
        calls.push_back("gone complete");
    });

    // During: the value callback closes its own owner; no update, complete or kill follows.
    SceneObject* closing = SceneObject::Create("closing");
    Handle<SceneObject> closingHandle = closing;
    // The owner dies inside the tween's own step, so the tween has to check again after the value
    // callback before it calls anything else.
    Tween::Float(closing, 0.f, 1.f, 1.f,
                 [&, closingHandle](float) {
                     calls.push_back("closing value");
                     if (closingHandle) Destroy(closingHandle.Get());
                 })
        .OnUpdate([&] { calls.push_back("closing update"); })
        .OnComplete([&] { calls.push_back("closing complete"); })
        .OnKill([&] { calls.push_back("closing kill"); });

    // After: the tween is done before its owner goes.
    SceneObject* done = SceneObject::Create("done");
    // At 0.1 s per frame, a tween of 0.05 s is finished in its first step, well before the owner
    // is destroyed.
    Tween::Float(done, 0.f, 1.f, 0.05f, [](float) {}).OnComplete([&] { calls.push_back("done complete"); });
    Frames(2);
    Destroy(done);
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"closing value", "done complete"}));
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    EXPECT_EQ(CountLogged(LogType::Exception), 0);
}

TEST_F(OwnedTweenTest, KillTargetReachesTheOwnersTweens)
{
    Panel* panel = SceneObject::Create("panel")->AddComponent<Panel>();
    Tween::Float(panel, 0.f, 1.f, 1.f, [](float) {});
    Tween::Int(panel, 0, 5, 1.f, [](std::int64_t) {});
    // The result is the number of tweens ended, here the float and the int one.
    EXPECT_EQ(Tween::KillTarget(panel), 2);
}

}  // namespace
