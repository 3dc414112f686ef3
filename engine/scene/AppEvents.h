#pragma once
// App events (focus, pause, quit) and the quit request.
//
// The window (or the signal handler) reports what happened; SendAppEvent delivers it to every enabled
// component of every active object (OnApplicationFocus, OnApplicationPause, OnApplicationQuit) and then
// to the listeners, in the order they were added. The frame loop sends Quit once, when it stops.
#include <functional>

#include "engine/scene/Owner.h"

namespace engine {

enum class AppEvent { FocusLost, FocusGained, Paused, Resumed, Quit };

void SendAppEvent(AppEvent event);

// For services that are not components (preferences flush at focus loss and quit).
using AppEventListener = std::function<void(AppEvent event)>;
int AddAppEventListener(AppEventListener listener);
// The form for listeners that belong to a scene object: dropped, never called, once it is gone.
int AddAppEventListener(Owner owner, AppEventListener listener);
void RemoveAppEventListener(int id);

// Asks the frame loop to stop at the end of the current frame. Safe to call from a signal handler.
void RequestQuit();
bool QuitRequested();
// Clears the request (tests that run several loops in one process).
void ClearQuitRequest();

}  // namespace engine
