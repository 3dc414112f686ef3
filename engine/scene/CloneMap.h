#pragma once
// Given to Component::CopyFrom while a live object is cloned: maps what lies inside the cloned
// subtree to its copy. What lies outside maps to itself, so references leaving the clone keep their
// target; null maps to null.
#include <type_traits>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class CloneMap {
public:
    SceneObject* Map(SceneObject* original) const
    {
        auto it = objects.find(original);
        return it != objects.end() ? it->second : original;
    }
    template <class T>
    requires std::is_base_of_v<Component, T> T* Map(T* original) const
    {
        auto it = components.find(original);
        if (it == components.end()) return original;
        return dynamic_cast<T*>(it->second);
    }
    template <class T>
    Handle<T> Map(const Handle<T>& original) const
    {
        return Handle<T>(Map(original.Get()));
    }

private:
    friend struct CloneMapAccess;
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

}  // namespace engine
