#pragma once
// The guard around every callback the engine dispatches (component hooks, routine steps, async
// completions, tweens, timers, buttons): a failure is logged as an exception and the caller goes on.
#include <exception>
#include <utility>

namespace engine {

class SceneObject;

namespace detail {
// Logs "what: message" as an exception, with the object as context when given.
void LogGuardFailure(const char* what, const char* message, const SceneObject* context = nullptr);
}  // namespace detail

// Runs fn; returns false when it threw. `what` names the callback in the log line ("what: message").
template <class F>
bool Guard(const char* what, F&& fn)
{
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        detail::LogGuardFailure(what, e.what());
    } catch (...) {
        detail::LogGuardFailure(what, "unknown exception");
    }
    return false;
}

}  // namespace engine
