/*
 * Keeps one pointer's press, hover and drag state and the selected object, and sends the matching
 * events to scene objects. A handled pointer call records the position through Track, raycasts,
 * and passes the one shared PointerEventData to handlers by reference, so what one handler changes
 * the next one sees. PointerDown picks the press and drag targets, PointerMove may turn the press
 * into a drag, and PointerUp finishes both and clears them. Text and keys go to the selection
 * alone.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine::EventSystem {

namespace {

struct State {
    PointerEventData data;
    bool pressed = false;
    Handle<SceneObject> hovered;
    Handle<SceneObject> selected;
    float dragThreshold = 10.f;
};

State& S()
{
    static State state;
    return state;
}

// Runs from the leaf up to the root. A null leaf gives an empty chain, so when the pointer leaves
// everything the whole old chain gets its exit.
std::vector<Handle<SceneObject>> Chain(SceneObject* leaf)
{
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* o = leaf; o; o = o->Parent()) chain.emplace_back(o);
    return chain;
}

bool Contains(const std::vector<Handle<SceneObject>>& chain, const Handle<SceneObject>& h)
{
    return std::find(chain.begin(), chain.end(), h) != chain.end();
}

template <class H>
void Send(const Handle<SceneObject>& target, void (H::*method)(PointerEventData&))
{
    if (SceneObject* obj = target.Get()) ExecuteEvents::Execute<H>(*obj, [method](H& h) { (h.*method)(S().data); });
}

// Enter and exit for the objects that join or leave the hovered chain.
void UpdateHover(SceneObject* hit)
{
    State& s = S();
    std::vector<Handle<SceneObject>> oldChain = Chain(s.hovered.Get());
    std::vector<Handle<SceneObject>> newChain = Chain(hit);
    // Stored before the sends so that a handler asking Hovered() sees the new object. Exits then
    // run from the leaf up and enters from the root down: moving from C to D under the same parent
    // B sends exit to C and enter to D, and nothing to B.
    s.hovered = hit;
    s.data.pointerEnter = hit;
    for (const Handle<SceneObject>& h : oldChain)
        if (!Contains(newChain, h)) Send<IPointerExitHandler>(h, &IPointerExitHandler::OnPointerExit);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!Contains(oldChain, *it)) Send<IPointerEnterHandler>(*it, &IPointerEnterHandler::OnPointerEnter);
}

void Track(Vector2 screen)
{
    State& s = S();
    s.data.delta = screen - s.data.position;
    s.data.position = screen;
}

}  // namespace

void PointerDown(Vector2 screen, PointerButton button)
{
    if (button != PointerButton::Left) return;
    State& s = S();
    // A second press without a release (a lost platform event) ends the first one properly.
    if (s.pressed) PointerUp(screen, button);
    Track(screen);
    SceneObject* hit = UiSystem::Raycast(screen);
    UpdateHover(hit);
    PointerEventData& d = s.data;
    // The enter and exit handlers above still saw the distance travelled; the press handlers below
    // see no movement.
    d.delta = {};
    d.button = button;
    d.pressPosition = screen;
    d.pressTime = static_cast<float>(Time::RealTime());
    d.dragging = false;
    d.eligibleForClick = true;
    d.used = false;
    d.rawPointerPress = hit;
    s.pressed = true;

    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectable != s.selected.Get()) SetSelected(selectable);

    Handle<SceneObject> hitHandle = hit;
    SceneObject* press = ExecuteEvents::ExecuteUpward<IPointerDownHandler>(
        hitHandle.Get(), [](IPointerDownHandler& h) { h.OnPointerDown(S().data); });
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitHandle.Get());
    d.pointerPress = press;
    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hitHandle.Get());
    d.pointerDrag = drag;
    if (drag)
        Send<IInitializePotentialDragHandler>(d.pointerDrag,
                                              &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerMove(Vector2 screen)
{
    State& s = S();
    Track(screen);
    UpdateHover(UiSystem::Raycast(screen));
    if (!s.pressed) return;
    PointerEventData& d = s.data;
    // Distance counts from the press point, not from the last move, so slow movement adds up: from
    // (100, 100) to (106, 108) is exactly 10 and starts a drag at the default threshold.
    if (d.pointerDrag && !d.dragging && (screen - d.pressPosition).Magnitude() >= s.dragThreshold) {
        d.dragging = true;
        d.eligibleForClick = false;
        Send<IBeginDragHandler>(d.pointerDrag, &IBeginDragHandler::OnBeginDrag);
        // The press ends when a drag takes over another object's press (a button inside a list).
        if (d.pointerPress && !(d.pointerPress == d.pointerDrag)) {
            Send<IPointerUpHandler>(d.pointerPress, &IPointerUpHandler::OnPointerUp);
            // Cleared so that PointerUp does not send a second up. An object that takes both press
            // and drag keeps its press and gets its up at release, but no click.
            d.pointerPress.Reset();
        }
    }
    // Also runs in the move that began the drag, so BeginDrag is followed at once by a first Drag.
    if (d.dragging && d.pointerDrag) Send<IDragHandler>(d.pointerDrag, &IDragHandler::OnDrag);
}

void PointerUp(Vector2 screen, PointerButton button)
{
    if (button != PointerButton::Left) return;
    State& s = S();
    if (!s.pressed) return;
    Track(screen);
    SceneObject* hit = UiSystem::Raycast(screen);
    PointerEventData& d = s.data;
    Handle<SceneObject> press = d.pointerPress;
    Handle<SceneObject> clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (press) Send<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp);
    // Eligibility is read after the up handlers, so one of them can clear it in the data to cancel
    // the click. A press taken by a child's down handler does not click a parent that has the
    // click handler, since the two objects differ.
    if (press && press == clickTarget && d.eligibleForClick) {
        ++d.clickCount;
        Send<IPointerClickHandler>(press, &IPointerClickHandler::OnPointerClick);
    }
    if (d.dragging && d.pointerDrag) Send<IEndDragHandler>(d.pointerDrag, &IEndDragHandler::OnEndDrag);
    // Cleared after the sends, so end-drag handlers still see dragging as true.
    s.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.rawPointerPress.Reset();
    // The handlers may have moved or hidden objects, so the hover is taken from a fresh raycast
    // instead of the earlier hit.
    UpdateHover(UiSystem::Raycast(screen));
}

void Scroll(Vector2 screen, Vector2 delta)
{
    State& s = S();
    Track(screen);
    s.data.scrollDelta = delta;
    SceneObject* hit = UiSystem::Raycast(screen);
    ExecuteEvents::ExecuteUpward<IScrollHandler>(hit, [](IScrollHandler& h) { h.OnScroll(S().data); });
    s.data.scrollDelta = {};
}

void TextInput(std::string_view utf8)
{
    if (SceneObject* sel = S().selected.Get()) {
        // Handlers read from a copy, so the text stays intact even if one of them changes the
        // buffer behind the view.
        std::string copy(utf8);
        ExecuteEvents::Execute<IKeyboardHandler>(*sel, [&copy](IKeyboardHandler& h) { h.OnTextInput(copy); });
    }
}

void KeyDown(Key key, KeyModifiers modifiers)
{
    if (SceneObject* sel = S().selected.Get())
        ExecuteEvents::Execute<IKeyboardHandler>(*sel,
                                                 [key, modifiers](IKeyboardHandler& h) { h.OnKey(key, modifiers); });
}

SceneObject* Selected()
{
    SceneObject* sel = S().selected.Get();
    // An inactive selection is reported as none but stays stored, so it shows again once the
    // object is active.
    return sel && sel->ActiveInHierarchy() ? sel : nullptr;
}

void SetSelected(SceneObject* obj)
{
    State& s = S();
    Handle<SceneObject> next = obj;
    // Going from null to null does not return here; it runs on and switches text input off below.
    if (next == s.selected && s.selected) return;
    Handle<SceneObject> previous = s.selected;
    // Nothing is selected while the old selection hears of its end; a handler that selects another
    // object then (an end-edit moving the focus on) makes that call the one that counts.
    s.selected.Reset();
    if (SceneObject* old = previous.Get())
        ExecuteEvents::Execute<IDeselectHandler>(*old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // For example, SetSelected(B) makes A's deselect handler call SetSelected(C): the inner call
    // has already completed with C, so the outer one stops without selecting B.
    if (s.selected) return;
    s.selected = next;
    if (SceneObject* now = next.Get())
        ExecuteEvents::Execute<ISelectHandler>(*now, [](ISelectHandler& h) { h.OnSelect(); });
    // Read again because a select handler may have moved the selection; text input must match the
    // object that is selected in the end.
    SceneObject* current = s.selected.Get();
    Input::SetTextInputActive(current && ExecuteEvents::CanHandle<IKeyboardHandler>(*current));
}

float DragThreshold()
{
    return S().dragThreshold;
}

void SetDragThreshold(float pixels)
{
    // At 0 the first move after a press starts the drag, even without travel.
    S().dragThreshold = std::max(0.f, pixels);
}

SceneObject* Hovered()
{
    return S().hovered.Get();
}

bool IsPointerPressed()
{
    return S().pressed;
}

// Sends no up, exit or deselect events. The drag threshold is a setting rather than pointer state,
// so it is carried over.
void Reset()
{
    State& s = S();
    float threshold = s.dragThreshold;
    s = State{};
    s.dragThreshold = threshold;
}

}  // namespace engine::EventSystem
