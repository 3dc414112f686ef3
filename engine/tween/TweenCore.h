#pragma once
// The timeline shared by value tweens and sequences: delay, loops, pause, callbacks, kill and
// complete. Owned by the tween manager (or by the sequence it was put in); others hold a
// TweenHandle.
//
// Rules decided here:
// - The start value is read when the delay has passed, not when the tween is made.
// - onKill runs whenever a tween ends by completion or by a kill; a tween whose link reports its
//   target gone ends quietly, with no callback at all (the callbacks usually touch the target).
// - Loops count legs: two yoyo loops go there and back. Endless loops are -1.
// - Kill with completing puts the tween at its end (the end of the current leg for endless
//   loops) and runs onComplete, then onKill.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Owner.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0.f;
    float delay = 0.f;
    Ease ease = defaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool paused = false;
    std::string id;
    // A number id beside the text one; a tween may carry both.
    bool hasIntId = false;
    int intId = 0;
    const void* target = nullptr;  // identity for kill by target; never dereferenced
    std::function<bool()> link;    // false once the target is gone
    std::optional<Owner> owner;    // the tween ends quietly with it
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // Advances by dt seconds; false once the tween is over.
    bool Step(float dt);
    void Kill(bool complete);

    bool IsOver() const { return over; }
    bool IsStarted() const { return started; }
    bool IsComplete() const { return completed; }
    bool IsNested() const { return nested; }
    double Position() const { return position; }  // seconds played after the delay
    bool IsEndless() const { return loops < 0 && duration > 0.f; }
    // Delay plus every loop; an endless tween counts one loop.
    double SlotLength() const;

    // Sequence use: the tween belongs to a sequence that places it on its own timeline.
    void MarkNested() { nested = true; }
    // Places the tween at `slotTime` seconds into its slot (delay included), starting or completing
    // it on the way. Only moves forwards; Rewind goes back to the start values.
    void SeekInSlot(double slotTime);
    // Shows any time of the slot without callbacks (a sequence playing backwards).
    void PlaceInSlot(double slotTime);
    void RewindInSlot();

protected:
    // Reads start values; runs once, when the delay has passed.
    virtual void Startup() = 0;
    // Shows the state `localTime` seconds into leg `loopIndex`.
    virtual void Render(int loopIndex, double localTime) = 0;
    // Undoes what the tween did, back to the values read by Startup.
    virtual void Restore() {}
    virtual bool TargetAlive() const { return (!owner || owner->Alive()) && (!link || link()); }

    void Call(const std::function<void()>& fn, const char* what);
    void RenderAt(double pos);
    double PlayLength() const;  // loops times duration; endless counts one loop

private:
    void Begin();
    void Finish();
    // A callback may have made the target go: then the tween ends quietly here. True when it is over.
    bool EndIfTargetGone();

    double delayElapsed = 0.0;
    double position = 0.0;
    bool started = false;
    bool completed = false;
    bool over = false;
    bool nested = false;
};

}  // namespace engine
