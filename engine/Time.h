#pragma once
// Frame time and the wall clock as the frame loop sees them. Game time is scaled by TimeScale();
// real time is not. Values change only in Time::BeginFrame, called by the frame loop.
#include <cstdint>
#include <memory>

#include "engine/Clock.h"

namespace engine::Time {

double DeltaTime();          // game seconds of this frame
double UnscaledDeltaTime();  // real seconds of this frame
double GameTime();           // game seconds since start
double RealTime();           // real seconds since start
int64_t FrameCount();        // frames begun since start; 0 before the first

float TimeScale();
void SetTimeScale(float scale);  // negative counts as 0

int64_t UtcNowMillis();
LocalDateTime LocalNow();

// Replaces the clock (SystemClock by default). Null restores the default.
void SetClock(std::shared_ptr<Clock> clock);
Clock& CurrentClock();

// Called once at the top of each frame by the frame loop.
void BeginFrame();
// Back to the start: counters at 0, time scale 1 (tests).
void Reset();

}  // namespace engine::Time
