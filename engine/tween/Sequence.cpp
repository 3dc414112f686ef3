/*
 * Builds a sequence through a handle that does not own it. Each building call locks the weak
 * pointer, passes the work to the SequenceTween and returns the handle for chaining; when the
 * sequence is gone the call does nothing. Calls that take a tween go through Put, which also tells
 * the manager about tweens that were accepted.
 */
#include "engine/tween/Sequence.h"

#include <memory>
#include <utility>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence(std::weak_ptr<TweenCore> core, std::weak_ptr<SequenceTween> seq)
    : TweenHandle(std::move(core)), sequence(std::move(seq))
{}

Sequence Sequence::Create()
{
    auto seq = std::make_shared<SequenceTween>();
    TweenManager::Instance().Add(seq);
    return Sequence(seq, seq);
}

// The self check matters because a sequence holding itself would be a reference cycle and would
// seek itself without end. Adopt is called only after the add succeeds, so the manager is not told
// about a refused tween.
template <class F>
Sequence& Sequence::Put(const TweenHandle& tween, F&& add)
{
    auto seq = sequence.lock();
    auto t = tween.Lock();
    if (!seq || !t || t.get() == seq.get()) return *this;
    if (add(*seq, t)) TweenManager::Instance().Adopt(t.get());
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween)
{
    return Put(tween, [](SequenceTween& s, const std::shared_ptr<TweenCore>& t) { return s.Append(t); });
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    return Put(tween, [](SequenceTween& s, const std::shared_ptr<TweenCore>& t) { return s.Join(t); });
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween)
{
    return Put(tween, [at](SequenceTween& s, const std::shared_ptr<TweenCore>& t) { return s.Insert(at, t); });
}

Sequence& Sequence::Prepend(const TweenHandle& tween)
{
    return Put(tween, [](SequenceTween& s, const std::shared_ptr<TweenCore>& t) { return s.Prepend(t); });
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto seq = sequence.lock()) seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (auto seq = sequence.lock()) seq->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn)
{
    if (auto seq = sequence.lock()) seq->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn)
{
    if (auto seq = sequence.lock()) seq->InsertCallback(at, std::move(fn));
    return *this;
}

}  // namespace engine
