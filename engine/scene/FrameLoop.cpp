/*
 * Runs the frame: the hooks of each phase, the work posted by other threads and the scene's own
 * steps, in a fixed order. Hooks sit in one list that RunPhase filters by phase, and posted
 * functions sit in a separate queue under a mutex. Only that queue is locked, so hooks must be
 * added and removed on the thread that runs the frames.
 */
#include "engine/scene/FrameLoop.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Guard.h"
#include "engine/Time.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct Hook {
    int id;
    FramePhase phase;
    std::string name;
    // Shared, so the copies in a phase's snapshot call the same function and keep it alive when a
    // hook removes itself while running.
    std::shared_ptr<std::function<void()>> fn;
    std::optional<Owner> owner;
};

std::vector<Hook>& Hooks()
{
    static std::vector<Hook> hooks;
    return hooks;
}

int nextHookId = 1;

std::mutex& PostedMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& Posted()
{
    static std::vector<std::function<void()>> posted;
    return posted;
}

bool IsRegistered(int id)
{
    for (const Hook& h : Hooks())
        if (h.id == id) return true;
    return false;
}

void RunPhase(FramePhase phase)
{
    std::erase_if(Hooks(), [](const Hook& h) { return h.owner && !h.owner->Alive(); });
    std::vector<Hook> snapshot;
    for (const Hook& h : Hooks())
        if (h.phase == phase) snapshot.push_back(h);
    // Checked again just before each call, because an earlier hook of this phase may have removed
    // this one or destroyed its owner.
    for (const Hook& h : snapshot)
        if (IsRegistered(h.id) && (!h.owner || h.owner->Alive())) Guard(h.name.c_str(), [&] { (*h.fn)(); });
}

void RunPosted()
{
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(PostedMutex());
        // Taking the whole queue under the lock and running it outside lets a posted function post
        // again without deadlock; that new work waits for the next frame.
        work.swap(Posted());
    }
    for (auto& fn : work) Guard("main-thread work", [&] { fn(); });
}

}  // namespace

int AddFrameHook(FramePhase phase, std::string name, std::function<void()> hook)
{
    // 0 means not added; real ids start at 1.
    if (!hook) return 0;
    int id = nextHookId++;
    Hooks().push_back({id, phase, std::move(name), std::make_shared<std::function<void()>>(std::move(hook)), {}});
    return id;
}

int AddFrameHook(FramePhase phase, std::string name, Owner owner, std::function<void()> hook)
{
    if (!hook || !owner.Alive()) return 0;
    int id = AddFrameHook(phase, std::move(name), std::move(hook));
    // The call above appended the hook, so it is the last in the list.
    Hooks().back().owner = owner;
    return id;
}

void RemoveFrameHook(int id)
{
    auto& hooks = Hooks();
    for (auto it = hooks.begin(); it != hooks.end(); ++it)
        if (it->id == id) {
            hooks.erase(it);
            return;
        }
}

void RunOnMainThread(std::function<void()> fn)
{
    if (!fn) return;
    std::lock_guard<std::mutex> lock(PostedMutex());
    Posted().push_back(std::move(fn));
}

void FrameLoop::RunFrame()
{
    Time::BeginFrame();
    RunPhase(FramePhase::Input);
    RunPosted();
    RunPhase(FramePhase::Poll);
    RunPhase(FramePhase::Tick);
    Scene& scene = Scene::Current();
    scene.Update();
    scene.StepRoutines();
    RunPhase(FramePhase::Tweens);
    scene.LateUpdate();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);
    // Looked up afresh, so the scene that is current by now is the one flushed.
    Scene::Current().FlushDestroyed();
}

int64_t FrameLoop::Run(int64_t maxFrames, double targetFps)
{
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    int64_t frames = 0;
    // Tested before the first frame too: with a quit already requested, or maxFrames 0, no frame
    // runs but Quit is still sent.
    while (!QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
        if (targetFps > 0) {
            // Deadlines advance from the previous deadline, so oversleeping does not add up. At 50
            // fps, a frame begun at 0 ms and done at 12 sleeps until 20; one done at 25 moves the
            // deadline to 25, making the next 45.
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
            auto now = Clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;  // behind: do not try to catch up with a burst of frames
        }
    }
    SendAppEvent(AppEvent::Quit);
    return frames;
}

}  // namespace engine
