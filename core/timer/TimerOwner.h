#pragma once
// The owner a timer is bound to, held weakly: made from any engine handle (anything that tests true
// while its object exists), never from a raw pointer. A timer whose owner is gone ends without firing.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

class TimerOwner {
public:
    TimerOwner() = default;
    TimerOwner(std::nullptr_t) {}  // NOLINT: "no owner", as a caller passes none

    template <class H>
    requires(!std::is_pointer_v<H> && !std::is_same_v<std::decay_t<H>, TimerOwner> &&
             std::is_constructible_v<bool, const H&>)
        TimerOwner(H handle)  // NOLINT: a handle converts implicitly, as an owner object does
        : alive([h = std::move(handle)] { return static_cast<bool>(h); })
    {}

    bool Given() const { return static_cast<bool>(alive); }
    bool Alive() const { return !alive || alive(); }

private:
    std::function<bool()> alive;
};
