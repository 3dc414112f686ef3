#pragma once
// The frame loop. One frame, in this order:
//   Time::BeginFrame, Input hooks, Poll hooks (I/O completions: HTTP, content loads, work posted with
//   RunOnMainThread), Tick hooks (the app root's per-frame work), component Start and Update, routines,
//   Tween hooks, component LateUpdate, Layout hooks, Render hooks, end-of-frame destruction.
// Other engine parts plug in with AddFrameHook, so this file knows nothing of them. Every hook runs
// inside engine::Guard under the name it was added with; hooks of one phase run in the order added,
// from the list as it was when the phase began.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Owner.h"

namespace engine {

class Scene;

enum class FramePhase { Input, Poll, Tick, Tweens, Layout, Render };

int AddFrameHook(FramePhase phase, std::string name, std::function<void()> hook);
// The form for hooks that belong to a scene object: removed, never called, once the owner is gone.
// The unowned form is for services that live as long as the app.
int AddFrameHook(FramePhase phase, std::string name, Owner owner, std::function<void()> hook);
void RemoveFrameHook(int id);

// Thread-safe: fn runs on the main thread in the Poll phase of the next frame.
void RunOnMainThread(std::function<void()> fn);

class FrameLoop {
public:
    // Runs frames of the current scene (Scene::Current() at each frame).
    FrameLoop() = default;

    void RunFrame();

    // Runs frames until RequestQuit (checked after each frame) or maxFrames (negative: no limit), then
    // sends the Quit app event once. With targetFps > 0 each frame is padded to 1 / targetFps of real
    // time. Returns the number of frames run.
    int64_t Run(int64_t maxFrames = -1, double targetFps = 0);
};

}  // namespace engine
