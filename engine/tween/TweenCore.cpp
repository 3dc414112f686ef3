/*
 * Runs a tween's life: delay, start, loops, completion and kill. A free tween is advanced by Step,
 * while a nested one is driven by its sequence through SeekInSlot, PlaceInSlot and RewindInSlot;
 * both ways meet in RenderAt. User callbacks may kill the tween or destroy its target, so the
 * state is checked again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Guard.h"

namespace engine {

double TweenCore::PlayLength() const
{
    // A duration that is no number plays as zero, as a negative one does.
    if (!(duration > 0.f)) return 0.0;
    // A loop count below 1 counts as one: duration 0.5 with 3 loops gives 1.5, with -1 loops 0.5.
    return static_cast<double>(duration) * std::max(1, loops);
}

double TweenCore::SlotLength() const
{
    return delay + PlayLength();
}

void TweenCore::Call(const std::function<void()>& fn, const char* what)
{
    if (fn) Guard(what, fn);
}

void TweenCore::RenderAt(double pos)
{
    if (!(duration > 0.f)) {
        Render(0, 0.0);
        return;
    }
    const double d = duration;
    // The exact end belongs to the last loop. With duration 2 and 3 loops, position 5 renders loop
    // 2 at 1, and position 6 renders loop 2 at 2 instead of the start of a loop 3.
    if ((!IsEndless() || nested) && pos >= PlayLength()) {
        Render(std::max(1, loops) - 1, d);
        return;
    }
    const double k = std::floor(pos / d);
    Render(static_cast<int>(std::min(k, 2.0e9)), pos - k * d);
}

// Also true when the tween is already over, so one test covers a kill from a callback and a lost
// target. No onKill runs here.
bool TweenCore::EndIfTargetGone()
{
    if (!over && TargetAlive()) return false;
    over = true;
    return true;
}

void TweenCore::Begin()
{
    // Set first, so a completing Kill from inside onStart does not begin the tween again.
    started = true;
    Startup();
    Call(onStart, "tween start");
    EndIfTargetGone();
}

void TweenCore::Finish()
{
    completed = true;
    Call(onComplete, "tween complete");
    // A nested tween stays usable, since its sequence may rewind and play it again.
    if (!nested && !EndIfTargetGone()) {
        over = true;
        Call(onKill, "tween kill");
    }
}

bool TweenCore::Step(float dt)
{
    if (over) return false;
    if (!TargetAlive()) {
        over = true;
        return false;
    }
    if (paused) return true;
    double left = std::max(0.f, dt);
    if (delayElapsed < delay) {
        delayElapsed += left;
        if (delayElapsed < delay) return true;
        // Time beyond the delay is carried into playing: with delay 0.5, two steps of 0.3 leave
        // 0.1.
        left = delayElapsed - delay;
        delayElapsed = delay;
    }
    if (!started) {
        Begin();
        if (over) return false;
    }
    position += left;
    const bool done = !IsEndless() && position >= PlayLength();
    if (done) position = PlayLength();
    RenderAt(position);
    if (EndIfTargetGone()) return false;
    Call(onUpdate, "tween update");
    if (EndIfTargetGone()) return false;
    if (done) Finish();
    return !over;
}

void TweenCore::Kill(bool complete)
{
    if (over) return;
    if (complete && TargetAlive()) {
        if (!started) Begin();
        if (over) return;
        if (IsEndless()) {
            const double d = duration;
            // Completing an endless tween means the end of the current loop: with duration 2,
            // position 5 moves to 6 and renders loop 2 at its end.
            position = (std::floor(position / d) + 1.0) * d;
            Render(static_cast<int>(position / d) - 1, d);
        } else {
            position = PlayLength();
            RenderAt(position);
        }
        completed = true;
        Call(onComplete, "tween complete");
        if (EndIfTargetGone()) return;
    }
    over = true;
    Call(onKill, "tween kill");
}

void TweenCore::SeekInSlot(double slotTime)
{
    if (over || !TargetAlive()) return;
    if (slotTime < delay) return;
    if (!started) Begin();
    if (completed || over) return;
    const double pos = std::min(slotTime - delay, PlayLength());
    // Forward seeking does not move back, even if an eased sequence time does.
    position = std::max(position, pos);
    RenderAt(position);
    if (!TargetAlive()) return;
    Call(onUpdate, "tween update");
    if (!TargetAlive()) return;
    if (position >= PlayLength()) Finish();
}

// Calls neither onUpdate nor onComplete, and leaves a tween that has not started alone. Clearing
// completed lets a later forward pass finish it again.
void TweenCore::PlaceInSlot(double slotTime)
{
    if (over || !started || !TargetAlive()) return;
    if (slotTime < delay) {
        Restore();
        position = 0.0;
    } else {
        position = std::min(slotTime - delay, PlayLength());
        RenderAt(position);
    }
    completed = false;
}

// started stays set, so a replay runs neither Startup nor onStart again.
void TweenCore::RewindInSlot()
{
    if (!started) return;
    if (TargetAlive()) Restore();
    position = 0.0;
    completed = false;
}

}  // namespace engine
