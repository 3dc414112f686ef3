#pragma once
// Handle to a sequence: tweens and callbacks on one timeline (see SequenceTween for its rules).
// A sequence is built before it starts playing, that is within the frame it was created in.
#include <functional>
#include <string>
#include <utility>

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

    // The handle's setters, returning the sequence so building can go on after them.
    Sequence& SetEase(Ease ease) { return Same(TweenHandle::SetEase(ease)); }
    Sequence& SetDelay(float seconds) { return Same(TweenHandle::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        return Same(TweenHandle::SetLoops(loops, type));
    }
    Sequence& SetIgnoreTimeScale(bool ignore = true) { return Same(TweenHandle::SetIgnoreTimeScale(ignore)); }
    Sequence& SetId(std::string id) { return Same(TweenHandle::SetId(std::move(id))); }
    Sequence& SetId(int id) { return Same(TweenHandle::SetId(id)); }
    Sequence& SetTarget(const void* target) { return Same(TweenHandle::SetTarget(target)); }
    Sequence& SetLink(std::function<bool()> alive) { return Same(TweenHandle::SetLink(std::move(alive))); }
    template <class H>
    Sequence& LinkTo(H handle)
    {
        return Same(TweenHandle::LinkTo(handle));
    }
    Sequence& OnStart(std::function<void()> fn) { return Same(TweenHandle::OnStart(std::move(fn))); }
    Sequence& OnUpdate(std::function<void()> fn) { return Same(TweenHandle::OnUpdate(std::move(fn))); }
    Sequence& OnComplete(std::function<void()> fn) { return Same(TweenHandle::OnComplete(std::move(fn))); }
    Sequence& OnKill(std::function<void()> fn) { return Same(TweenHandle::OnKill(std::move(fn))); }

private:
    explicit Sequence(std::weak_ptr<TweenCore> core, std::weak_ptr<SequenceTween> sequence);
    template <class F>
    Sequence& Put(const TweenHandle& tween, F&& add);
    Sequence& Same(TweenHandle&) { return *this; }

    std::weak_ptr<SequenceTween> sequence;
};

}  // namespace engine
