// Random sequences of scene operations, some made from inside hooks, against the lifecycle rules.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// What the hooks of one component have done so far. It is kept outside the component so that it
// can still be read after the component is freed.
struct Record {
    int awake = 0;
    int destroyed = 0;
    bool enabled = false;  // between OnEnable and OnDisable
    bool started = false;
    bool freed = false;
};

std::map<int, Record> records;
std::vector<std::string> violations;
// Points at the generator local to the running test. Hooks roll it, so it must be set whenever a
// Tracker hook can run.
Random* dice = nullptr;
// Not reset between seeds, so an id is not reused in a later run.
int nextId = 1;
int depth = 0;

void RandomOperation();

class Tracker : public Component {
public:
    Tracker() : id(nextId++) { records[id]; }
    ~Tracker() override { records[id].freed = true; }
    int id;

private:
    Record& R() { return records[id]; }
    // Notes the broken rule instead of failing on the spot, so the run goes on and the test
    // reports the total with the first one.
    void Check(bool ok, const char* what)
    {
        if (!ok) violations.push_back(std::string(what) + " (component " + std::to_string(id) + ")");
    }
    // Now and then a hook changes the scene, as game code does.
    void Meddle()
    {
        // One hook in eight acts, down to two nested levels: an operation may trigger a hook that
        // runs another, but hooks inside that one stay passive. This bounds the recursion.
        if (depth < 2 && dice->Range(0, 8) == 0) {
            ++depth;
            RandomOperation();
            --depth;
        }
    }

protected:
    void Awake() override
    {
        Check(R().awake == 0 && R().destroyed == 0, "Awake twice or after OnDestroy");
        Check(Object().ActiveInHierarchy(), "Awake on an inactive object");
        ++R().awake;
        Meddle();
    }
    void OnEnable() override
    {
        Check(R().awake == 1 && !R().enabled && R().destroyed == 0, "OnEnable out of turn");
        // The record changes before Meddle, here and in the other hooks. Meddle may disable this
        // same component, and the nested OnDisable must already find it enabled.
        R().enabled = true;
        Meddle();
    }
    void Start() override
    {
        Check(R().enabled && !R().started, "Start out of turn");
        R().started = true;
        Meddle();
    }
    void Update() override
    {
        Check(R().enabled && R().started && Object().ActiveInHierarchy() && Enabled(), "Update out of turn");
        Meddle();
    }
    void LateUpdate() override { Check(R().enabled && R().started, "LateUpdate out of turn"); }
    void OnDisable() override
    {
        Check(R().enabled, "OnDisable without OnEnable");
        R().enabled = false;
        Meddle();
    }
    void OnDestroy() override
    {
        // Requires that Awake ran and that OnDisable came first, so a component that never woke
        // must not get here.
        Check(R().awake == 1 && R().destroyed == 0 && !R().enabled, "OnDestroy out of turn");
        ++R().destroyed;
        Meddle();
    }
};

std::vector<Handle<SceneObject>> objects;
std::vector<Handle<Tracker>> trackers;

SceneObject* AnyObject()
{
    // Null means either an empty pool or a handle whose object is gone; callers treat both as
    // nothing to act on.
    if (objects.empty()) return nullptr;
    return objects[static_cast<size_t>(dice->Range(0, static_cast<int>(objects.size())))].Get();
}

Tracker* AnyTracker()
{
    if (trackers.empty()) return nullptr;
    return trackers[static_cast<size_t>(dice->Range(0, static_cast<int>(trackers.size())))].Get();
}

// The handle is taken by value, so the coroutine keeps its own copy across suspensions. The loop
// has no exit: the routine must be stopped from outside once its host is gone or inactive.
Routine Watch(Handle<Tracker> host)
{
    for (;;) {
        if (!host || !host->Object().ActiveInHierarchy())
            violations.push_back("routine resumed for a gone or inactive host");
        co_await NextFrame();
    }
}

void RandomOperation()
{
    // Either may be null, and both may be the same object or relatives, so case 4 also attempts
    // moves that would form a cycle.
    SceneObject* a = AnyObject();
    SceneObject* b = AnyObject();
    Tracker* t = AnyTracker();
    switch (dice->Range(0, 11)) {
        case 0:
        case 1:
            objects.emplace_back(SceneObject::Create("o", dice->Range(0, 3) == 0 ? nullptr : a));
            break;
        case 2:
            // The extra coin flip makes destruction rarer than creation, 1 in 22 against 2 in 11,
            // so that there stays something to work on.
            if (a && dice->Range(0, 2) == 0) Destroy(a);
            break;
        case 3:
            if (a) a->SetActive(dice->Range(0, 2) == 0);
            break;
        case 4:
            if (a) a->SetParent(dice->Range(0, 4) == 0 ? nullptr : b, dice->Range(0, 2) == 0);
            break;
        case 5:
        case 6:
            if (a) trackers.emplace_back(a->AddComponent<Tracker>());
            break;
        case 7:
            if (t && dice->Range(0, 3) == 0) Destroy(t);
            break;
        case 8:
            if (t) t->SetEnabled(dice->Range(0, 2) == 0);
            break;
        case 9:
            // Covers -1 to 4, so indexes below zero and past the end occur too.
            if (a) a->SetSiblingIndex(dice->Range(-1, 5));
            break;
        case 10:
            if (a && dice->Range(0, 3) == 0) {
                SceneObject* copy = Instantiate(*a, b);
                objects.emplace_back(copy);
                // Passing true picks up trackers on inactive parts of the copy as well.
                for (Tracker* c : copy->GetComponentsInChildren<Tracker>(true)) trackers.emplace_back(c);
            } else if (t) {
                t->StartRoutine(Watch(t));
            }
            break;
    }
}

class SceneStressTest : public SceneFixture, public ::testing::WithParamInterface<int> {
protected:
    SceneStressTest()
    {
        RegisterComponent<Tracker>("Tracker");
        records.clear();
        violations.clear();
        objects.clear();
        trackers.clear();
    }
    ~SceneStressTest() override { dice = nullptr; }
};

TEST_P(SceneStressTest, LifecycleRulesHoldUnderRandomChanges)
{
    Random random(GetParam());
    dice = &random;
    for (int step = 0; step < 4000; ++step) {
        // About one step in ten is a frame, so several changes pile up between frames.
        if (random.Range(0, 10) == 0)
            Frames(1);
        else
            RandomOperation();
        // Keep the pools small so operations hit live targets.
        if (objects.size() > 200) objects.erase(objects.begin(), objects.begin() + 100);
        // Drops only the oldest handles, 201 down to 101; the components themselves live on in the
        // scene.
        if (trackers.size() > 200) trackers.erase(trackers.begin(), trackers.begin() + 100);
    }
    Frames(2);
    // Done by hand so that the remaining trackers are destroyed and freed before the records are
    // checked, and while the generator their hooks roll still exists.
    scene.reset();

    // The message is built only on failure, so front is not called on an empty list.
    EXPECT_TRUE(violations.empty()) << violations.size() << " violations, first: " << violations.front();
    // Only exceptions count, since refused operations such as a cycle log plain errors.
    EXPECT_EQ(CountLogged(LogType::Exception), 0);
    int awoken = 0;
    for (const auto& [id, r] : records) {
        EXPECT_TRUE(r.freed) << "component " << id << " was never freed";
        EXPECT_EQ(r.destroyed, r.awake) << "component " << id << ": OnDestroy exactly when Awake ran";
        EXPECT_FALSE(r.enabled) << "component " << id << " ended enabled";
        awoken += r.awake;
    }
    // Guards against a run in which so little happened that the checks above pass without testing
    // anything.
    EXPECT_GT(awoken, 100) << "the run exercised the hooks";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SceneStressTest, ::testing::Values(1, 42, 2026));

}  // namespace
