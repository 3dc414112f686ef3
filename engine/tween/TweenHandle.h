#pragma once
// A weak handle to a tween or sequence, with the fluent option setters. Setting options on a tween
// that is over (or gone) does nothing; a tween inside a sequence is driven by the sequence and
// ignores Kill, Pause and Play.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> tween) : tween(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // loops < 0 loops for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value.
    TweenHandle& SetRelative(bool relative = true);
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetId(int id);
    TweenHandle& SetTarget(const void* target);
    // The tween ends quietly once `alive` returns false.
    TweenHandle& SetLink(std::function<bool()> alive);
    template <class H>
    TweenHandle& LinkTo(H handle)
    {
        return SetLink([handle] { return static_cast<bool>(handle); });
    }

    TweenHandle& OnStart(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnKill(std::function<void()> fn);

    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    // Not over: waiting out its delay, playing or paused.
    bool IsActive() const;
    bool IsPlaying() const;
    float Elapsed() const;
    float Duration() const;

    std::shared_ptr<TweenCore> Lock() const { return tween.lock(); }
    explicit operator bool() const { return IsActive(); }

private:
    template <class F>
    TweenHandle& Edit(F&& f);

    std::weak_ptr<TweenCore> tween;
};

}  // namespace engine
