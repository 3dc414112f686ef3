#pragma once
// Engine-internal access to the scene's bookkeeping, shared by the scene, templates and routines.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct SceneAccess {
    // Brings a component's hooks in line with its state: Awake, OnEnable or OnDisable as due.
    static void Sync(Component& component);
    static void SyncRounds(Component& component);
    // Sync for every component of the subtree, depth-first.
    static void SyncSubtree(SceneObject& object);
    // Recomputes the cached active-in-hierarchy flags of the subtree; runs no hooks.
    static void UpdateFlags(SceneObject& object);
    static void CollectComponents(SceneObject& object, std::vector<Handle<Component>>& out, bool activeOnly);

    static SceneObject& Root(Scene& scene) { return *scene.root; }
    static Scene* SceneOf(const SceneObject& object) { return object.scene; }
    static bool IsDying(const SceneObject& object) { return object.dying || !object.IsAlive(); }

    // A detached object with no hooks run; templates build a copy this way before attaching it.
    static std::unique_ptr<SceneObject> NewDetached(std::string name, Scene& scene);
    static void SetActiveSelfQuiet(SceneObject& object, bool active) { object.activeSelf = active; }
    static SceneObject& AddChildQuiet(SceneObject& parent, std::unique_ptr<SceneObject> child);
    static Component& AddComponentQuiet(SceneObject& object, std::unique_ptr<Component> component);
    // Puts a detached tree under parent (top level when null) and runs the due hooks.
    static SceneObject* AttachTree(std::unique_ptr<SceneObject> tree, SceneObject* parent);

    static void SetSource(Component& component, std::shared_ptr<const detail::ComponentSource> source)
    {
        component.source = std::move(source);
    }
    static const detail::ComponentSource* Source(const Component& component) { return component.source.get(); }
    static void Deserialize(Component& component, const Properties& properties);
    static void CopyFrom(Component& copy, const Component& original, const CloneMap& map);

    static void DestroyObject(SceneObject* object);
    // Keeps a component for a destroyed object until the end of the frame, already destroyed.
    static void Bury(SceneObject& object, std::unique_ptr<Component> component);
    static void DestroyComponent(Component* component);
};

namespace detail {
const PlacementHook& CurrentPlacementHook();
}

}  // namespace engine
