/*
 * Edits and searches the object tree: creating, moving, reordering and activating objects,
 * resolving names and attaching components. SetActive and SetParent share one order: refuse dying
 * objects, change the state, refresh the cached active flags, send the layout notice, and only
 * then sync components, so hooks run on a finished tree. Top-level objects hang under a root
 * object flagged isSceneRoot, which Parent and Path leave out.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneInternal.h"

namespace engine {

SceneObject::SceneObject(std::string name_) : name(std::move(name_))
{
    rect.owner = this;
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent)
{
    // With a parent, its scene wins over the current one, so parent and child agree on their
    // scene.
    Scene& scene = parent ? *parent->scene : Scene::Current();
    return SceneAccess::AttachTree(SceneAccess::NewDetached(std::move(name), scene), parent);
}

void SceneObject::SetActive(bool active)
{
    // Setting the flag to the value it already has ends here, so it triggers neither a layout
    // notice nor hooks.
    if (SceneAccess::IsDying(*this) || isSceneRoot || activeSelf == active) return;
    activeSelf = active;
    // The whole subtree gets its flags before any hook runs; a hook that asks another object in it
    // for ActiveInHierarchy gets the new answer.
    SceneAccess::UpdateFlags(*this);
    NoticeLayoutChange(*this);
    SceneAccess::SyncSubtree(*this);
}

SceneObject* SceneObject::Parent() const
{
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* o = this; o; o = o->parent)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement)
{
    if (SceneAccess::IsDying(*this) || isSceneRoot) return;
    // A copy under construction has no parent until AttachTree links it, so there is no child list
    // to take it from.
    if (!parent) {
        Log::Error("SetParent of " + name + ": it is still being instantiated", this);
        return;
    }
    SceneObject* target = newParent ? newParent : &SceneAccess::Root(*scene);
    if (SceneAccess::IsDying(*target) || target->scene != scene) {
        Log::Error("SetParent of " + Path() + ": the new parent is destroyed or in another scene", this);
        return;
    }
    // IsChildOf also counts the object itself, so one test covers both cases. Without it the
    // object would end up owned by its own subtree.
    if (target->IsChildOf(*this)) {
        Log::Error("SetParent of " + Path() + ": the new parent is the object itself or inside it", this);
        return;
    }
    if (target == parent) return;
    SceneObject* oldParent = parent;
    // Ownership passes through this local between the two lists, which keeps the object alive
    // while neither parent holds it.
    std::unique_ptr<SceneObject> self = oldParent->children.Remove(*this);
    parent = target;
    target->children.Append(std::move(self));
    SceneAccess::UpdateFlags(*this);
    NoticeLayoutChange(*oldParent);
    NoticeLayoutChange(*this);
    const PlacementHook& hook = detail::CurrentPlacementHook();
    // The rect is recomputed before the sync below, so a hook run by the move finds the final
    // placement.
    if (keepWorldPlacement && hook) hook(*this, oldParent->isSceneRoot ? nullptr : oldParent);
    SceneAccess::SyncSubtree(*this);
}

SceneObject* SceneObject::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount()) {
        Log::Error("GetChild(" + std::to_string(index) + ") of " + Path() + ": it has " + std::to_string(ChildCount()) +
                       " children",
                   this);
        return nullptr;
    }
    return children.At(index);
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> list;
    list.reserve(static_cast<size_t>(children.Count()));
    for (SceneObject* child : children) list.push_back(child);
    return list;
}

void SceneObject::DestroyChildren()
{
    // Destroy runs hooks, and one of them may destroy a later child. The handle then yields null,
    // which Destroy ignores, where a raw pointer could dangle.
    std::vector<Handle<SceneObject>> doomed;
    for (SceneObject* child : children) doomed.emplace_back(child);
    for (auto& h : doomed) Destroy(h.Get());
}

int SceneObject::GetSiblingIndex() const
{
    return parent ? parent->children.IndexOf(*this) : 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent || SceneAccess::IsDying(*this)) return;
    // Having a parent means the list holds at least this object, so the upper bound is never below
    // 0. Among three children, 7 becomes 2 and -4 becomes 0.
    int to = std::clamp(index, 0, parent->children.Count() - 1);
    int from = GetSiblingIndex();
    if (from == to) return;
    NoticeLayoutChange(*this);
    parent->children.Move(from, to);
}

void SceneObject::SetAsLastSibling()
{
    if (parent) SetSiblingIndex(parent->children.Count() - 1);
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const SceneObject* at = this;
    size_t start = 0;
    // Empty steps are skipped, so "a//b" and "a/b/" both act as "a/b". An empty path makes one
    // empty step and returns this object. A failed step sets at to null and ends the walk, without
    // trying a later sibling of the same name.
    while (at && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view step = path.substr(start, end - start);
        start = end + 1;
        if (step.empty()) continue;
        const SceneObject* next = nullptr;
        for (SceneObject* child : at->children)
            if (child->name == step) {
                next = child;
                break;
            }
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const
{
    if (isSceneRoot) return "";
    std::string path = name;
    // Also works on a detached tree, where the path starts at that tree's top object.
    for (const SceneObject* o = parent; o && !o->isSceneRoot; o = o->parent) path = o->name + "/" + path;
    return path;
}

Component* SceneObject::AddComponent(std::string_view typeName)
{
    std::unique_ptr<Component> component = CreateComponent(typeName);
    if (!component) {
        Log::Error(
            "AddComponent on " + Path() + ": no component type is registered as \"" + std::string(typeName) + "\"",
            this);
        return nullptr;
    }
    Component* raw = component.get();
    return Attach(std::move(component)) ? raw : nullptr;
}

Component* SceneObject::GetComponentAt(int index) const
{
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return components[static_cast<size_t>(index)].get();
}

bool SceneObject::Attach(std::unique_ptr<Component> component)
{
    if (SceneAccess::IsDying(*this)) {
        // Born destroyed: the caller still gets a component that lives to the end of the frame.
        SceneAccess::Bury(*this, std::move(component));
        return true;
    }
    Component& added = SceneAccess::AddComponentQuiet(*this, std::move(component));
    NoticeLayoutChange(*this);
    // Comes last, so Awake already finds the component on its object.
    SceneAccess::Sync(added);
    return true;
}

}  // namespace engine
