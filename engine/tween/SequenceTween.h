#pragma once
// A timeline of tweens and callbacks played as one tween.
//
// Rules decided here:
// - A nested tween's slot is its delay plus all its loops (an endless one counts once).
// - Callbacks run when the playhead passes them going forwards, once per loop, after the tweens
//   have been brought to the callback's time.
// - A sequence's ease warps its whole timeline and is linear unless set.
// - Incremental loops of a sequence behave as restart loops.
// - A nested tween whose target is gone stays still; the rest of the sequence plays on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceTween : public TweenCore {
public:
    SequenceTween();

    // Each returns false (and changes nothing) once the sequence has started.
    bool Append(std::shared_ptr<TweenCore> tween);
    bool Join(std::shared_ptr<TweenCore> tween);
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    bool Prepend(std::shared_ptr<TweenCore> tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> fn);
    bool InsertCallback(double at, std::function<void()> fn);

    double Length() const { return length; }

protected:
    void Startup() override {}
    void Render(int loopIndex, double localTime) override;
    void Restore() override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    bool Add(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback);
    void Shift(double seconds);
    void SeekChildren(double to);
    void PlayForward(double to);
    void PlaceBackward(double to);
    void RewindChildren();

    std::vector<Item> items;
    double length = 0.0;
    double lastAppendAt = 0.0;
    int lastLoop = -1;
    double lastTime = -1.0;
};

}  // namespace engine
