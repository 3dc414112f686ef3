#pragma once
// A widget's listener list (a button's click, a toggle's value change). Listeners are added with an
// id that removes them again; Invoke calls the list as it was when the call began, each listener
// inside the engine's guard, so a listener may add or remove listeners, or throw, safely. A listener
// removed during a dispatch is not called later in it (as frame hooks and app-event listeners).
//
// AddListener(owner, fn) is the form for listeners that belong to a scene object (a panel listening
// to a button it does not own): once the owner is gone the listener is dropped, never called.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Guard.h"
#include "engine/scene/Owner.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) { return Add(std::move(fn), std::nullopt); }
    int AddListener(Owner owner, Listener fn) { return Add(std::move(fn), owner); }
    bool RemoveListener(int id)
    {
        return std::erase_if(listeners, [id](const std::shared_ptr<Entry>& e) {
                   if (e->id != id) return false;
                   e->removed = true;
                   return true;
               }) > 0;
    }
    void RemoveAllListeners()
    {
        for (auto& e : listeners) e->removed = true;
        listeners.clear();
    }
    bool HasListener(int id) const
    {
        for (const auto& e : listeners)
            if (e->id == id && e->Live()) return true;
        return false;
    }
    // Listeners that can still be called: those of gone owners do not count.
    int ListenerCount() const
    {
        int n = 0;
        for (const auto& e : listeners) n += e->Live() ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const
    {
        const std::vector<std::shared_ptr<Entry>> snapshot = listeners;
        for (const auto& e : snapshot) {
            if (e->Live() && e->fn) Guard("ui listener", [&] { e->fn(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
        std::optional<Owner> owner;
        bool removed = false;
        bool Live() const { return !removed && (!owner || owner->Alive()); }
    };
    int Add(Listener fn, std::optional<Owner> owner)
    {
        std::erase_if(listeners, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
        const int id = ++lastId;
        listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), owner}));
        return id;
    }
    std::vector<std::shared_ptr<Entry>> listeners;
    int lastId = 0;
};

}  // namespace engine
