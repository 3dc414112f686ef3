/*
 * Passes fluent option calls and queries on to a tween that the handle does not own. The setters
 * go through Edit, which locks the weak pointer, checks that the tween is not over, runs a small
 * lambda on it at once and returns the handle for chaining. Queries lock for the length of the
 * call and fall back to false or zero when the tween is gone.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

namespace engine {

template <class F>
TweenHandle& TweenHandle::Edit(F&& f)
{
    // Nested tweens pass this check, so options can still be set on a tween inside a sequence.
    if (auto t = tween.lock(); t && !t->IsOver()) f(*t);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    return Edit([ease](TweenCore& t) { t.ease = ease; });
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
    // A NaN fails the comparison too and becomes 0, like a negative delay.
    return Edit([seconds](TweenCore& t) { t.delay = seconds > 0.f ? seconds : 0.f; });
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type)
{
    return Edit([loops, type](TweenCore& t) {
        // -5 becomes -1, 0 becomes 1 and 3 stays 3.
        t.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t.loopType = type;
    });
}

TweenHandle& TweenHandle::SetRelative(bool relative)
{
    return Edit([relative](TweenCore& t) { t.relative = relative; });
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore)
{
    return Edit([ignore](TweenCore& t) { t.ignoreTimeScale = ignore; });
}

TweenHandle& TweenHandle::SetId(std::string id)
{
    // Capturing by reference works because Edit runs the lambda before it returns.
    return Edit([&id](TweenCore& t) { t.id = std::move(id); });
}

TweenHandle& TweenHandle::SetId(int id)
{
    return Edit([id](TweenCore& t) {
        // The flag lets 0 serve as a real id.
        t.hasIntId = true;
        t.intId = id;
    });
}

TweenHandle& TweenHandle::SetTarget(const void* target)
{
    return Edit([target](TweenCore& t) { t.target = target; });
}

TweenHandle& TweenHandle::SetLink(std::function<bool()> alive)
{
    return Edit([&alive](TweenCore& t) { t.link = std::move(alive); });
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn)
{
    return Edit([&fn](TweenCore& t) { t.onStart = std::move(fn); });
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn)
{
    return Edit([&fn](TweenCore& t) { t.onUpdate = std::move(fn); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn)
{
    return Edit([&fn](TweenCore& t) { t.onComplete = std::move(fn); });
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn)
{
    return Edit([&fn](TweenCore& t) { t.onKill = std::move(fn); });
}

void TweenHandle::Kill(bool complete)
{
    // Holds the tween through its own callbacks, even if one of them clears the manager.
    auto t = tween.lock();
    if (!t || t->IsOver() || t->IsNested()) return;
    t->Kill(complete);
}

void TweenHandle::Pause()
{
    if (auto t = tween.lock(); t && !t->IsNested()) t->paused = true;
}

void TweenHandle::Play()
{
    if (auto t = tween.lock(); t && !t->IsNested()) t->paused = false;
}

bool TweenHandle::IsActive() const
{
    auto t = tween.lock();
    return t && !t->IsOver();
}

bool TweenHandle::IsPlaying() const
{
    auto t = tween.lock();
    return t && !t->IsOver() && !t->paused && t->IsStarted() && !t->IsComplete();
}

float TweenHandle::Elapsed() const
{
    auto t = tween.lock();
    return t ? static_cast<float>(t->Position()) : 0.f;
}

float TweenHandle::Duration() const
{
    auto t = tween.lock();
    // One leg only, without delay or loops.
    return t ? t->duration : 0.f;
}

}  // namespace engine
