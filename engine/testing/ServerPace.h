#pragma once
// One frame of a fixed-step clock beside a server in another process. The client's time-outs count
// frame time, and a headless frame takes far less than its step: unpaced, a call would time out after
// a few milliseconds of the server's time, and a loaded machine would lose the call. While a call is
// in flight each frame therefore lasts at least its step of wall time, so a time-out is never shorter
// than it says; frames without a call run at full speed.
#include <chrono>
#include <thread>

#include "engine/net/Http.h"

namespace engine {

template <class RunFrame>
void FrameAtServerPace(double step, RunFrame&& runFrame)
{
    const auto begun = std::chrono::steady_clock::now();
    const bool waiting = Http::InFlight() > 0;
    runFrame();
    if (waiting || Http::InFlight() > 0)
        std::this_thread::sleep_until(begun + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(step)));
}

}  // namespace engine
