#pragma once
// A widget's listener list (a button's click, a toggle's value change). Listeners are added with an
// id that removes them again; Invoke calls the list as it was when the call began, each listener
// inside the engine's guard, so a listener may add or remove listeners, or throw, safely.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Guard.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn)
    {
        const int id = ++lastId;
        listeners.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    bool RemoveListener(int id)
    {
        return std::erase_if(listeners, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void RemoveAllListeners() { listeners.clear(); }
    bool HasListener(int id) const
    {
        for (const Entry& e : listeners)
            if (e.id == id) return true;
        return false;
    }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const
    {
        const std::vector<Entry> snapshot = listeners;
        for (const Entry& e : snapshot) {
            if (*e.fn) Guard("ui listener", [&] { (*e.fn)(args...); });
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners;
    int lastId = 0;
};

}  // namespace engine
