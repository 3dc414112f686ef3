/*
 * Plays tweens and callbacks from one item list as a single tween. The building methods place
 * items and keep length and the base class's duration equal, until the start closes the list.
 * After that Render turns a loop and local time into a timeline position, and either plays
 * forward, running callbacks on the way, or places the children backward without them. lastLoop
 * and lastTime remember where the previous render stopped.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace engine {

SequenceTween::SequenceTween()
{
    ease = Ease::Linear;
}

// Both refusals come before any change, so a refused call leaves the sequence as it was. The slot
// length is read once, here: length does not follow a later change to the nested tween's delay or
// loops. With length 2, a tween of slot 1 placed at 1.5 makes the length 2.5.
bool SequenceTween::Add(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback)
{
    if (IsStarted()) {
        Log::Warning("tween: a sequence cannot change once it has started");
        return false;
    }
    if (tween && (tween->IsNested() || tween->IsStarted() || tween->IsOver())) {
        Log::Warning("tween: only a fresh tween can go into a sequence");
        return false;
    }
    at = std::max(0.0, at);
    if (tween) {
        tween->MarkNested();
        length = std::max(length, at + tween->SlotLength());
    } else {
        length = std::max(length, at);
    }
    items.push_back(Item{at, std::move(tween), std::move(callback)});
    duration = static_cast<float>(length);
    return true;
}

bool SequenceTween::Append(std::shared_ptr<TweenCore> tween)
{
    // Taken before Add, which makes length grow. Join needs the start of this tween, not its end.
    const double at = length;
    if (!Add(at, std::move(tween), {})) return false;
    lastAppendAt = at;
    return true;
}

bool SequenceTween::Join(std::shared_ptr<TweenCore> tween)
{
    return Add(lastAppendAt, std::move(tween), {});
}

bool SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween)
{
    return Add(at, std::move(tween), {});
}

void SequenceTween::Shift(double seconds)
{
    for (Item& item : items) item.at += seconds;
    length += seconds;
    lastAppendAt += seconds;
    duration = static_cast<float>(length);
}

bool SequenceTween::Prepend(std::shared_ptr<TweenCore> tween)
{
    if (!tween) return false;
    if (IsStarted() || tween->IsNested() || tween->IsStarted() || tween->IsOver()) {
        return Add(0.0, std::move(tween), {});  // refused, with the reason logged
    }
    // Shifting cannot be undone by a refused Add, hence the checks above. For a slot of 2, items
    // at 0 and 1 move to 2 and 3.
    Shift(tween->SlotLength());
    return Add(0.0, std::move(tween), {});
}

bool SequenceTween::AppendInterval(double seconds)
{
    // An Add without tween or callback serves here only to log the refusal and return false.
    if (IsStarted()) return Add(0.0, nullptr, {});
    length += std::max(0.0, seconds);
    duration = static_cast<float>(length);
    return true;
}

bool SequenceTween::PrependInterval(double seconds)
{
    if (IsStarted()) return Add(0.0, nullptr, {});
    Shift(std::max(0.0, seconds));
    return true;
}

bool SequenceTween::AppendCallback(std::function<void()> fn)
{
    return Add(length, nullptr, std::move(fn));
}

bool SequenceTween::InsertCallback(double at, std::function<void()> fn)
{
    return Add(at, nullptr, std::move(fn));
}

void SequenceTween::SeekChildren(double to)
{
    for (Item& item : items) {
        if (item.tween && to >= item.at) item.tween->SeekInSlot(to - item.at);
        // A child's own callback may kill this sequence, so this is checked after each child.
        if (IsOver()) return;
    }
}

void SequenceTween::PlayForward(double to)
{
    // Stop at every callback passed, so that it sees the tweens as they are at its time.
    while (!IsOver()) {
        double next = to;
        bool any = false;
        for (const Item& item : items) {
            // The strict lower bound keeps a callback from running twice, and the search narrows
            // next to the earliest one left. With callbacks at 1 and 2, going from 0 to 3 stops at
            // 1, then 2, then 3.
            if (item.callback && lastTime < item.at && item.at <= next) {
                next = item.at;
                any = true;
            }
        }
        SeekChildren(next);
        if (!any || IsOver()) break;
        for (const Item& item : items) {
            if (item.callback && item.at == next && lastTime < item.at) {
                Call(item.callback, "sequence callback");
                if (IsOver()) return;
            }
        }
        lastTime = next;
    }
    lastTime = std::max(lastTime, to);
}

void SequenceTween::PlaceBackward(double to)
{
    // Goes in reverse so that, where two items drive the same value, the one added first writes
    // last.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tween) it->tween->PlaceInSlot(to - it->at);
    }
    lastTime = to;
}

void SequenceTween::RewindChildren()
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tween) it->tween->RewindInSlot();
    }
    // Below zero, so that a callback at time 0 counts as not yet passed.
    lastTime = -1.0;
}

void SequenceTween::Render(int loopIndex, double localTime)
{
    const bool backward = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    double t = backward ? length - localTime : localTime;
    if (ease != Ease::Linear && length > 0.0) t = length * EaseValue(ease, static_cast<float>(t / length));
    if (loopIndex != lastLoop) {
        // Finish the loop rendered last before entering the new one, so that a step across the
        // boundary still runs the callbacks near its end.
        if (lastLoop >= 0) {
            const bool wasBackward = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
            if (wasBackward) {
                PlaceBackward(0.0);
            } else {
                PlayForward(length);
            }
            if (IsOver()) return;
        }
        // A backward loop starts from where the children already stand, at the end, so only a
        // forward one rewinds them.
        if (!backward && lastLoop >= 0) RewindChildren();
        lastLoop = loopIndex;
    }
    if (backward) {
        PlaceBackward(t);
    } else {
        PlayForward(t);
    }
}

void SequenceTween::Restore()
{
    RewindChildren();
    lastLoop = -1;
}

}  // namespace engine
