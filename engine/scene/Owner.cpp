/*
 * Finds the scene object behind an owner: the target itself, a component's object, or null once
 * gone.
 */
#include "engine/scene/Owner.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const SceneObject* Owner::Context() const
{
    Trackable* target = handle.Get();
    if (auto* object = dynamic_cast<SceneObject*>(target)) return object;
    if (auto* component = dynamic_cast<Component*>(target)) return &component->Object();
    return nullptr;
}

}  // namespace engine
