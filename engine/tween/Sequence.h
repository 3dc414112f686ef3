#pragma once
// Handle to a sequence: tweens and callbacks on one timeline (see SequenceTween for its rules).
// A sequence is built before it starts playing, that is within the frame it was created in.
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceTween;

class Sequence : public TweenHandle {
public:
    Sequence() = default;  // refers to nothing; use Create
    static Sequence Create();

    Sequence& Append(const TweenHandle& tween);
    // Starts with the tween last appended.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    explicit Sequence(std::weak_ptr<TweenCore> core, std::weak_ptr<SequenceTween> sequence);
    template <class F>
    Sequence& Put(const TweenHandle& tween, F&& add);

    std::weak_ptr<SequenceTween> sequence;
};

}  // namespace engine
