#pragma once
// Turns pointer and keyboard input into UI events (EventHandlers.h has who receives what).
//
// - Hit: the top-most raycast target under the pointer in draw order (UiSystem::Raycast): active
//   objects only, enabled graphics with raycast target on, inside the rect, accepted by the
//   graphic's own test (an image's hole) and by every IRaycastFilter on the object, not under a
//   canvas group that stops blocking raycasts, and inside every clipper above it.
// - A drag begins once the pointer has moved DragThreshold pixels from the press; from then on no
//   click is sent for that press.
// - Enter / exit follow the hovered chain on every move, press and release.
// The frame loop's input phase feeds it through Input::ProcessFrame.
#include <string_view>

#include "engine/ui/EventHandlers.h"

namespace engine {

class SceneObject;

namespace EventSystem {

void PointerDown(Vector2 screen, PointerButton button = PointerButton::Left);
void PointerMove(Vector2 screen);
void PointerUp(Vector2 screen, PointerButton button = PointerButton::Left);
void Scroll(Vector2 screen, Vector2 delta);
void TextInput(std::string_view utf8);
void KeyDown(Key key, KeyModifiers modifiers = {});

// The selected object (the focused input field); null for none.
SceneObject* Selected();
// Sends deselect to the old and select to the new object (null clears). When a deselect handler
// selects something itself, that selection stands and obj is not selected.
void SetSelected(SceneObject* obj);

float DragThreshold();
void SetDragThreshold(float pixels);  // default 10

// The object under the pointer as of the last event; null for none.
SceneObject* Hovered();
bool IsPointerPressed();

// Forgets pointer, hover and selection state (tests, scene reloads).
void Reset();

}  // namespace EventSystem

}  // namespace engine
