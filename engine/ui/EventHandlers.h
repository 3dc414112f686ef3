#pragma once
// Interfaces a component implements to receive UI events. A component derives from Component (or a
// Graphic) and from any of these; the event system finds them with dynamic_cast.
//
// Who receives what (the event system's rules):
// - The hit object is the top-most raycast target under the pointer (see EventSystem.h).
// - Down goes to the first object from the hit upwards (self, parent, ...) that has a down handler;
//   when none has one, the first with a click handler takes the press. Up and click go to that
//   press object; click only when the pointer is released over the same click handler and no drag
//   began (a drag cancels the click).
// - Drag: the first object upwards from the hit with a drag handler takes InitializePotentialDrag at
//   the press, BeginDrag once the pointer moved past the drag threshold, Drag on each move, EndDrag
//   at release. So a scroll area receives the drags of a button inside it. A child that handles drags
//   itself and wants its parent to scroll too forwards them with ExecuteEvents::ExecuteUpward (see
//   ExecuteEvents.h), starting at its parent.
// - Enter and exit go to every object of the hovered chain (the hit and its ancestors) that joins or
//   leaves it.
// - Scroll (mouse wheel) goes to the first object upwards with a scroll handler.
// - Select and deselect: a press selects the first object upwards with a select handler (and
//   deselects the previous one); a press on nothing selectable deselects. Keyboard and text input go
//   to the selected object's IKeyboardHandler components.
// Every component on the receiving object that implements the interface gets the call (if it is
// enabled and its object active), each inside engine::Guard.
#include <string_view>

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

// Sent at the press to the object that would drag (scroll areas stop their inertia here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// Implementing IDragHandler is what makes an object a drag target.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

enum class Key { Unknown, Backspace, Delete, Return, Escape, Tab, Left, Right, Up, Down, Home, End };

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
};

// Keyboard for the selected object (input fields). Text arrives as UTF-8 from the platform's text
// input (SDL_TEXTINPUT) or from the test driver's typing; editing keys arrive as OnKey.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKey(Key key, KeyModifiers modifiers) = 0;
};

// A component that filters hits on its object beyond the rectangle test (a hole that lets touches
// through, a round button). All filters on the object must accept the point for a hit.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
