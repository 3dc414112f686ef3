#pragma once
// The scene's list of running routines; components start and stop theirs through Component.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

namespace detail {
struct RoutineEntry {
    uint64_t id = 0;
    std::string name;
    Handle<Component> host;
    Routine::CoHandle root;  // null once ended and destroyed
    int64_t lastRunFrame = -1;
    bool running = false;  // one of its frames is executing: destruction waits for the next wait
    bool stopped = false;
    bool failed = false;
};
}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine, std::string name);
    // Resumes every routine whose wait is over, once each, in the order they were started.
    void Step();

    void Stop(RoutineHandle handle);
    void StopNamed(const Component& host, std::string_view name);
    void StopAll(const Component& host);
    void StopEverything();

    bool IsRunning(uint64_t id) const;
    // Routines that have not ended.
    int RunningCount() const;

private:
    void Resume(detail::RoutineEntry& entry, Routine::CoHandle frame);
    void End(detail::RoutineEntry& entry);
    void Compact();
    template <class Pred>
    void StopHosted(const Component& host, Pred pred);

    std::vector<std::unique_ptr<detail::RoutineEntry>> entries;
    // The entries of each host, so stopping a component's routines costs only those (hiding a panel
    // stops every component's).
    std::unordered_map<Handle<Component>, std::vector<detail::RoutineEntry*>> byHost;
    // Walks of `entries` under way (a step or a stop): a routine started meanwhile must not compact
    // the list under them.
    int stepping = 0;
};

}  // namespace engine
