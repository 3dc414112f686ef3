#pragma once
// What a value tween animates: up to four numbers read and written through a target's accessors.
#include <array>
#include <functional>

namespace engine {

using TweenValue = std::array<double, 4>;

// How rotations reach their end angle: the shortest way (each axis within 180°), exactly as
// given (past 360° for whole turns), or by adding the given angles to the current ones.
enum class RotateMode { Fast, FastBeyond360, Additive };

struct TweenTarget {
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
    std::function<bool()> alive;  // empty: never gone
    const void* key = nullptr;    // identity for kill by target
    int size = 1;                 // numbers in use
};

}  // namespace engine
