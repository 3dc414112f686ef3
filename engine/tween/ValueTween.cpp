/*
 * Startup fixes the start values and the change per leg, Render turns a leg and a time into values
 * for the target's setter, and Restore writes the start back.
 */
#include "engine/tween/ValueTween.h"

#include <cmath>
#include <utility>

namespace engine {

ValueTween::ValueTween(TweenTarget t, TweenValue e, float d) : target(std::move(t)), end(e)
{
    duration = d;
    TweenCore::target = target.key;
}

void ValueTween::SetFrom(TweenValue from)
{
    fixedFrom = from;
    hasFrom = true;
}

bool ValueTween::TargetAlive() const
{
    if (target.alive && !target.alive()) return false;
    return TweenCore::TargetAlive();
}

void ValueTween::Startup()
{
    start = hasFrom ? fixedFrom : (target.get ? target.get() : TweenValue{});
    // Shows the fixed start before the first Render.
    if (hasFrom && target.set) target.set(start);
    const bool additive = relative || rotateMode == RotateMode::Additive;
    for (int i = 0; i < target.size && i < 4; ++i) {
        change[i] = additive ? end[i] : end[i] - start[i];
        if (rotateMode == RotateMode::Fast && !additive) {
            // Brings the turn within 180 either way: 10 to 350 gives 340, which becomes -20.
            change[i] = std::remainder(change[i], 360.0);
        }
    }
}

void ValueTween::Render(int loopIndex, double localTime)
{
    double frac = duration > 0.f ? localTime / duration : 1.0;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) frac = 1.0 - frac;
    double eased = EaseValue(ease, static_cast<float>(frac));
    // Each finished leg adds one whole change: start 10, change 5, halfway through leg 2 with a
    // linear ease gives 10 + 5 * 2.5 = 22.5.
    if (loopType == LoopType::Incremental) eased += loopIndex;
    TweenValue v = start;
    for (int i = 0; i < target.size && i < 4; ++i) {
        v[i] = start[i] + change[i] * eased;
        if (snapping) v[i] = std::round(v[i]);
    }
    if (target.set) target.set(v);
}

void ValueTween::Restore()
{
    if (target.set) target.set(start);
}

}  // namespace engine
