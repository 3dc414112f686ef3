/*
 * Makes value tweens from accessors or fixed ends and registers them with the manager. The
 * overloads with an owner check that it is alive, call the matching overload without one, and then
 * bind the result through Owned. Float and Int wrap the caller's functions in a TweenTarget, whose
 * values are converted back to the caller's type at each set. The kill functions pass straight on
 * to the manager.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3; NaN gives 0.
std::int64_t SaturatingRound(double v)
{
    constexpr double lo = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // The largest 64-bit integer has no exact double and becomes 2^63, one too many. The test
    // below must therefore be >=, or 2^63 itself would reach llround out of range.
    constexpr double hi = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (!(v == v)) return 0;
    if (v <= lo) return std::numeric_limits<std::int64_t>::min();
    if (v >= hi) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::llround(v));
}

// Binds a tween to its owner: it ends quietly with it and KillTarget(owner) reaches it.
TweenHandle Owned(const Owner& owner, TweenHandle handle)
{
    if (auto tween = handle.Lock()) {
        tween->owner = owner;
        // A target already set is kept; the owner's key only fills an empty one.
        if (!tween->target) tween->target = owner.Key();
    }
    return handle;
}

}  // namespace

TweenHandle Tween::To(Owner owner, TweenTarget target, TweenValue end, float duration, RotateMode mode)
{
    // Checked before the tween is made, so a gone owner registers nothing and the caller gets an
    // empty handle.
    if (!owner.Alive()) return TweenHandle();
    return Owned(owner, To(std::move(target), end, duration, mode));
}

TweenHandle Tween::Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float end,
                         float duration)
{
    if (!owner.Alive()) return TweenHandle();
    return Owned(owner, Float(std::move(get), std::move(set), end, duration));
}

TweenHandle Tween::Float(Owner owner, float from, float to, float duration, std::function<void(float)> onValue)
{
    if (!owner.Alive()) return TweenHandle();
    return Owned(owner, Float(from, to, duration, std::move(onValue)));
}

TweenHandle Tween::Int(Owner owner, std::int64_t from, std::int64_t to, float duration,
                       std::function<void(std::int64_t)> onValue)
{
    if (!owner.Alive()) return TweenHandle();
    return Owned(owner, Int(from, to, duration, std::move(onValue)));
}

TweenHandle Tween::To(TweenTarget target, TweenValue end, float duration, RotateMode mode)
{
    auto tween = std::make_shared<ValueTween>(std::move(target), end, duration);
    tween->SetRotateMode(mode);
    TweenManager::Instance().Add(tween);
    return TweenHandle(tween);
}

TweenHandle Tween::Float(std::function<float()> get, std::function<void(float)> set, float end, float duration)
{
    TweenTarget target;
    // An empty getter reads as 0, and an empty setter below is skipped, so neither is called.
    target.get = [get = std::move(get)] { return TweenValue{get ? get() : 0.0}; };
    target.set = [set = std::move(set)](const TweenValue& v) {
        if (set) set(SaturateToFloat(v[0]));
    };
    return To(std::move(target), TweenValue{end}, duration);
}

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onValue)
{
    TweenTarget target;
    target.set = [onValue = std::move(onValue)](const TweenValue& v) {
        if (onValue) onValue(SaturateToFloat(v[0]));
    };
    auto tween = std::make_shared<ValueTween>(std::move(target), TweenValue{to}, duration);
    // This target has no getter, so the start value has to be supplied. It is set before Add, so
    // the manager receives a tween that is ready to play.
    tween->SetFrom(TweenValue{from});
    TweenManager::Instance().Add(tween);
    return TweenHandle(tween);
}

TweenHandle Tween::Int(std::int64_t from, std::int64_t to, float duration, std::function<void(std::int64_t)> onValue)
{
    TweenTarget target;
    target.set = [onValue = std::move(onValue)](const TweenValue& v) {
        // Steps are computed in double and rounded only on delivery, so rounding does not build
        // up: from 0 to 10, a value of 3.6 arrives as 4.
        if (onValue) onValue(SaturatingRound(v[0]));
    };
    auto tween = std::make_shared<ValueTween>(std::move(target), TweenValue{static_cast<double>(to)}, duration);
    tween->SetFrom(TweenValue{static_cast<double>(from)});
    TweenManager::Instance().Add(tween);
    return TweenHandle(tween);
}

int Tween::Kill(std::string_view id, bool complete)
{
    return TweenManager::Instance().Kill(id, complete);
}

int Tween::Kill(int id, bool complete)
{
    return TweenManager::Instance().Kill(id, complete);
}

int Tween::KillTarget(const void* target, bool complete)
{
    return TweenManager::Instance().KillTarget(target, complete);
}

int Tween::KillAll(bool complete)
{
    return TweenManager::Instance().KillAll(complete);
}

}  // namespace engine
