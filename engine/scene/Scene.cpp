/*
 * Drives the life of a scene's objects and components: placing trees, sending hooks, finding
 * objects by name, and destroying them in two stages. An activity change is first written as flags
 * by UpdateFlags, then Sync compares them with what each component has already been told and sends
 * the hooks that are due. Hooks run through CallHook, which logs an exception and lets the caller
 * go on. Since a hook may add, move or destroy anything, the walks that call hooks first collect
 * handles and look each one up again before use. Destroyed things go to the scene's two lists, and
 * their memory is freed only by FlushDestroyed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/scene/Properties.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneInternal.h"

namespace engine {

namespace {

// Live scenes in the order made; the last is current.
std::vector<Scene*>& LiveScenes()
{
    // Built on first use, so a scene made during static initialisation still finds the list ready.
    static std::vector<Scene*> scenes;
    return scenes;
}

PlacementHook& Placement()
{
    static PlacementHook hook;
    return hook;
}

// Runs one hook of a component inside the guard; the log line names the hook, type and object.
template <class F>
void CallHook(Component& component, const char* hook, F&& fn)
{
    // The path and message are put together only after a throw, so a hook that succeeds costs no
    // string work.
    try {
        fn();
    } catch (const std::exception& e) {
        std::string_view type = component.TypeName();
        std::string what = std::string(hook) + " of " + std::string(type.empty() ? "a component" : type) + " on " +
                           component.Object().Path();
        detail::LogGuardFailure(what.c_str(), e.what(), &component.Object());
    } catch (...) {
        std::string what = std::string(hook) + " on " + component.Object().Path();
        detail::LogGuardFailure(what.c_str(), "unknown exception", &component.Object());
    }
}

// Parents come before their children, and the object itself is first.
void CollectObjects(SceneObject& object, std::vector<Handle<SceneObject>>& out)
{
    out.emplace_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectObjects(*object.GetChild(i), out);
}

// Backtracks: with steps A, B and two active siblings named A, of which only the second holds a B,
// the first A fails and the loop goes on to the second. `steps` must not be empty, because
// steps[at] is read without a check.
bool MatchActive(SceneObject& object, const std::vector<std::string_view>& steps, size_t at, SceneObject*& found)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!child->ActiveInHierarchy() || child->Name() != steps[at]) continue;
        if (at + 1 == steps.size()) {
            found = child;
            return true;
        }
        if (MatchActive(*child, steps, at + 1, found)) return true;
    }
    return false;
}

// Depth first: a match deep under the first child wins over a second child that matches directly.
// An inactive child hides its whole subtree, and `object` itself is not tested.
SceneObject* FindActiveByName(SceneObject& object, std::string_view name)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) return child;
        if (SceneObject* found = FindActiveByName(*child, name)) return found;
    }
    return nullptr;
}

bool FirstActive(SceneObject& object, const std::function<bool(const SceneObject&)>& has, SceneObject*& found)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!child->ActiveInHierarchy()) continue;
        if (has(*child)) {
            found = child;
            return true;
        }
        if (FirstActive(*child, has, found)) return true;
    }
    return false;
}

}  // namespace

// ---- SceneAccess

void SceneAccess::Sync(Component& c)
{
    // A change made from inside this component's own hooks is taken up by the sync already running
    // (it looks afresh after every hook), never by a nested one: toggling hooks stay bounded. A destroy
    // is final and cannot toggle back, so its OnDisable is sent at once.
    if (c.syncing && !(c.owner && IsDying(*c.owner))) return;
    // Only the outermost call may clear the flag. A nested call let through for a dying object
    // leaves it set, because the outer rounds are still running.
    const bool outer = !c.syncing;
    c.syncing = true;
    SyncRounds(c);
    if (outer) c.syncing = false;
}

void SceneAccess::SyncRounds(Component& c)
{
    // Each hook may change the state again (even destroy the object), so look afresh after every call.
    for (int round = 0; round < 16; ++round) {
        // A hook of the previous round may have destroyed the component. Its memory is still held
        // by the scene's list, so reading the flag here is fine until the next flush.
        if (c.destroyed || !c.owner) return;
        SceneObject& object = *c.owner;
        if (!object.activeInHierarchy) {
            // Routines stop when the object goes inactive. Disabling just the component, handled
            // further down, leaves them running.
            object.scene->Routines().StopAll(c);
            if (c.enableSent) {
                // The flag changes before the call, here and below, so a hook that throws is not
                // sent again in the next round.
                c.enableSent = false;
                CallHook(c, "OnDisable", [&] { c.OnDisable(); });
                continue;
            }
            return;
        }
        // Awake needs only an active object, not an enabled component. For a new, enabled
        // component round 0 sends Awake, round 1 OnEnable and round 2 returns; if Awake disables
        // the component, OnEnable is not sent.
        if (!c.awoken) {
            c.awoken = true;
            CallHook(c, "Awake", [&] { c.Awake(); });
            continue;
        }
        if (c.enabled && !c.enableSent) {
            c.enableSent = true;
            CallHook(c, "OnEnable", [&] { c.OnEnable(); });
            continue;
        }
        if (!c.enabled && c.enableSent) {
            c.enableSent = false;
            CallHook(c, "OnDisable", [&] { c.OnDisable(); });
            continue;
        }
        return;
    }
    // Reached only when all 16 rounds sent a hook and none found the state settled.
    Log::Error("enable and disable hooks keep toggling " + c.Object().Path() + "; giving up", &c.Object());
}

// `activeOnly` looks at objects, not at a component's own enabled state, so callers that want
// enabled ones also test enableSent.
void SceneAccess::CollectComponents(SceneObject& object, std::vector<Handle<Component>>& out, bool activeOnly)
{
    if (activeOnly && !object.activeInHierarchy) return;
    for (auto& c : object.components)
        if (!c->destroyed) out.emplace_back(c.get());
    for (SceneObject* child : object.children) CollectComponents(*child, out, activeOnly);
}

void SceneAccess::SyncSubtree(SceneObject& object)
{
    std::vector<Handle<Component>> list;
    CollectComponents(object, list, false);
    for (auto& h : list)
        if (Component* c = h.Get()) Sync(*c);
}

// Works from the top down, as each child reads the flag its parent has just been given. It sends
// no hooks; a Sync must follow for components to hear of the change.
void SceneAccess::UpdateFlags(SceneObject& object)
{
    bool parentActive = object.isSceneRoot || (object.parent && object.parent->activeInHierarchy);
    object.activeInHierarchy = !object.dying && object.activeSelf && parentActive;
    for (SceneObject* child : object.children) UpdateFlags(*child);
}

// Without a parent the object counts as inactive in UpdateFlags, so a Sync wakes nothing in it
// before it is placed.
std::unique_ptr<SceneObject> SceneAccess::NewDetached(std::string name, Scene& scene)
{
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->scene = &scene;
    return object;
}

// Quiet means that flags, layout notice and hooks are left to the caller; AttachTree does them in
// that order.
SceneObject& SceneAccess::AddChildQuiet(SceneObject& parent, std::unique_ptr<SceneObject> child)
{
    child->parent = &parent;
    child->scene = parent.scene;
    return parent.children.Append(std::move(child));
}

Component& SceneAccess::AddComponentQuiet(SceneObject& object, std::unique_ptr<Component> component)
{
    component->owner = &object;
    object.components.push_back(std::move(component));
    return *object.components.back();
}

// A null parent means the top level. The result is never null: a refused tree comes back already
// destroyed, its memory kept until the next flush.
SceneObject* SceneAccess::AttachTree(std::unique_ptr<SceneObject> tree, SceneObject* parent)
{
    Scene& scene = *tree->scene;
    SceneObject* target = parent ? parent : scene.root.get();
    bool refused = target->scene != &scene || IsDying(*target) || scene.tearingDown;
    if (refused) {
        if (!scene.tearingDown)
            Log::Error("cannot place " + tree->Name() + " under a destroyed object or another scene");
        // A refused tree is still placed first, because DestroyObject turns away an object without
        // a parent. It skips SyncSubtree, so components that have not woken get neither OnDisable
        // nor OnDestroy.
        target = scene.root.get();
    }
    SceneObject& placed = AddChildQuiet(*target, std::move(tree));
    UpdateFlags(placed);
    NoticeLayoutChange(placed);
    if (refused) {
        Destroy(&placed);
        return &placed;
    }
    SyncSubtree(placed);
    return &placed;
}

// If the hook throws, the component stays in place with whatever it had read by then.
void SceneAccess::Deserialize(Component& component, const Properties& properties)
{
    CallHook(component, "Deserialize", [&] { component.Deserialize(properties); });
}

void SceneAccess::CopyFrom(Component& copy, const Component& original, const CloneMap& map)
{
    CallHook(copy, "CopyFrom", [&] { copy.CopyFrom(original, map); });
}

// ---- Scene

Scene::Scene() : root(new SceneObject("")), routines(std::make_unique<RoutineScheduler>())
{
    // The static initialiser runs once per process, however many scenes are made.
    static const bool namesRegistered = [] {
        Log::SetContextNameResolver([](const SceneObject* object) { return object ? object->Path() : std::string(); });
        return true;
    }();
    (void)namesRegistered;
    // This mark stands in for the missing parent in UpdateFlags, and makes DestroyObject leave the
    // root alone.
    root->isSceneRoot = true;
    root->scene = this;
    root->activeInHierarchy = true;
    LiveScenes().push_back(this);
}

// While tearingDown is set, AttachTree destroys whatever a hook tries to place, so the loop
// emptying the root is not kept going by new objects.
Scene::~Scene()
{
    // Destroy runs OnDisable and OnDestroy, so teardown looks like any other destruction.
    tearingDown = true;
    while (root->ChildCount() > 0) Destroy(root->GetChild(root->ChildCount() - 1));
    routines->StopEverything();
    FlushDestroyed();
    auto& live = LiveScenes();
    // Delisted last, so a hook or destructor run by the teardown can still reach this scene
    // through Current() if it is the newest.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Scene& Scene::Current()
{
    if (LiveScenes().empty()) {
        // Never destroyed: hooks must not run during static destruction at exit.
        static Scene* processScene = new Scene();
        // The constructor has listed the new scene, so later calls find it through LiveScenes().
        return *processScene;
    }
    return *LiveScenes().back();
}

int Scene::TopLevelCount() const
{
    return root->ChildCount();
}

SceneObject* Scene::GetTopLevel(int index) const
{
    return root->GetChild(index);
}

// Two passes over one snapshot: every Start that is due runs before the first Update. A component
// added by one of these hooks is not in the list and waits for the next frame.
void Scene::Update()
{
    std::vector<Handle<Component>> list;
    SceneAccess::CollectComponents(*root, list, true);
    for (auto& h : list) {
        Component* c = h.Get();
        if (c && c->enableSent && !c->started) {
            c->started = true;
            CallHook(*c, "Start", [&] { c->Start(); });
        }
    }
    for (auto& h : list) {
        Component* c = h.Get();
        // A component enabled after its turn in the first pass has not started, so it gets no
        // Update until a later frame has sent its Start.
        if (c && c->enableSent && c->started) CallHook(*c, "Update", [&] { c->Update(); });
    }
}

void Scene::StepRoutines()
{
    routines->Step();
}

void Scene::LateUpdate()
{
    std::vector<Handle<Component>> list;
    SceneAccess::CollectComponents(*root, list, true);
    for (auto& h : list) {
        Component* c = h.Get();
        if (c && c->enableSent && c->started) CallHook(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
}

void Scene::FlushDestroyed()
{
    // Destructors may destroy more (a component freeing a pool), so drain until empty.
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        // Moving the lists into locals lets destructors append to the members meanwhile; the next
        // round picks those up. Locals die in reverse order, so singly destroyed components are
        // freed before the objects.
        auto objects = std::move(destroyedObjects);
        auto components = std::move(destroyedComponents);
        destroyedObjects.clear();
        destroyedComponents.clear();
    }
}

void Scene::SendAppEvent(AppEvent event)
{
    std::vector<Handle<Component>> list;
    SceneAccess::CollectComponents(*root, list, true);
    for (auto& h : list) {
        Component* c = h.Get();
        // Unlike Update, this does not ask for `started`: a component hears events as soon as
        // OnEnable was sent.
        if (!c || !c->enableSent) continue;
        switch (event) {
            case AppEvent::FocusLost:
            case AppEvent::FocusGained:
                CallHook(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(event == AppEvent::FocusGained); });
                break;
            case AppEvent::Paused:
            case AppEvent::Resumed:
                CallHook(*c, "OnApplicationPause", [&] { c->OnApplicationPause(event == AppEvent::Paused); });
                break;
            case AppEvent::Quit:
                CallHook(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
                break;
        }
    }
}

void Scene::UnloadAll()
{
    // Collected first because Destroy takes entries out of root->children. Only the flag of
    // top-level objects counts; one set deeper does not save an object whose top-level parent
    // goes.
    std::vector<Handle<SceneObject>> doomed;
    for (SceneObject* child : root->children)
        if (!child->keepAcrossScenes) doomed.emplace_back(child);
    for (auto& h : doomed) Destroy(h.Get());
}

// ---- free functions

SceneObject* FindObject(std::string_view path)
{
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    SceneObject& root = SceneAccess::Root(Scene::Current());
    // A bare name is searched at any depth, while a path with a slash starts at the top level. So
    // "A" may find a nested object, but "A/" only a top-level one.
    if (path.find('/') == std::string_view::npos) return FindActiveByName(root, path);
    std::vector<std::string_view> steps;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Empty steps are dropped: "A//B/" gives A and B. At least one step results, since leading
        // slashes are already gone.
        if (end > start) steps.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    SceneObject* found = nullptr;
    MatchActive(root, steps, 0, found);
    return found;
}

namespace detail {

SceneObject* FindFirstActiveObject(const std::function<bool(const SceneObject&)>& has)
{
    SceneObject* found = nullptr;
    FirstActive(SceneAccess::Root(Scene::Current()), has, found);
    return found;
}

}  // namespace detail

void Destroy(SceneObject* object)
{
    SceneAccess::DestroyObject(object);
}

void Destroy(Component* component)
{
    SceneAccess::DestroyComponent(component);
}

void SceneAccess::DestroyObject(SceneObject* object)
{
    if (!object || SceneAccess::IsDying(*object) || object->isSceneRoot) return;
    if (!object->parent) {
        // The root of a copy still being built (from a Deserialize hook): the copy owns it until placed.
        Log::Error("Destroy of " + object->Name() + ": it is still being instantiated", object);
        return;
    }
    Scene& scene = *object->scene;

    std::vector<Handle<SceneObject>> subtree;
    CollectObjects(*object, subtree);
    // Marked before any hook runs, so AttachTree refuses to place things under the subtree and
    // Sync sends OnDisable even from within a component's own hook.
    for (auto& h : subtree) h->dying = true;

    // Leave the parent at once; the scene keeps the memory until the end of the frame.
    SceneObject* parent = object->parent;
    NoticeLayoutChange(*parent);
    scene.destroyedObjects.push_back(parent->children.Remove(*object));
    object->parent = nullptr;
    SceneAccess::UpdateFlags(*object);

    std::vector<Handle<Component>> components;
    SceneAccess::CollectComponents(*object, components, false);
    // The whole subtree gets its OnDisable before the first OnDestroy. `destroyed` must still be
    // unset here, or SyncRounds would return without sending anything.
    for (auto& h : components)
        if (Component* c = h.Get()) SceneAccess::Sync(*c);
    for (auto& h : components) {
        Component* c = h.Get();
        if (!c || c->destroyed) continue;
        scene.Routines().StopAll(*c);
        if (c->awoken) CallHook(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    // Handles and sibling lookups stay valid through every OnDestroy of the subtree, then all go together.
    for (auto& h : components)
        if (Component* c = h.Get()) {
            c->destroyed = true;
            c->ReleaseSlot();
        }
    for (auto& h : subtree)
        if (SceneObject* o = h.Get()) o->ReleaseSlot();
}

// For a component that is in no object's list: it gets no hooks, and the scene keeps its memory
// until the next flush.
void SceneAccess::Bury(SceneObject& object, std::unique_ptr<Component> component)
{
    component->owner = &object;
    component->destroyed = true;
    component->ReleaseSlot();
    object.scene->destroyedComponents.push_back(std::move(component));
}

void SceneAccess::DestroyComponent(Component* component)
{
    if (!component || component->destroyed || !component->IsAlive() || !component->owner) return;
    SceneObject& object = *component->owner;
    Scene& scene = *object.scene;
    // Set before the hooks, so a repeated Destroy from one of them returns at the check above.
    // Sync ignores the component from here on, which is why OnDisable is sent by hand below.
    component->destroyed = true;
    NoticeLayoutChange(object);
    for (auto it = object.components.begin(); it != object.components.end(); ++it)
        if (it->get() == component) {
            // Ownership moves to the scene, which keeps the component alive while its last hooks
            // run.
            scene.destroyedComponents.push_back(std::move(*it));
            object.components.erase(it);
            break;
        }
    scene.Routines().StopAll(*component);
    if (component->enableSent) {
        component->enableSent = false;
        CallHook(*component, "OnDisable", [&] { component->OnDisable(); });
    }
    if (component->awoken) CallHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
    component->ReleaseSlot();
}

void SetPlacementHook(PlacementHook hook)
{
    Placement() = std::move(hook);
}

namespace detail {

const PlacementHook& CurrentPlacementHook()
{
    // Refers to the one stored hook, so a reference kept by the caller sees a later
    // SetPlacementHook.
    return Placement();
}

}  // namespace detail

}  // namespace engine
