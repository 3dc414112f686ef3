/*
 * Keeps the running tweens in one list and steps them from a frame hook, which the first Add
 * installs. While Update walks that list, `updating` sends new tweens to `pending` and holds back
 * the removal of killed or adopted ones, so the indexes stay valid until the sweep after the walk.
 * A step that throws ends in Fail, which logs the error and kills that tween alone.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/Guard.h"
#include "engine/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenManager& TweenManager::Instance()
{
    static TweenManager manager;
    return manager;
}

void TweenManager::Install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    AddFrameHook(FramePhase::Tweens, "tweens", [] {
        Instance().Update(static_cast<float>(Time::DeltaTime()), static_cast<float>(Time::UnscaledDeltaTime()));
    });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween)
{
    if (!tween) return;
    Install();
    (updating ? pending : tweens).push_back(std::move(tween));
}

// The pointer is only compared, never dereferenced. Dropping the entry releases the manager's
// reference, so the caller must hold its own.
void TweenManager::Adopt(const TweenCore* tween)
{
    auto drop = [tween](std::vector<std::shared_ptr<TweenCore>>& list) {
        std::erase_if(list, [tween](const auto& t) { return t.get() == tween; });
    };
    if (updating) {
        // The update walks `tweens`: leave the entry, it is skipped as nested.
        drop(pending);
        return;
    }
    drop(tweens);
    drop(pending);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    updating = true;
    // Walk by index over a stable list: callbacks may kill tweens (they only mark them over).
    const size_t count = tweens.size();
    // The second bound covers a callback that calls Clear and empties the list in the middle of
    // the walk.
    for (size_t i = 0; i < count && i < tweens.size(); ++i) {
        // A copy of the pointer, so the tween outlives its own Step even if the list is cleared
        // meanwhile.
        std::shared_ptr<TweenCore> tween = tweens[i];
        if (tween->IsNested() || tween->IsOver()) continue;
        // A value callback that throws (a gone handle) ends its own tween; the others go on.
        try {
            tween->Step(tween->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& e) {
            Fail(*tween, e.what());
        } catch (...) {
            Fail(*tween, "unknown exception");
        }
    }
    updating = false;
    std::erase_if(tweens, [](const auto& t) { return t->IsOver() || t->IsNested(); });
    // Joins after the sweep; a tween killed or nested while it waited here is dropped.
    for (auto& t : pending) {
        if (!t->IsOver() && !t->IsNested()) tweens.push_back(std::move(t));
    }
    pending.clear();
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete)
{
    // Matches are collected before the first kill, because callbacks may add tweens and so
    // reallocate the lists.
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (const auto* list : {&tweens, &pending}) {
        for (const auto& t : *list) {
            if (!t->IsOver() && !t->IsNested() && pred(*t)) hit.push_back(t);
        }
    }
    for (auto& t : hit) {
        try {
            t->Kill(complete);
        } catch (const std::exception& e) {
            Fail(*t, e.what());
        }
    }
    // During an update the entries stay, marked over, for Update to sweep.
    if (!updating) {
        std::erase_if(tweens, [](const auto& t) { return t->IsOver(); });
        std::erase_if(pending, [](const auto& t) { return t->IsOver(); });
    }
    return static_cast<int>(hit.size());
}

int TweenManager::Kill(std::string_view id, bool complete)
{
    return KillWhere([id](const TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::Kill(int id, bool complete)
{
    return KillWhere([id](const TweenCore& t) { return t.hasIntId && t.intId == id; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete)
{
    if (!target) return 0;
    return KillWhere([target](const TweenCore& t) { return t.target == target; }, complete);
}

int TweenManager::KillAll(bool complete)
{
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

void TweenManager::Clear()
{
    tweens.clear();
    pending.clear();
    updating = false;
}

void TweenManager::Fail(TweenCore& tween, const char* message)
{
    // Builds a name such as: tween "intro" 7 on the owner's path. Parts that are not set are left
    // out.
    std::string what = "tween";
    if (!tween.id.empty()) what += " \"" + tween.id + "\"";
    if (tween.hasIntId) what += " " + std::to_string(tween.intId);
    const SceneObject* context = tween.owner ? tween.owner->Context() : nullptr;
    if (context) what += " on " + context->Path();
    detail::LogGuardFailure(what.c_str(), message, context);
    // Kills without completing, so the tween is not moved to its end.
    tween.Kill(false);
}

int TweenManager::ActiveCount() const
{
    // Checks each entry, since tweens that are over can stay listed until the next sweep. Paused
    // and delayed ones count.
    int n = 0;
    for (const auto* list : {&tweens, &pending}) {
        for (const auto& t : *list) n += (!t->IsOver() && !t->IsNested()) ? 1 : 0;
    }
    return n;
}

}  // namespace engine
