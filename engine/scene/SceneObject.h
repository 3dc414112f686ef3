#pragma once
// A node of the scene: name, active flag, parent, ordered children, components and a rect transform.
//
// Ownership: an object is owned by its parent (top-level objects by the scene); components by their
// object. Hold a Handle<SceneObject> across frames, never the pointer.
//
// Rules:
// - New children go last; sibling order is draw order.
// - Find("a/b/c") walks names from this object, first match per step, inactive children included.
//   The absolute lookup FindObject (Scene.h) sees only active objects.
// - Destroy (Scene.h) detaches the object and deactivates it at once, runs OnDisable then OnDestroy, makes
//   every handle to it and its components report gone, and frees the memory at the end of the frame.
//   A destroyed object ignores further changes and reports no parent.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/ChildList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Scene;

class SceneObject : public Trackable {
public:
    // A new active object, last child of parent (the scene's top level when null).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Null for top-level and destroyed objects.
    SceneObject* Parent() const;
    // Null parent moves the object to the top level. keepWorldPlacement asks the UI layer's placement
    // hook (SetPlacementHook) to recompute the rect so the object stays where it was on screen; without
    // it the local rect values are kept. Refused (logged) when parent is this object or inside it.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    // True when ancestor is this object or one of its ancestors.
    bool IsChildOf(const SceneObject& ancestor) const;

    int ChildCount() const { return children.Count(); }
    // Null (logged) when index is out of range.
    SceneObject* GetChild(int index) const;
    // A snapshot of the children, safe to walk while destroying or moving them.
    std::vector<SceneObject*> Children() const;
    // Destroys every child. Destroy detaches at once, so a loop over GetChild(i) by rising index
    // would skip every other child; use this or a snapshot.
    void DestroyChildren();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Null when a step does not match; an empty path is this object.
    SceneObject* Find(std::string_view relativePath) const;
    // Names from the top level down, joined by '/'.
    std::string Path() const;

    // There is one scene: the mark only spares the object from Scene::UnloadAll.
    bool KeepAcrossScenes() const { return keepAcrossScenes; }
    void SetKeepAcrossScenes(bool keep) { keepAcrossScenes = keep; }

    RectTransform& Rect() { return rect; }
    const RectTransform& Rect() const { return rect; }

    // Awake and OnEnable run inside the call when the object is active in the hierarchy. On a destroyed
    // object the component is born destroyed (its handles report gone) but the pointer stays usable until
    // the end of the frame.
    template <class T>
    T* AddComponent()
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>();
        T* raw = component.get();
        return Attach(std::move(component)) ? raw : nullptr;
    }
    // By registered type name (ComponentRegistry.h); null (logged) when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components)
            if (!c->destroyed)
                if (T* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& c : components)
            if (!c->destroyed)
                if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then descendants depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (SceneObject* child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component* GetComponentAt(int index) const;

private:
    friend class Scene;
    friend class Component;
    friend struct SceneAccess;
    friend class ChildList;
    explicit SceneObject(std::string name);

    bool Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (SceneObject* child : children) child->template CollectInChildren<T>(found, includeInactive);
    }

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool keepAcrossScenes = false;
    bool isSceneRoot = false;
    bool dying = false;  // inside Destroy or destroyed: changes are ignored
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;
    ChildList children;
    std::size_t slot = 0;  // where this object sits in its parent's list
    std::vector<std::unique_ptr<Component>> components;
    RectTransform rect;
};

}  // namespace engine
