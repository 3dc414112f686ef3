#pragma once
// Resumable routines: C++20 coroutines hosted by a component (Component::StartRoutine).
//
//   Routine Blink(Handle<Image> image, int times) {       // parameters by value
//       for (int i = 0; i < times; ++i) {
//           co_await WaitSeconds(0.2);
//           if (!image) co_return;
//           image->SetEnabled(!image->Enabled());
//       }
//       co_await Fade(image);                              // a nested routine, run to its end
//       auto op = co_await LoadText("Table/tbhero.json");  // an Async<T>: yields the operation
//   }
//
// Rules:
// - Starting runs the routine to its first wait at once. A routine is resumed in the routine phase of a
//   later frame, never twice in one frame, and never after it is stopped.
// - WaitSeconds counts game time (scaled); negative counts as 0; every wait lasts at least one frame.
//   WaitSecondsRealtime ignores the time scale. NextFrame resumes in the next frame.
// - Awaiting an Async goes on at once when it is already done, else in the first routine phase that
//   finds it done. Awaiting a routine runs it at once as a nested step; the outer one resumes as soon as
//   the inner one ends. Awaiting a RoutineHandle waits until that (independently started) routine ends.
// - Stopping destroys the frames (nested ones included) at once, so RAII guards run; a routine that is
//   executing when it is stopped is destroyed as soon as it reaches its next wait.
// - An exception escaping a routine is logged as an exception (as the guard does) and ends that routine
//   and every routine awaiting it; the frame goes on.
// - g++ 12: parameters by value, no capturing lambda as a coroutine, `co_await` only as a statement.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineEntry;
}

class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> waitUntil;  // null: resume at the next routine phase
        CoHandle parent;
        CoHandle child;
        detail::RoutineEntry* entry = nullptr;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(CoHandle self) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // The wait protocol every awaitable of a routine uses (Async<T> included).
        void SetWaitUntil(std::function<bool()> ready) { waitUntil = std::move(ready); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for a moved-from or default routine.
    bool Valid() const { return static_cast<bool>(handle); }

    struct NestedAwaiter {
        CoHandle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(CoHandle outer) noexcept;
        void await_resume() const noexcept {}
    };
    // The awaiter borrows the frame; this Routine (a temporary of the awaiting statement) keeps owning it.
    NestedAwaiter operator co_await() const& noexcept { return NestedAwaiter{handle}; }

private:
    friend struct detail::RoutineEntry;
    friend class RoutineScheduler;
    explicit Routine(CoHandle h) : handle(h) {}
    CoHandle Release() { return std::exchange(handle, {}); }
    void Reset()
    {
        if (handle) handle.destroy();
        handle = {};
    }
    CoHandle handle;
};

// Names one started routine; stays valid (reporting not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

    struct Awaiter {
        uint64_t id;
        bool await_ready() const noexcept;
        void await_suspend(Routine::CoHandle handle) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{id}; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(uint64_t id_) : id(id_) {}
    uint64_t id = 0;
};

struct WaitSeconds {
    explicit WaitSeconds(double seconds_) : seconds(seconds_) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle handle) const;
    void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(double seconds_) : seconds(seconds_) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle handle) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle handle) const;
    void await_resume() const noexcept {}
};

// Checked once per routine phase, first in the frame after the wait began.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition_) : condition(std::move(condition_)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
