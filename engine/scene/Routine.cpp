#include "engine/scene/Routine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

uint64_t nextRoutineId = 1;

// Ids of routines that have not ended, over every scheduler, so a handle answers in any scene.
std::unordered_set<uint64_t>& LiveIds()
{
    static std::unordered_set<uint64_t> ids;
    return ids;
}

// Game-time waits compare sums of frame steps, so allow for rounding.
constexpr double timeSlack = 1e-9;

}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(CoHandle self) noexcept
{
    promise_type& p = self.promise();
    if (p.entry && p.entry->failed) return std::noop_coroutine();
    if (p.parent) {
        p.parent.promise().child = {};
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception()
{
    std::string message = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {}
    std::string what = "routine \"" + (entry ? entry->name : std::string()) + "\"";
    const SceneObject* context = nullptr;
    if (entry && entry->host) context = &entry->host->Object();
    detail::LogGuardFailure(what.c_str(), message.c_str(), context);
    if (entry) entry->failed = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(CoHandle outer) noexcept
{
    inner.promise().parent = outer;
    inner.promise().entry = outer.promise().entry;
    outer.promise().child = inner;
    return inner;
}

bool RoutineHandle::IsRunning() const
{
    return id != 0 && LiveIds().count(id) > 0;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept
{
    return !RoutineHandle(id).IsRunning();
}

void RoutineHandle::Awaiter::await_suspend(Routine::CoHandle handle) const
{
    uint64_t waited = id;
    handle.promise().SetWaitUntil([waited] { return !RoutineHandle(waited).IsRunning(); });
}

void WaitSeconds::await_suspend(Routine::CoHandle handle) const
{
    double resumeAt = Time::GameTime() + std::max(0.0, seconds) - timeSlack;
    handle.promise().SetWaitUntil([resumeAt] { return Time::GameTime() >= resumeAt; });
}

void WaitSecondsRealtime::await_suspend(Routine::CoHandle handle) const
{
    double resumeAt = Time::RealTime() + std::max(0.0, seconds) - timeSlack;
    handle.promise().SetWaitUntil([resumeAt] { return Time::RealTime() >= resumeAt; });
}

void NextFrame::await_suspend(Routine::CoHandle handle) const
{
    // The scheduler never resumes a routine twice in one frame, so no condition is needed.
    handle.promise().SetWaitUntil(nullptr);
}

void WaitUntil::await_suspend(Routine::CoHandle handle) const
{
    handle.promise().SetWaitUntil(condition);
}

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string name)
{
    auto entry = std::make_unique<detail::RoutineEntry>();
    entry->id = nextRoutineId++;
    entry->name = std::move(name);
    entry->host = &host;
    entry->root = routine.Release();
    entry->root.promise().entry = entry.get();
    uint64_t id = entry->id;
    LiveIds().insert(id);
    detail::RoutineEntry& e = *entry;
    byHost[e.host].push_back(&e);
    entries.push_back(std::move(entry));
    Resume(e, e.root);
    if (stepping == 0) Compact();
    return RoutineHandle(id);
}

void RoutineScheduler::Step()
{
    ++stepping;
    int64_t frame = Time::FrameCount();
    // Routines started during this step already ran their first part; they wait for the next frame.
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineEntry& e = *entries[i];
        if (!e.root || e.stopped || e.lastRunFrame == frame) continue;
        if (!e.host) {
            End(e);
            continue;
        }
        Routine::CoHandle leaf = e.root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        auto& promise = leaf.promise();
        if (promise.waitUntil) {
            // The check counts as running the routine: a condition that stops it, or destroys its host,
            // must not free the frame the condition lives in. The routine ends after the check.
            bool ready = false;
            e.running = true;
            const bool ok = Guard(("wait of routine \"" + e.name + "\"").c_str(), [&] { ready = promise.waitUntil(); });
            e.running = false;
            if (!ok || e.stopped) {
                End(e);
                continue;
            }
            if (!ready) continue;
        }
        promise.waitUntil = nullptr;
        Resume(e, leaf);
    }
    --stepping;
    if (stepping == 0) Compact();
}

void RoutineScheduler::Resume(detail::RoutineEntry& e, Routine::CoHandle frame)
{
    e.lastRunFrame = Time::FrameCount();
    e.running = true;
    frame.resume();
    e.running = false;
    if (e.failed || e.stopped || e.root.done()) End(e);
}

void RoutineScheduler::End(detail::RoutineEntry& e)
{
    e.stopped = true;
    LiveIds().erase(e.id);
    if (e.running || !e.root) return;
    // Destroying the outermost frame destroys the nested ones it awaits, running their destructors.
    Routine::CoHandle root = std::exchange(e.root, {});
    root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (!handle) return;
    for (auto& e : entries)
        if (e->id == handle.id) {
            End(*e);
            return;
        }
}

template <class Pred>
void RoutineScheduler::StopHosted(const Component& host, Pred pred)
{
    const Handle<Component> key(const_cast<Component*>(&host));
    // End may run destructors that start or stop routines (of this host too), so walk by index and look
    // the list up again each time; entries stay in place while `stepping`.
    ++stepping;
    for (size_t i = 0;; ++i) {
        auto it = byHost.find(key);
        if (it == byHost.end() || i >= it->second.size()) break;
        detail::RoutineEntry& e = *it->second[i];
        if (e.root && pred(e)) End(e);
    }
    --stepping;
}

void RoutineScheduler::StopNamed(const Component& host, std::string_view name)
{
    StopHosted(host, [name](const detail::RoutineEntry& e) { return e.name == name; });
}

void RoutineScheduler::StopAll(const Component& host)
{
    StopHosted(host, [](const detail::RoutineEntry&) { return true; });
}

void RoutineScheduler::StopEverything()
{
    ++stepping;
    for (size_t i = 0; i < entries.size(); ++i) End(*entries[i]);
    --stepping;
    if (stepping == 0) Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) const
{
    for (const auto& e : entries)
        if (e->id == id) return e->root && !e->stopped;
    return false;
}

int RoutineScheduler::RunningCount() const
{
    int count = 0;
    for (const auto& e : entries)
        if (e->root && !e->stopped) ++count;
    return count;
}

void RoutineScheduler::Compact()
{
    for (const auto& e : entries) {
        if (e->root) continue;
        auto it = byHost.find(e->host);
        if (it == byHost.end()) continue;
        std::erase(it->second, e.get());
        if (it->second.empty()) byHost.erase(it);
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return !e->root; }),
                  entries.end());
}

}  // namespace engine
