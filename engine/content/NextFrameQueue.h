#pragma once
// Work put off to the next Run(): actions added while Run() is going wait for the one after.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class NextFrameQueue {
public:
    NextFrameQueue() = default;
    NextFrameQueue(const NextFrameQueue&) = delete;
    NextFrameQueue& operator=(const NextFrameQueue&) = delete;

    void Add(std::function<void()> action) { actions.push_back(std::move(action)); }
    bool Empty() const { return actions.empty(); }

    // False when an action destroyed the queue (with its owner): the remaining actions are dropped
    // and the caller must not touch its members.
    bool Run()
    {
        std::vector<std::function<void()>> now = std::move(actions);
        actions.clear();
        const std::weak_ptr<bool> alive = token;
        for (auto& action : now) {
            if (alive.expired()) return false;
            action();
        }
        return !alive.expired();
    }

private:
    std::vector<std::function<void()>> actions;
    std::shared_ptr<bool> token = std::make_shared<bool>(true);
};

}  // namespace engine
