/*
 * Keeps one set of frame counters that BeginFrame advances from a replaceable clock; the frame
 * getters return what it stored, while UtcNowMillis and LocalNow ask the clock at each call.
 */
#include "engine/Time.h"

namespace engine::Time {

namespace {

struct State {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    double delta = 0;
    double unscaledDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    int64_t frames = 0;
    float scale = 1.f;
};

State& S()
{
    static State state;
    return state;
}

}  // namespace

double DeltaTime()
{
    return S().delta;
}
double UnscaledDeltaTime()
{
    return S().unscaledDelta;
}
double GameTime()
{
    return S().gameTime;
}
double RealTime()
{
    return S().realTime;
}
int64_t FrameCount()
{
    return S().frames;
}
float TimeScale()
{
    return S().scale;
}
void SetTimeScale(float scale)
{
    S().scale = scale > 0.f ? scale : 0.f;
}
int64_t UtcNowMillis()
{
    return S().clock->UtcMillis();
}
LocalDateTime LocalNow()
{
    return S().clock->Local();
}

void SetClock(std::shared_ptr<Clock> clock)
{
    S().clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

Clock& CurrentClock()
{
    return *S().clock;
}

void BeginFrame()
{
    State& s = S();
    double delta = s.clock->NextFrameDelta();
    // Written as a negation so that NaN, like a negative step, becomes 0 and cannot spoil the
    // running totals.
    if (!(delta >= 0)) delta = 0;
    s.unscaledDelta = delta;
    // A step of 0.02 at scale 0.5 adds 0.02 to real time and 0.01 to game time. A scale changed
    // during a frame counts from the next BeginFrame.
    s.delta = delta * s.scale;
    s.realTime += delta;
    s.gameTime += s.delta;
    ++s.frames;
}

// The clock set by SetClock stays in place.
void Reset()
{
    State& s = S();
    s.delta = s.unscaledDelta = s.gameTime = s.realTime = 0;
    s.frames = 0;
    s.scale = 1.f;
}

}  // namespace engine::Time
