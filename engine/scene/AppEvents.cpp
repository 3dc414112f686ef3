/*
 * Passes app events to the current scene and then to a process-wide list of listeners, and holds
 * the quit flag apart from both. SendAppEvent walks a copy of the list but checks each id against
 * the real one, so a listener added during an event waits for the next, and one removed is no
 * longer called.
 */
#include "engine/scene/AppEvents.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Guard.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "RequestQuit must be safe in a signal handler");

struct Listener {
    int id;
    // Shared, so the snapshot keeps the callable alive while it runs, even if it removes itself.
    std::shared_ptr<AppEventListener> fn;
    std::optional<Owner> owner;
    bool Live() const { return !owner || owner->Alive(); }
};

std::vector<Listener>& Listeners()
{
    static std::vector<Listener> listeners;
    return listeners;
}

int nextListenerId = 1;

}  // namespace

void SendAppEvent(AppEvent event)
{
    Scene::Current().SendAppEvent(event);
    std::erase_if(Listeners(), [](const Listener& l) { return !l.Live(); });
    // The list as it was when the event began; listeners may add or remove listeners.
    std::vector<Listener> snapshot = Listeners();
    for (const Listener& l : snapshot) {
        bool stillThere = false;
        for (const Listener& now : Listeners()) stillThere = stillThere || now.id == l.id;
        // An earlier listener may have removed this one or destroyed its owner during this same
        // event.
        if (stillThere && l.Live()) Guard("app event listener", [&] { (*l.fn)(event); });
    }
}

int AddAppEventListener(AppEventListener listener)
{
    // Ids start at 1, so 0 can mean refused.
    if (!listener) return 0;
    int id = nextListenerId++;
    Listeners().push_back({id, std::make_shared<AppEventListener>(std::move(listener)), {}});
    return id;
}

int AddAppEventListener(Owner owner, AppEventListener listener)
{
    if (!listener || !owner.Alive()) return 0;
    int id = AddAppEventListener(std::move(listener));
    // The call above appended the new listener last, so back() is that entry.
    Listeners().back().owner = owner;
    return id;
}

void RemoveAppEventListener(int id)
{
    auto& list = Listeners();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->id == id) {
            list.erase(it);
            return;
        }
}

void RequestQuit()
{
    quitRequested.store(true);
}

bool QuitRequested()
{
    return quitRequested.load();
}

void ClearQuitRequest()
{
    quitRequested.store(false);
}

}  // namespace engine
