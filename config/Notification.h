#pragma once
// A multicast notification without arguments. Invoke calls the subscribers present when it
// starts, in the order they subscribed; one added meanwhile waits for the next Invoke. One removed
// meanwhile is not called any more: its owner may be gone.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Guard.h"

namespace Table {

class Notification {
public:
    int Add(std::function<void()> handler)
    {
        handlers.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    void Remove(int id)
    {
        for (auto it = handlers.begin(); it != handlers.end(); ++it)
            if (it->first == id) {
                handlers.erase(it);
                return;
            }
    }
    bool Empty() const { return handlers.empty(); }
    // A failing subscriber is logged by the guard and the others still run.
    void Invoke() const
    {
        auto snapshot = handlers;
        for (auto& [id, handler] : snapshot) {
            if (Has(id)) engine::Guard("OnTableLoaded", [&handler = handler] { handler(); });
        }
    }

private:
    bool Has(int id) const
    {
        for (const auto& entry : handlers)
            if (entry.first == id) return true;
        return false;
    }

    std::vector<std::pair<int, std::function<void()>>> handlers;
    int lastId = 0;
};

}  // namespace Table
