#pragma once
// A tween of one target's value from its current state (read at start) to an end value.
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class ValueTween : public TweenCore {
public:
    ValueTween(TweenTarget target, TweenValue end, float duration);

    // A fixed start instead of the target's value at start time.
    void SetFrom(TweenValue from);
    void SetRotateMode(RotateMode mode) { rotateMode = mode; }
    void SetSnapping(bool snap) { snapping = snap; }

protected:
    void Startup() override;
    void Render(int loopIndex, double localTime) override;
    void Restore() override;
    bool TargetAlive() const override;

private:
    TweenTarget target;
    TweenValue end{};
    TweenValue start{};
    TweenValue change{};
    TweenValue fixedFrom{};
    bool hasFrom = false;
    bool snapping = false;
    RotateMode rotateMode = RotateMode::FastBeyond360;
};

}  // namespace engine
