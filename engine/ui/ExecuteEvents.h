#pragma once
// Sending an event to the handler components of an object, and finding the receiving object
// upwards from a hit (the rules are in EventHandlers.h).
#include <functional>
#include <utility>
#include <vector>

#include "engine/Guard.h"
#include "engine/scene/SceneObject.h"

namespace engine::ExecuteEvents {

// True when obj has an active-and-enabled component implementing H.
template <class H>
bool CanHandle(const SceneObject& obj)
{
    if (!obj.ActiveInHierarchy()) return false;
    for (H* h : obj.GetComponents<H>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Calls fn on every active-and-enabled H of obj, each in the guard. False when there was none.
template <class H>
bool Execute(SceneObject& obj, const std::function<void(H&)>& fn)
{
    if (!obj.ActiveInHierarchy()) return false;
    std::vector<std::pair<H*, Handle<Component>>> targets;
    for (H* h : obj.GetComponents<H>())
        if (auto* c = dynamic_cast<Component*>(h)) targets.emplace_back(h, Handle<Component>(c));
    bool any = false;
    for (auto& [h, component] : targets) {
        // A handler may destroy or disable the ones after it.
        Component* c = component.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        any = true;
        Guard("ui event", [&fn, h = h] { fn(*h); });  // clang 14 cannot capture a binding itself
    }
    return any;
}

// The first object from start upwards (start included) that can handle H; null for none.
template <class H>
SceneObject* GetEventHandler(SceneObject* start)
{
    for (SceneObject* o = start; o; o = o->Parent())
        if (CanHandle<H>(*o)) return o;
    return nullptr;
}

// Sends to the first handler upwards from start; returns the object that took it, or null. Forward
// an event to the parents with ExecuteUpward<IDragHandler>(Object().Parent(), ...).
template <class H>
SceneObject* ExecuteUpward(SceneObject* start, const std::function<void(H&)>& fn)
{
    SceneObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(*target, fn);
    return target;
}

}  // namespace engine::ExecuteEvents
