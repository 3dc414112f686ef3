#pragma once
// What an owner-bound callback is bound to: a scene object or a component. The callback of a gone
// owner is dropped, never called, so a panel that closes takes its tweens, listeners, hooks and load
// callbacks with it. Pass `this` from a component, or any Handle<T>:
//
//   button->onClick.AddListener(this, [this] { Close(); });
//   Tween::Float(this, 0.f, 1.f, 0.5f, [label = Handle<Text>(label)](float a) { label->SetAlpha(a); });
//   ContentCatalog::Main().Load(address, ContentKind::Text).OnComplete(this, [this](const auto& op) { ... });
//
// An owner that is null or already gone when the callback is registered counts as gone from the start.
#include "engine/scene/Handle.h"

namespace engine {

class SceneObject;

class Owner {
public:
    Owner(const Trackable* target)  // NOLINT: implicit by design, so `this` and pointers pass as owners
        : handle(const_cast<Trackable*>(target))
    {}
    template <class T>
    Owner(const Handle<T>& target) : Owner(target.Get())  // NOLINT: implicit by design
    {}

    bool Alive() const { return handle.Get() != nullptr; }
    // The object the owner is or sits on, while it lives: the context of a failure's log line.
    const SceneObject* Context() const;
    // The owner's address while it lives, for kill-by-target keys; null once gone.
    const void* Key() const { return handle.Get(); }

private:
    Handle<Trackable> handle;
};

}  // namespace engine
