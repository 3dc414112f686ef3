#pragma once
// Input as the frame loop's input phase sees it: platform events (SDL mouse, touch through SDL's
// mouse emulation, keyboard, text input, window close) and events injected by tests go through one
// queue and one path into the event system. The mouse is the primary pointer (button 0).
//
// Consecutive pointer moves within one frame collapse into the last (the delta covers them all).
// Ctrl+V arrives as text input of the clipboard.
//
// Polled state is per frame: GetMouseButtonDown/Up report presses and releases that happened in the
// input phase of the current frame.
#include <string>

#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, Scroll, Text, KeyDown, Quit };
    Kind kind = Kind::PointerMove;
    Vector2 position;  // screen pixels, y up
    PointerButton button = PointerButton::Left;
    Vector2 scroll;
    std::string text;
    Key key = Key::Unknown;
    KeyModifiers modifiers;
};

namespace Input {

// Queued for the next input phase (the test driver uses this).
void Inject(InputEvent event);
// The input phase: clears the per-frame flags, reads the platform's events (when a window is
// open) and the injected ones, and hands them to the event system.
void ProcessFrame();

bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetMouseButton(int button);
// Last known pointer position on the screen (y up).
Vector2 MousePosition();
// Whether the platform's text input (on-screen keyboard, IME) is on; the event system turns it on
// while a keyboard handler is selected.
void SetTextInputActive(bool on);

// Forgets queued events and pointer state (tests).
void Reset();

}  // namespace Input

}  // namespace engine
