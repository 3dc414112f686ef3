#pragma once
// Making tweens. Every tween is registered with the tween manager and starts playing at once;
// the returned handle sets its options. The default ease is sine in-out.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Tween {
public:
    // Any target described by accessors.
    static TweenHandle To(TweenTarget target, TweenValue end, float duration, RotateMode mode = RotateMode::FastBeyond360);
    // A float read and written through accessors.
    static TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    // A float from a fixed start; `onValue` receives each step's value.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
    // An integer, rounded at each step.
    static TweenHandle Int(std::int64_t from, std::int64_t to, float duration, std::function<void(std::int64_t)> onValue);

    static int Kill(std::string_view id, bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    // At quit: every tween, without completing unless asked.
    static int KillAll(bool complete = false);
};

}  // namespace engine
