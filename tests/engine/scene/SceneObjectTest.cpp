/*
 * Checks the lifecycle, hierarchy, lookup, handle and app event behaviour of scene objects, mostly
 * by comparing exact hook sequences. A test builds objects, attaches recording components, steps
 * frames through the fixture and compares the shared event list with the expected one. Destroying
 * something runs its hooks and empties its handles at once, but its memory is released by a later
 * frame. That is why tests still read raw pointers after a destroy, up to the next frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "SceneFixture.h"
#include "engine/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// Shared by all recorders, so the order between components shows as well as the order within one.
// It outlives a single test, hence the clear in the SceneObjectTest constructor.
std::vector<std::string> events;

// Logs every hook as "<tag>.<hook>"; optional actions let a test act from inside a hook.
class Recorder : public Component {
public:
    std::string tag = "r";
    // Each action runs after its hook's line is logged, so events caused by the action appear
    // behind the line of the hook that caused them.
    std::function<void(Recorder&)> onAwake, onEnable, onUpdate, onDisable, onDestroy;
    // Points at a flag in the test that the destructor sets. This tells the release of the memory
    // apart from OnDestroy, which comes earlier.
    bool* freed = nullptr;
    ~Recorder() override
    {
        if (freed) *freed = true;
    }

protected:
    void Awake() override
    {
        events.push_back(tag + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override
    {
        events.push_back(tag + ".OnEnable");
        if (onEnable) onEnable(*this);
    }
    void Start() override { events.push_back(tag + ".Start"); }
    void Update() override
    {
        events.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { events.push_back(tag + ".LateUpdate"); }
    void OnDisable() override
    {
        events.push_back(tag + ".OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override
    {
        events.push_back(tag + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationFocus(bool focus) override { events.push_back(tag + (focus ? ".Focus" : ".Unfocus")); }
    void OnApplicationPause(bool paused) override { events.push_back(tag + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { events.push_back(tag + ".Quit"); }
};

// A second component type without hooks, for queries by type and for cases where the event list
// should stay untouched.
class Other : public Component {};

class SceneObjectTest : public SceneFixture {
protected:
    SceneObjectTest() { events.clear(); }

    // On an active object, Awake and OnEnable have already run under the default tag by the time
    // the tag is set. Tests therefore clear events after Add, or add to an inactive object so that
    // the first hooks come later and carry the right tag.
    Recorder* Add(SceneObject* object, std::string tag)
    {
        auto* r = object->AddComponent<Recorder>();
        r->tag = std::move(tag);
        return r;
    }
};

using Events = std::vector<std::string>;

TEST_F(SceneObjectTest, HooksRunInLifecycleOrder)
{
    SceneObject* object = SceneObject::Create("A");
    bool freed = false;
    auto* r = object->AddComponent<Recorder>();
    r->freed = &freed;
    EXPECT_EQ(events, (Events{"r.Awake", "r.OnEnable"})) << "Awake and OnEnable run inside AddComponent";

    Frames(2);
    object->SetActive(false);
    // The off and on pair brings the component back to enabled, so the destroy below has to send
    // OnDisable before OnDestroy.
    object->SetActive(true);
    events.clear();
    Destroy(object);
    EXPECT_EQ(events, (Events{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(freed) << "memory lives until the end of the frame";
    Frames(1);
    EXPECT_TRUE(freed);
}

TEST_F(SceneObjectTest, StartRunsOnceBeforeTheFirstUpdate)
{
    SceneObject* object = SceneObject::Create("A");
    Add(object, "a");
    // Drops the two lines logged during Add, leaving only what the frames produce.
    events.clear();
    Frames(2);
    EXPECT_EQ(events, (Events{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneObjectTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    SceneObject* object = SceneObject::Create("A");
    auto* a = Add(object, "a");
    // The action removes itself after one run, so the second frame does not add a third recorder.
    a->onUpdate = [](Recorder& self) {
        auto* b = self.Object().AddComponent<Recorder>();
        b->tag = "b";
        self.onUpdate = nullptr;
    };
    events.clear();
    Frames(2);
    // The tag is set after AddComponent returns, so the new one's Awake and OnEnable log the default tag.
    EXPECT_EQ(events, (Events{"a.Start", "a.Update", "r.Awake", "r.OnEnable", "a.LateUpdate", "b.Start", "a.Update",
                              "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneObjectTest, InactiveObjectDefersAwakeAndNeverActiveGetsNoDestroyHook)
{
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    Add(object, "a");
    Frames(1);
    // Nothing was logged by Add or by the whole frame: Awake waits for activation, not for the
    // next frame.
    EXPECT_TRUE(events.empty());
    object->SetActive(true);
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable"}));

    events.clear();
    SceneObject* never = SceneObject::Create("B");
    never->SetActive(false);
    Add(never, "b");
    // OnDestroy is paired with Awake. This component never woke, so destroying it is silent.
    Destroy(never);
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneObjectTest, ActivationFollowsTheHierarchy)
{
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent);
    Add(child, "c");
    events.clear();

    parent->SetActive(false);
    // The object's own flag and its effective state are separate: hiding the parent changes only
    // the second.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // No event comes from this call, since the component was already disabled through the parent.
    // It only clears the child's own flag, which then keeps it off when the parent is shown.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(events, (Events{"c.OnDisable"})) << "child stays inactive on its own flag";
    child->SetActive(true);
    EXPECT_EQ(events, (Events{"c.OnDisable", "c.OnEnable"}));

    SceneObject* hidden = SceneObject::Create("H");
    hidden->SetActive(false);
    events.clear();
    // Passing false skips the step that keeps world placement; only the change of activity matters
    // here.
    child->SetParent(hidden, false);
    EXPECT_EQ(events, (Events{"c.OnDisable"})) << "moving under an inactive parent disables";
    EXPECT_EQ(child->Parent(), hidden);
}

TEST_F(SceneObjectTest, DisabledComponentGetsNoUpdates)
{
    SceneObject* object = SceneObject::Create("A");
    auto* a = Add(object, "a");
    // Logs a.OnDisable at once, which the clear below removes.
    a->SetEnabled(false);
    events.clear();
    Frames(1);
    EXPECT_TRUE(events.empty());
    a->SetEnabled(true);
    Frames(1);
    // OnEnable comes from SetEnabled itself, the rest from the frame. Start was still owed because
    // no frame had run while the component was enabled.
    EXPECT_EQ(events, (Events{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneObjectTest, HandlesReportGoneAtOnce)
{
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent);
    auto* r = child->AddComponent<Recorder>();
    Handle<SceneObject> parentHandle = parent;
    Handle<SceneObject> childHandle = child;
    Handle<Recorder> recorder = r;
    // A handle to a derived component converts to a handle to its base and still resolves to the
    // same object.
    Handle<Component> asComponent = recorder;
    EXPECT_EQ(asComponent.Get(), r);

    // Destroying the parent takes the whole subtree, so the handles to the child and to the
    // child's component go empty in the same call.
    Destroy(parent);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(recorder.Get(), nullptr);
    // The two ways to use an empty handle differ: Get returns null, while the arrow throws
    // HandleGone.
    EXPECT_THROW(recorder->tag = "x", HandleGone);
    EXPECT_EQ(scene->TopLevelCount(), 0) << "the object left the scene at once";
    // Reading child is valid only because no frame has run since the destroy. After the frame
    // below, only handles may be used.
    EXPECT_EQ(child->Parent(), parent) << "inside the destroyed subtree the structure stays for the frame";

    Frames(1);
    // New objects reuse the freed slots; the old handles must not see them.
    for (int i = 0; i < 8; ++i) SceneObject::Create("N")->AddComponent<Recorder>();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorder);
}

TEST_F(SceneObjectTest, HookMayDestroyItsOwnObject)
{
    SceneObject* object = SceneObject::Create("A");
    auto* a = Add(object, "a");
    SceneObject* other = SceneObject::Create("B");
    Add(other, "b");
    a->onUpdate = [](Recorder& self) { Destroy(&self.Object()); };
    events.clear();
    Frames(2);
    // The destroy hooks run inside the Destroy call, ahead of b.Update, and a gets no LateUpdate
    // in that frame. Both Starts come before the first Update, and b runs on undisturbed into the
    // second frame.
    EXPECT_EQ(events, (Events{"a.Start", "b.Start", "a.Update", "a.OnDisable", "a.OnDestroy", "b.Update",
                              "b.LateUpdate", "b.Update", "b.LateUpdate"}));
}

TEST_F(SceneObjectTest, AwakeSeesPropertiesAndMayChangeTheGameState)
{
    // An Awake that deactivates its own object stops the OnEnable that would follow.
    SceneObject* object = SceneObject::Create("A");
    // The object is inactive while the component is added, because on an active one Awake would
    // run inside AddComponent, before the test could set onAwake.
    object->SetActive(false);
    auto* a = Add(object, "a");
    a->onAwake = [](Recorder& self) { self.Object().SetActive(false); };
    object->SetActive(true);
    EXPECT_EQ(events, (Events{"a.Awake"}));
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(SceneObjectTest, ChangesMadeInsideHooksSettleConsistently)
{
    // A child's OnEnable hides the parent while the parent is being shown: the sibling after it
    // must not be enabled, and the child itself gets its OnDisable.
    SceneObject* parent = SceneObject::Create("P");
    // Hidden during setup so that tags and actions are in place before the first Awake.
    parent->SetActive(false);
    auto* first = Add(SceneObject::Create("first", parent), "first");
    Add(SceneObject::Create("second", parent), "second");
    first->onEnable = [parent](Recorder& self) {
        self.onEnable = nullptr;
        parent->SetActive(false);
    };
    parent->SetActive(true);
    // The second sibling does not even get Awake: activation stops at the point where the parent
    // went inactive, before reaching it.
    EXPECT_EQ(events, (Events{"first.Awake", "first.OnEnable", "first.OnDisable"}));
    EXPECT_FALSE(parent->ActiveSelf());

    // A sibling destroyed by an earlier Update gets no Update of its own.
    events.clear();
    parent->SetActive(true);
    first->onUpdate = [parent](Recorder& self) {
        self.onUpdate = nullptr;
        Destroy(parent->Find("second"));
    };
    Frames(1);
    // The first child woke in the earlier round, so it only gets OnEnable, while the second has
    // its Awake now. Both start, then the first Update destroys the second before its turn.
    EXPECT_EQ(events, (Events{"first.OnEnable", "second.Awake", "second.OnEnable", "first.Start", "second.Start",
                              "first.Update", "second.OnDisable", "second.OnDestroy", "first.LateUpdate"}));
}

TEST_F(SceneObjectTest, DestroyingAComponentLeavesTheObject)
{
    SceneObject* object = SceneObject::Create("A");
    auto* a = Add(object, "a");
    object->AddComponent<Other>();
    Handle<Recorder> h = a;
    events.clear();
    Destroy(a);
    // The component is taken out through OnDisable and OnDestroy without any frame, just as when
    // its object is destroyed.
    EXPECT_EQ(events, (Events{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object->GetComponent<Other>(), nullptr);
    // Destroying the same component twice is harmless: the count below stays at 1, the remaining
    // Other. The call has to come before the frame, which frees the memory a points to.
    Destroy(a);
    Frames(1);
    EXPECT_EQ(object->ComponentCount(), 1);
}

TEST_F(SceneObjectTest, HandlesAndSiblingsValidDuringOnDestroy)
{
    SceneObject* object = SceneObject::Create("A");
    auto* a = Add(object, "a");
    Add(object, "b");
    bool selfSeen = false;
    int siblingsSeen = 0;
    // Run from inside OnDestroy, this checks that a handle made from the dying component still
    // resolves and counts the recorders the object still reports.
    auto look = [&](Recorder& self) {
        selfSeen = static_cast<bool>(Handle<Recorder>(&self));
        siblingsSeen += static_cast<int>(self.Object().GetComponents<Recorder>().size());
    };
    a->onDestroy = look;
    // Components are listed in the order they were added, so index 1 is b.
    object->GetComponents<Recorder>()[1]->onDestroy = look;
    Destroy(object);
    EXPECT_TRUE(selfSeen);
    // Two hooks each see two components, 2 + 2 = 4. If the first component were removed before the
    // second hook ran, the sum would be 3.
    EXPECT_EQ(siblingsSeen, 4) << "both OnDestroy hooks see both components";
    // Once Destroy has returned the object reports no components, though its memory is still
    // there.
    EXPECT_TRUE(object->GetComponents<Recorder>().empty());
}

TEST_F(SceneObjectTest, ThrowingHookIsLoggedAndTheFrameGoesOn)
{
    SceneObject* object = SceneObject::Create("Bad");
    auto* a = Add(object, "a");
    Add(SceneObject::Create("Good"), "b");
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    events.clear();
    Frames(1);
    // The exception ends only that one hook call. The other object is updated as usual, and the
    // thrower still gets its LateUpdate in the same frame.
    EXPECT_EQ(events, (Events{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(CountLogged(LogType::Exception), 1);
    EXPECT_TRUE(LoggedContaining(LogType::Exception, "boom"));
    // The log line has to name the exception text, the hook and the object, so that a failure can
    // be traced to its source.
    EXPECT_TRUE(LoggedContaining(LogType::Exception, "Update"));
    EXPECT_TRUE(LoggedContaining(LogType::Exception, "Bad"));
}

TEST_F(SceneObjectTest, ChildOrderAndSiblingMoves)
{
    SceneObject* parent = SceneObject::Create("P");
    std::vector<SceneObject*> kids;
    for (const char* name : {"a", "b", "c", "d"}) kids.push_back(SceneObject::Create(name, parent));
    // Joins the names in index order, so each expected order is a short string.
    auto order = [&] {
        std::string s;
        for (int i = 0; i < parent->ChildCount(); ++i) s += parent->GetChild(i)->Name();
        return s;
    };
    EXPECT_EQ(order(), "abcd");
    kids[3]->SetAsFirstSibling();
    EXPECT_EQ(order(), "dabc");
    kids[3]->SetAsLastSibling();
    EXPECT_EQ(order(), "abcd");
    // The index counts positions after the object is taken out: abcd without a is bcd, and
    // inserting at 2 gives bcad.
    kids[0]->SetSiblingIndex(2);
    EXPECT_EQ(order(), "bcad");
    // d leaves bcad as bca and goes in at 1, giving bdca.
    kids[3]->SetSiblingIndex(1);
    EXPECT_EQ(order(), "bdca");
    // An index past the end is clamped to the last place: b leaves dca and lands at 3.
    kids[1]->SetSiblingIndex(99);
    EXPECT_EQ(order(), "dcab");
    EXPECT_EQ(kids[1]->GetSiblingIndex(), 3);
    EXPECT_EQ(kids[3]->GetSiblingIndex(), 0);

    // Indexes outside the range, on either side, return null and log one error each, which makes
    // the 2 below.
    EXPECT_EQ(parent->GetChild(4), nullptr);
    EXPECT_EQ(parent->GetChild(-1), nullptr);
    EXPECT_EQ(CountLogged(LogType::Error), 2);
}

TEST_F(SceneObjectTest, DestroyChildrenTakesThemAll)
{
    SceneObject* list = SceneObject::Create("List");
    for (int i = 0; i < 5; ++i) SceneObject::Create("item", list);
    // A copy of the child list, needed because list has no children left after the next call. The
    // pointers stay readable since no frame runs in this test.
    std::vector<SceneObject*> before = list->Children();
    list->DestroyChildren();
    EXPECT_EQ(list->ChildCount(), 0);
    // A handle made from an already destroyed object is empty from the start.
    for (SceneObject* child : before) EXPECT_FALSE(Handle<SceneObject>(child).Get());
    // Two handles to one object must compare equal and hash alike, so the set keeps one.
    std::unordered_set<Handle<SceneObject>> keyed{Handle<SceneObject>(list), Handle<SceneObject>(list)};
    EXPECT_EQ(keyed.size(), 1u);
}

// A list of items destroyed one by one, from either end or at random: each destruction must not
// walk all its siblings.
TEST_F(SceneObjectTest, DestroyingOneOfManySiblingsDoesNotWalkThemAll)
{
    constexpr int count = 100000;
    SceneObject* list = SceneObject::Create("list");
    for (const char* order : {"first to last", "last to first", "shuffled"}) {
        // Handles rather than raw pointers, so every Get in the loop below goes through the handle
        // lookup too.
        std::vector<Handle<SceneObject>> items;
        // Destruction is timed against creating the same children, so load and sanitizers slow
        // both alike; a walk of the siblings per destruction costs thousands of times more.
        const auto creating = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) items.emplace_back(SceneObject::Create("item", list));
        const std::chrono::duration<double> created = std::chrono::steady_clock::now() - creating;
        // The first letter of the label picks the order: l reverses, s shuffles, and f leaves the
        // items as created.
        if (order[0] == 'l') std::reverse(items.begin(), items.end());
        if (order[0] == 's') {
            Random dice(7);
            // A Fisher-Yates shuffle. The upper bound of Range is exclusive, so i + 1 lets an item
            // stay where it is. The fixed seed gives the same order on each run.
            for (int i = count - 1; i > 0; --i)
                std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(dice.Range(0, i + 1))]);
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            Destroy(items[static_cast<size_t>(i)].Get());
            // At i = 50000, 50001 items are gone and 100000 - 50000 - 1 = 49999 remain. ASSERT is
            // used because going on with a broken list would tell nothing more.
            if (i == count / 2) {
                // Halfway, what is left is still in order and reachable by index.
                ASSERT_EQ(list->ChildCount(), count - i - 1);
                ASSERT_TRUE(list->GetChild(list->ChildCount() - 1));
            }
        }
        // The frame is inside the timed part, so the cost of releasing the destroyed objects
        // counts as well.
        Frames(1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // If creating took 0.1 seconds, the limit is 20 * 0.1 + 0.5 = 2.5 seconds. The fixed half
        // second keeps timer noise from failing the test when creation is very quick.
        EXPECT_LT(took.count(), 20 * created.count() + 0.5) << order;
        EXPECT_EQ(list->ChildCount(), 0) << order;
    }
}

// The same list against a plain vector through random creations, destructions, moves and
// re-parenting: order, indexes and counts agree after every step, holes or not.
TEST_F(SceneObjectTest, SiblingOrderHoldsThroughRandomChanges)
{
    SceneObject* list = SceneObject::Create("list");
    SceneObject* elsewhere = SceneObject::Create("elsewhere");
    // The expected children in order. Each operation on list is mirrored here, so any difference
    // is a fault in the sibling bookkeeping.
    std::vector<SceneObject*> model;
    Random dice(2026);
    int made = 0;
    for (int step = 0; step < 4000; ++step) {
        const int size = static_cast<int>(model.size());
        const int choice = dice.Range(0, 10);
        // Of ten choices, five create, two destroy, two move and one re-parents, so the list tends
        // to grow. An empty list always creates, since there is nothing to pick.
        if (choice < 5 || size == 0) {
            model.push_back(SceneObject::Create(std::to_string(made++), list));
        } else {
            const int at = dice.Range(0, size);
            SceneObject* picked = model[static_cast<size_t>(at)];
            if (choice < 7) {
                Destroy(picked);
            } else if (choice < 9) {
                const int to = dice.Range(0, size);
                picked->SetSiblingIndex(to);
                // Erase, then insert at to, the same rule SetSiblingIndex follows. After the erase
                // there are size - 1 entries, so the largest value of to, size - 1, appends at the
                // end.
                model.erase(model.begin() + at);
                model.insert(model.begin() + to, picked);
                // The model is already up to date here. Falling through would erase another entry
                // at the same position.
                continue;
            } else {
                picked->SetParent(elsewhere, false);
            }
            // Shared by destroying and re-parenting: in both cases the child has left the list at
            // once.
            model.erase(model.begin() + at);
        }
        ASSERT_EQ(list->ChildCount(), static_cast<int>(model.size())) << "step " << step;
        // One random position is probed per step in both directions, index to child and child to
        // index, which is much cheaper than comparing the full list.
        const int probe = model.empty() ? 0 : dice.Range(0, static_cast<int>(model.size()));
        if (!model.empty()) {
            ASSERT_EQ(list->GetChild(probe), model[static_cast<size_t>(probe)]) << "step " << step;
            ASSERT_EQ(model[static_cast<size_t>(probe)]->GetSiblingIndex(), probe) << "step " << step;
        }
        if (step % 97 == 0) {
            ASSERT_EQ(list->Children(), model) << "step " << step;
            // Lets the destroyed children be released in between, so the list is tested both with
            // releases pending and just after them.
            Frames(1);
        }
    }
    EXPECT_EQ(list->Children(), model);
}

TEST_F(SceneObjectTest, SetParentRefusesCyclesAndKeepsOrder)
{
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b", a);
    SceneObject* c = SceneObject::Create("c", b);
    // c is a grandchild of a, so this would close a loop. The call is refused with an error and a
    // stays at the top level; being its own parent is refused the same way.
    a->SetParent(c);
    EXPECT_EQ(a->Parent(), nullptr);
    a->SetParent(a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(CountLogged(LogType::Error), 2);

    c->SetParent(nullptr);
    EXPECT_EQ(c->Parent(), nullptr);
    // The subtree root a and the moved c make two top-level objects.
    EXPECT_EQ(scene->TopLevelCount(), 2);
    EXPECT_EQ(scene->GetTopLevel(1), c) << "a moved object goes last";
    EXPECT_EQ(c->Path(), "c");
    // Under b again, c has the path a/b/c, which shows that the path follows the current parents.
    c->SetParent(b);
    EXPECT_EQ(c->Path(), "a/b/c");
    EXPECT_TRUE(c->IsChildOf(*a));
    EXPECT_FALSE(a->IsChildOf(*c));
}

TEST_F(SceneObjectTest, PlacementHookRunsOnlyWhenKeepingWorldPlacement)
{
    std::vector<std::string> calls;
    // The hook is global and refers to the local calls vector, so it must be cleared before this
    // test returns.
    SetPlacementHook([&calls](SceneObject& object, SceneObject* oldParent) {
        calls.push_back(object.Name() + " from " + (oldParent ? oldParent->Name() : std::string("top")));
    });
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    b->SetParent(a);
    b->SetParent(nullptr, false);
    b->SetParent(a, true);
    SetPlacementHook(nullptr);
    // Three moves but two calls: the default argument keeps world placement, the move with false
    // is skipped, and the last one asks for it explicitly. Both calls start from the top level.
    EXPECT_EQ(calls, (std::vector<std::string>{"b from top", "b from top"}));
}

TEST_F(SceneObjectTest, RelativeFindSeesInactiveAbsoluteDoesNot)
{
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* layer = SceneObject::Create("1", canvas);
    SceneObject* panel = SceneObject::Create("Panel(Clone)", layer);
    SceneObject* top = SceneObject::Create("Top", panel);
    SceneObject* label = SceneObject::Create("Label", top);
    top->SetActive(false);

    EXPECT_EQ(panel->Find("Top/Label"), label);
    EXPECT_EQ(panel->Find(""), panel);
    EXPECT_EQ(panel->Find("Top/Missing"), nullptr);
    EXPECT_EQ(canvas->Find("1/Panel(Clone)/Top"), top);

    EXPECT_EQ(FindObject("Canvas/1/Panel(Clone)"), panel);
    EXPECT_EQ(FindObject("/Canvas/1/Panel(Clone)"), panel);
    // The full path exists, but Top is inactive. The relative lookup above found the same label
    // regardless.
    EXPECT_EQ(FindObject("Canvas/1/Panel(Clone)/Top/Label"), nullptr);
    EXPECT_EQ(FindObject("1/Panel(Clone)"), nullptr) << "a path starts at the top level";
    EXPECT_EQ(FindObject("Panel(Clone)"), panel) << "a bare name is searched everywhere";
    top->SetActive(true);
    EXPECT_EQ(FindObject("Canvas/1/Panel(Clone)/Top/Label"), label);
}

TEST_F(SceneObjectTest, AbsoluteFindTriesEverySiblingOfTheName)
{
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject::Create("Card", canvas);
    SceneObject* second = SceneObject::Create("Card", canvas);
    SceneObject* star = SceneObject::Create("Star", second);
    // The first Card has no Star, so the absolute lookup must go back and try the second one.
    EXPECT_EQ(FindObject("Canvas/Card/Star"), star);
    EXPECT_EQ(canvas->Find("Card/Star"), nullptr) << "relative lookup takes the first match per step";
}

TEST_F(SceneObjectTest, ComponentQueries)
{
    SceneObject* root = SceneObject::Create("root");
    SceneObject* hidden = SceneObject::Create("hidden", root);
    SceneObject* shown = SceneObject::Create("shown", root);
    hidden->SetActive(false);
    auto* inHidden = hidden->AddComponent<Other>();
    auto* inShown = shown->AddComponent<Other>();
    // GetComponent looks at the object alone; both components sit on children.
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), inShown);
    // Passing true includes inactive objects, and hidden comes first in child order.
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), inHidden);
    EXPECT_EQ(root->GetComponentsInChildren<Other>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Other>(true).size(), 2u);
    EXPECT_EQ(shown->GetComponentInParent<Other>(), inShown);
    auto* onRoot = root->AddComponent<Other>();
    // The upward search starts at the object itself, so its own component wins over the one on
    // root, even though hidden is inactive.
    EXPECT_EQ(hidden->GetComponentInParent<Other>(), inHidden);
    EXPECT_EQ(root->GetComponents<Other>().size(), 1u);
    // The downward search also starts at the object itself, so the new component on root now comes
    // before those of the children.
    EXPECT_EQ(root->GetComponentInChildren<Other>(), onRoot);

    EXPECT_EQ(FindFirstActive<Other>(), onRoot);
    onRoot->SetEnabled(false);
    EXPECT_EQ(FindFirstActive<Other>(), inShown) << "disabled components and inactive objects are skipped";
    shown->SetActive(false);
    // All three are out now: one disabled, two on inactive objects.
    EXPECT_EQ(FindFirstActive<Other>(), nullptr);
}

TEST_F(SceneObjectTest, AppEventsReachEnabledComponentsAndListeners)
{
    Add(SceneObject::Create("A"), "a");
    SceneObject* off = SceneObject::Create("B");
    Add(off, "b");
    off->SetActive(false);
    int id =
        AddAppEventListener([](AppEvent e) { events.push_back("listener " + std::to_string(static_cast<int>(e))); });
    events.clear();
    SendAppEvent(AppEvent::FocusLost);
    SendAppEvent(AppEvent::FocusGained);
    SendAppEvent(AppEvent::Paused);
    SendAppEvent(AppEvent::Resumed);
    // Removed before Quit is sent, so the expected list ends with a.Quit and no listener line.
    RemoveAppEventListener(id);
    SendAppEvent(AppEvent::Quit);
    // For each event the component is told before the listener. Nothing arrives for b, whose
    // object is inactive. The numbers are the enum values, 0 for FocusLost up to 3 for Resumed.
    EXPECT_EQ(events, (Events{"a.Unfocus", "listener 0", "a.Focus", "listener 1", "a.Pause", "listener 2", "a.Resume",
                              "listener 3", "a.Quit"}));
}

TEST_F(SceneObjectTest, RunStopsOnQuitRequestAndSendsQuit)
{
    auto* a = Add(SceneObject::Create("A"), "a");
    int frames = 0;
    a->onUpdate = [&frames](Recorder&) {
        // Tests for exactly 3, so the second Run below, which takes the counter to 4 and 5, makes
        // no new request.
        if (++frames == 3) RequestQuit();
    };
    events.clear();
    EXPECT_EQ(loop.Run(100), 3);
    EXPECT_EQ(events.back(), "a.Quit");
    // With the request cleared, only the frame limit can end the second run.
    ClearQuitRequest();
    EXPECT_EQ(loop.Run(2), 2) << "a frame limit ends the loop too";
}

TEST_F(SceneObjectTest, UnloadAllSparesKeptObjects)
{
    SceneObject* kept = SceneObject::Create("Net");
    kept->SetKeepAcrossScenes(true);
    SceneObject* gone = SceneObject::Create("Panel");
    Handle<SceneObject> goneHandle = gone;
    scene->UnloadAll();
    // The object without the keep flag is gone as soon as UnloadAll returns, with no frame in
    // between.
    EXPECT_FALSE(goneHandle);
    EXPECT_EQ(scene->TopLevelCount(), 1);
    EXPECT_EQ(scene->GetTopLevel(0), kept);
}

TEST_F(SceneObjectTest, CreatingUnderADestroyedParentGivesADeadObject)
{
    SceneObject* parent = SceneObject::Create("P");
    Destroy(parent);
    // Create still returns an object that can be called, so callers need no null check, but it is
    // born destroyed: its handle is empty and it is not in the scene.
    SceneObject* orphan = SceneObject::Create("O", parent);
    ASSERT_NE(orphan, nullptr);
    EXPECT_FALSE(Handle<SceneObject>(orphan));
    EXPECT_FALSE(orphan->ActiveInHierarchy());
    EXPECT_EQ(scene->TopLevelCount(), 0);
    auto* late = orphan->AddComponent<Recorder>();
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(Handle<Recorder>(late));
    // AddComponent on the dead object works the same way: it returns a usable pointer, yet the
    // object does not list the component.
    EXPECT_EQ(orphan->GetComponent<Recorder>(), nullptr);
    Frames(1);
    EXPECT_TRUE(events.empty()) << "a component born destroyed runs no hooks";
}

TEST_F(SceneObjectTest, SceneTeardownRunsDestroyHooks)
{
    auto* a = Add(SceneObject::Create("A"), "a");
    // A destroy hook that makes a replacement (a singleton re-created on access) must not keep teardown going.
    a->onDestroy = [](Recorder&) { SceneObject::Create("Replacement")->AddComponent<Recorder>()->tag = "new"; };
    events.clear();
    scene.reset();
    // The replacement would log at least r.Awake if it came alive, so the exact match proves that
    // objects made during teardown run no hooks.
    EXPECT_EQ(events, (Events{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(CountLogged(LogType::Error), 0);
}

// Hooks that flip their own object or component back and forth: a change made to an object that is
// being synced, from inside its own hooks, is taken up by the sync already running, never by a nested
// one, so the toggling ends with an error line instead of overflowing the stack.
TEST_F(SceneObjectTest, HooksThatKeepTogglingEndWithAnErrorInsteadOfRecursing)
{
    struct Case {
        const char* name;
        std::function<void(Recorder&, bool)> flip;
    };
    const Case cases[] = {
        {"SetActive from its own hooks", [](Recorder& r, bool on) { r.Object().SetActive(on); }},
        {"SetEnabled from its own hooks", [](Recorder& r, bool on) { r.SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Without this, the error logged by the first case would satisfy the check in the second.
        logged.clear();
        SceneObject* object = SceneObject::Create(c.name);
        // Inactive until both actions are set, so the first OnEnable already flips.
        object->SetActive(false);
        Recorder* r = Add(object, "r");
        r->onEnable = [flip = c.flip](Recorder& self) { flip(self, false); };
        r->onDisable = [flip = c.flip](Recorder& self) { flip(self, true); };
        object->SetActive(true);
        EXPECT_TRUE(LoggedContaining(LogType::Error, "keep toggling")) << events.size() << " hooks ran";
        // Bounds the number of hooks run before the engine gives up on the object.
        EXPECT_LT(events.size(), 400u);
        // Cleared so that an OnDisable sent by the destroy cannot start the flipping again.
        r->onEnable = r->onDisable = nullptr;
        Destroy(object);
    }
}

}  // namespace
