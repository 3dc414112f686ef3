#pragma once
// The scene: the tree of top-level objects, end-of-frame destruction, component updates, routines and
// app events. There is one current scene: the one made last of those alive (a test's Scene on the stack
// is current for its lifetime) and it destroys everything it holds when it goes.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/AppEvents.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class RoutineScheduler;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The innermost live Scene; a process-wide one (never torn down) when none was made.
    static Scene& Current();

    int TopLevelCount() const;
    SceneObject* GetTopLevel(int index) const;

    // The frame phases the scene runs (FrameLoop calls them in order).
    void Update();  // Start for components not yet started, then Update
    void StepRoutines();
    void LateUpdate();
    void FlushDestroyed();  // frees what Destroy detached

    // Delivers an app event to every enabled component of every active object (the free SendAppEvent
    // does this for the current scene, then tells the listeners).
    void SendAppEvent(AppEvent event);

    // Destroys every top-level object not marked KeepAcrossScenes.
    void UnloadAll();

    RoutineScheduler& Routines() { return *routines; }

private:
    friend class SceneObject;
    friend struct SceneAccess;

    std::unique_ptr<SceneObject> root;
    std::vector<std::unique_ptr<SceneObject>> destroyedObjects;
    std::vector<std::unique_ptr<Component>> destroyedComponents;
    std::unique_ptr<RoutineScheduler> routines;
    bool tearingDown = false;  // objects made now are born destroyed, so teardown ends
};

// Absolute lookup from the top level, active objects only: "Canvas/1/UIBattlePanel(Clone)/Top".
// Each step tries every active child of that name, so siblings with equal names are all searched.
// A single name without '/' finds the first active object of that name anywhere (depth-first).
SceneObject* FindObject(std::string_view path);

// The first enabled component of type T on an active object, depth-first in sibling order.
template <class T>
T* FindFirstActive();

// Gone now, freed at the end of the frame. Null and already destroyed targets are ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);

// A copy of a live object and its subtree under parent, named with the suffix "(Clone)". Copies names,
// active flags, rects and each component's template properties (references that pointed inside the
// original point into the copy); state set by code is copied by components that implement
// Component::CopyFrom. Components of unregistered types are left out.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

// Recomputes an object's rect after SetParent(..., true) so it keeps its world placement; oldParent is
// null for the top level. The UI layer installs it; without one the local values are kept.
using PlacementHook = std::function<void(SceneObject& object, SceneObject* oldParent)>;
void SetPlacementHook(PlacementHook hook);

namespace detail {
SceneObject* FindFirstActiveObject(const std::function<bool(const SceneObject&)>& has);
}

template <class T>
T* FindFirstActive()
{
    T* found = nullptr;
    detail::FindFirstActiveObject([&found](const SceneObject& object) {
        for (T* t : object.GetComponents<T>())
            if (t->Enabled()) {
                found = t;
                return true;
            }
        return false;
    });
    return found;
}

}  // namespace engine
