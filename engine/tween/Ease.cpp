/*
 * Turns an ease and a time fraction into an eased fraction, and finds an ease by its name.
 * EaseValue clamps the fraction before it picks a curve, so the helper functions can count on an
 * input within 0..1. Many out curves are the in curve mirrored, 1 - in(1 - t), and InOut joins
 * both halves into one curve. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t)
{
    // The ends are returned outright because the wave has not died out there: at t = 0 the formula
    // would give about -0.0005.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    // A shift of a quarter period puts a crest of the negated sine at t = 1, so the curve arrives
    // at 1 without a jump.
    const float s = elasticPeriod / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * (2.f * pi) / elasticPeriod);
}

float OutElastic(float t)
{
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float s = elasticPeriod / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * pi) / elasticPeriod) + 1.f;
}

// In-out curves built from an in curve: the first half is the in curve, the second its mirror.
template <class F>
float InOut(F in, float t)
{
    // The halves meet at 0.5 only if in(1) is 1. With a square curve, t = 0.75 gives 1 - 0.25 / 2
    // = 0.875.
    return t < 0.5f ? in(t * 2.f) / 2.f : 1.f - in((1.f - t) * 2.f) / 2.f;
}

float InPow(float t, int power)
{
    float r = 1.f;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}

float OutPow(float t, int power)
{
    return 1.f - InPow(1.f - t, power);
}

float InExpo(float t)
{
    // Without the check t = 0 would give 2^-10, about 0.001, so InExpo would start with a jump and
    // OutExpo would end short of 1.
    return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
}
// Dips to about -0.1 near t = 0.42 before it climbs to 1; a larger overshoot constant deepens the
// dip.
float InBack(float t)
{
    return t * t * ((backOvershoot + 1.f) * t - backOvershoot);
}

// The size must be kept in step with the list: too small does not compile, too large leaves blank
// entries at the end.
constexpr std::array<std::pair<std::string_view, Ease>, 28> easeNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float EaseValue(Ease ease, float t)
{
    if (!(t > 0.f)) t = 0.f;  // also catches NaN
    if (t > 1.f) t = 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * pi / 2.f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOut([](float x) { return InPow(x, 2); }, t);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOut([](float x) { return InPow(x, 3); }, t);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOut([](float x) { return InPow(x, 4); }, t);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOut([](float x) { return InPow(x, 5); }, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1.f - InExpo(1.f - t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1.f - InBack(1.f - t);
        case Ease::InOutBack:
            return InOut(InBack, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut([](float x) { return 1.f - OutBounce(1.f - x); }, t);
    }
    // Reached only by a value that is none of the enumerators; it then plays as linear.
    return t;
}

// Compares whole names, case included, in table order. The flag is written on both paths, so a
// caller can tell a real InOutSine from the fallback.
Ease EaseFromName(std::string_view name, bool* known)
{
    for (const auto& [n, e] : easeNames) {
        if (n == name) {
            if (known) *known = true;
            return e;
        }
    }
    if (known) *known = false;
    return defaultEase;
}

}  // namespace engine
