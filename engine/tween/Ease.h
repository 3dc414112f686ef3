#pragma once
// Ease curves of the tween library: each maps a fraction 0..1 of a tween's duration to a fraction
// of its change (back and elastic overshoot outside 0..1 on purpose).
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is named.
inline constexpr Ease defaultEase = Ease::InOutSine;

float EaseValue(Ease ease, float t);
// Names as written in templates ("InOutQuart"); an unknown name yields the default ease.
Ease EaseFromName(std::string_view name, bool* known = nullptr);

}  // namespace engine
