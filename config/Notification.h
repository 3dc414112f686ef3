#pragma once
// A multicast notification without arguments. Invoke calls the subscribers present when it
// starts, in the order they subscribed; one that is added or removed meanwhile is not affected
// until the next Invoke.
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
        for (auto& [id, handler] : snapshot)
            engine::Guard("OnTableLoaded", [&] { handler(); });
    }

private:
    std::vector<std::pair<int, std::function<void()>>> handlers;
    int lastId = 0;
};

}  // namespace Table
