#pragma once
// What a pointer event carries. Screen positions are output pixels with the origin at the lower
// left and y up, like every screen point of the UI (Input::PointerPosition, RectMath).
#include "engine/Math.h"
#include "engine/scene/Handle.h"

namespace engine {

class SceneObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = 0;  // 0: the primary pointer (the mouse's left button, or a touch)
    PointerButton button = PointerButton::Left;
    Vector2 position;       // now
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;    // wheel steps, for IScrollHandler
    float pressTime = 0;    // app time of the press
    bool dragging = false;  // a drag began (the threshold was passed); no click follows
    bool eligibleForClick = false;
    int clickCount = 0;

    Handle<SceneObject> pointerEnter;     // the top-most hit now
    Handle<SceneObject> pointerPress;     // the object that took the press (down handler, else click handler)
    Handle<SceneObject> pointerDrag;      // the object that takes drag events
    Handle<SceneObject> rawPointerPress;  // the top-most hit at the press, handler or not

    // A handler marks the event used so that code forwarding it can tell.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
