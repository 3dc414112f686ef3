#pragma once
// An asynchronous operation: a shared state that a producer completes (now or in a later frame, always
// on the main thread) and any number of holders observe.
//
// Rules:
// - Async<T> is a cheap copyable handle; every copy sees the same state. A default-made Async is pending.
// - The producer calls Complete(value) or Fail(error) once; later calls are ignored.
// - Callbacks added with OnComplete run inside Complete/Fail, in the order they were added, each inside
//   engine::Guard. A callback added to an operation that is already done runs inside the OnComplete
//   call, so a cached result calls back before the function that returned it returns.
// - OnComplete(owner, fn) is the form for anything that belongs to a scene object: fn is dropped,
//   never called, once the owner is gone (also when it goes inside an earlier callback of the same
//   completion).
// - A routine may `co_await` an Async: it goes on at once when the operation is already done, otherwise
//   in the routine step of the first frame that finds it done. The await yields the Async itself, so
//   the routine reads Result() or Error().
// - Not thread-safe: producers on other threads hand their results to the main thread first.
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Guard.h"
#include "engine/scene/Owner.h"

namespace engine {

template <class T = void>
class Async {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Callback = std::function<void(const Async&)>;

    Async() : state(std::make_shared<State>()) {}

    static Async Completed(Value value = {})
    {
        Async op;
        op.Complete(std::move(value));
        return op;
    }
    static Async Failed(std::string error)
    {
        Async op;
        op.Fail(std::move(error));
        return op;
    }

    bool IsDone() const { return state->done; }
    bool Succeeded() const { return state->done && !state->failed; }
    bool HasFailed() const { return state->done && state->failed; }
    // The value; a default Value while pending or after a failure.
    const Value& Result() const
    {
        static const Value none{};
        return state->value ? *state->value : none;
    }
    // Empty unless the operation failed.
    const std::string& Error() const { return state->error; }
    // 0..1 as reported by the producer; 1 once done.
    float Progress() const { return state->done ? 1.f : state->progress; }

    void OnComplete(Callback callback) const
    {
        if (!callback) return;
        if (state->done) {
            Async self = *this;
            Guard("Async.OnComplete", [&] { callback(self); });
            return;
        }
        state->callbacks.push_back(std::move(callback));
    }
    void OnComplete(Owner owner, Callback callback) const
    {
        if (!callback || !owner.Alive()) return;
        OnComplete([owner, callback = std::move(callback)](const Async& op) {
            if (owner.Alive()) callback(op);
        });
    }

    void Complete(Value value = {}) const
    {
        if (state->done) return;
        state->value = std::move(value);
        Finish();
    }
    void Fail(std::string error) const
    {
        if (state->done) return;
        state->failed = true;
        state->error = error.empty() ? "failed" : std::move(error);
        Finish();
    }
    void SetProgress(float progress) const
    {
        // NaN counts as no progress: readers scale it into byte counts.
        state->progress = !(progress > 0.f) ? 0.f : (progress > 1.f ? 1.f : progress);
    }

    // Awaiting from a coroutine whose promise offers SetWaitUntil(std::function<bool()>), as Routine's does.
    struct Awaiter {
        Async op;
        bool await_ready() const noexcept { return op.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) const
        {
            handle.promise().SetWaitUntil([s = op.state] { return s->done; });
        }
        Async await_resume() const noexcept { return op; }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{*this}; }

private:
    struct State {
        bool done = false;
        bool failed = false;
        float progress = 0.f;
        std::optional<Value> value;
        std::string error;
        std::vector<Callback> callbacks;
    };

    void Finish() const
    {
        state->done = true;
        // A callback may drop the object Complete was called on, so work on a copy.
        Async self = *this;
        auto callbacks = std::move(self.state->callbacks);
        self.state->callbacks.clear();
        for (auto& callback : callbacks) Guard("Async.OnComplete", [&] { callback(self); });
    }

    std::shared_ptr<State> state;
};

}  // namespace engine
