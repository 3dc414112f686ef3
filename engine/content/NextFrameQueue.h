#pragma once
// Work put off to the next Run(): actions added while Run() is going wait for the one after.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class NextFrameQueue {
public:
    void Add(std::function<void()> action) { actions.push_back(std::move(action)); }
    bool Empty() const { return actions.empty(); }

    void Run()
    {
        std::vector<std::function<void()>> now = std::move(actions);
        actions.clear();
        for (auto& action : now) action();
    }

private:
    std::vector<std::function<void()>> actions;
};

}  // namespace engine
