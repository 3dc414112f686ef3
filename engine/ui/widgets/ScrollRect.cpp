/*
 * Scrolls by changing the content's anchored position. Drags, the wheel and LateUpdate propose a
 * position, CalculateOffset tells how far that would uncover the view, and SetContentPosition
 * applies the result on the enabled axes. LateUpdate also springs or glides the content while it
 * is not dragged, derives the velocity while it is, and reports changes through onValueChanged.
 * Velocity is the state that links these steps: a drag builds it up and the glide uses it up.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"

namespace engine {

namespace {

constexpr float wheelStep = 50.f;

float& At(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// Turns an overshoot into a smaller one of the same sign that approaches but never reaches the
// view's size. In a view of 200, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

// A damped spring step towards target. The speed is read and written back, so the caller has to
// keep it from frame to frame for the motion to stay smooth.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; it then stops there
    // instead of swinging back.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        speed = 0.f;
    }
    return output;
}

}  // namespace

void ScrollRect::SetContent(SceneObject* c)
{
    content = c;
}

void ScrollRect::SetViewport(SceneObject* v)
{
    viewport = v;
}

SceneObject* ScrollRect::ViewObject() const
{
    SceneObject* v = viewport.Get();
    return v ? v : &Object();
}

Rect ScrollRect::ViewBounds() const
{
    return RectOf(*ViewObject());
}

// The content's rectangle as an axis-aligned box in the view's local space. All four corners are
// transformed because rotation or negative scale can make any of them the outermost. The result is
// an empty rectangle without content or when the view's matrix has no inverse.
Rect ScrollRect::ContentBounds() const
{
    SceneObject* c = content.Get();
    if (!c) return {};
    Affine2D toView;
    if (!LocalToWorld(*ViewObject()).Invert(toView)) return {};
    const Affine2D m = toView * LocalToWorld(*c);
    const Rect r = RectOf(*c);
    const Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y}),
                                m.Apply({r.x + r.width, r.y + r.height})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view is treated as view-sized around its pivot, so it rests aligned.
    const Rect view = ViewBounds();
    // For example, content 100 wide at x = 50 with pivot 0.5 in a view 300 wide becomes -50 to
    // 250: its centre stays at 100.
    const Vector2 pivot = c->Rect().Pivot();
    if (view.width > bounds.width) {
        bounds.x -= (view.width - bounds.width) * pivot.x;
        bounds.width = view.width;
    }
    if (view.height > bounds.height) {
        bounds.y -= (view.height - bounds.height) * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

// The correction to add after a move by delta so that the content covers the view again. With a
// view of 0 to 100 and content of 0 to 300, a delta of 20 bares the left edge and gives -20; a
// delta of -250 leaves the right end at 50 and gives 50. Gaps up to 0.001 are taken as rounding,
// and a disabled axis is never corrected.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    if (horizontal) {
        const float minOffset = view.x - (bounds.x + delta.x);
        const float maxOffset = (view.x + view.width) - (bounds.x + bounds.width + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float maxOffset = (view.y + view.height) - (bounds.y + bounds.height + delta.y);
        const float minOffset = view.y - (bounds.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// A disabled axis keeps its present value, and an unchanged position is not written at all.
void ScrollRect::SetContentPosition(Vector2 position)
{
    SceneObject* c = content.Get();
    if (!c) return;
    const Vector2 now = c->Rect().AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (!(position == now)) c->Rect().SetAnchoredPosition(position);
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) const
{
    return ScreenPointToLocalPointInRectangle(*ViewObject(), screen, local);
}

float ScrollRect::HorizontalNormalizedPosition() const
{
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    // With nothing hidden the division below would be by about zero, so the answer is just one end
    // or the other.
    if (bounds.width <= view.width + 0.001f) return view.x > bounds.x + 0.001f ? 1.f : 0.f;
    return (view.x - bounds.x) / (bounds.width - view.width);
}

float ScrollRect::VerticalNormalizedPosition() const
{
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    if (bounds.height <= view.height + 0.001f) return view.y > bounds.y + 0.001f ? 1.f : 0.f;
    return (view.y - bounds.y) / (bounds.height - view.height);
}

// The inverse of the normalised getters: with 200 units hidden, 0.25 puts the content's low edge
// 50 below the view's. The value is not clamped, so 1.5 goes past the end. It writes the position
// directly, so it also works on an axis whose scrolling is disabled.
void ScrollRect::SetNormalized(float value, int axis)
{
    SceneObject* c = content.Get();
    if (!c || !std::isfinite(value)) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    const float viewMin = axis == 0 ? view.x : view.y;
    const float contentMin = axis == 0 ? bounds.x : bounds.y;
    const float wantedMin = viewMin - value * hidden;
    Vector2 position = c->Rect().AnchoredPosition();
    const float target = At(position, axis) + wantedMin - contentMin;
    if (std::fabs(At(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        c->Rect().SetAnchoredPosition(position);
        // Otherwise a glide under way would carry the content off the position just set.
        At(velocity, axis) = 0.f;
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 v)
{
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    // Stops a glide; elastic content that is past its edge still springs back in LateUpdate.
    if (data.button == PointerButton::Left) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    SceneObject* c = content.Get();
    if (data.button != PointerButton::Left || !c || !IsActiveAndEnabled()) return;
    // From the press, not from where the drag threshold was passed, so the content keeps up with the finger.
    if (!LocalPoint(data.pressPosition, pointerStart)) return;
    // Belongs with pointerStart: OnDrag measures every move from this pair.
    contentStart = c->Rect().AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    SceneObject* c = content.Get();
    if (!dragging || data.button != PointerButton::Left || !c || !IsActiveAndEnabled()) return;
    Vector2 local;
    if (!LocalPoint(data.position, local)) return;
    // Computed from the start of the drag, not from the last event, so corrections at an edge do
    // not add up and the content meets the same point under the pointer on the way back.
    Vector2 position = contentStart + (local - pointerStart);
    const Vector2 offset = CalculateOffset(position - c->Rect().AnchoredPosition());
    position += offset;
    // The position now lies on the edge. Elastic gives part of the overshoot back: pulled 100 too
    // far in a view of 200, the content rests about 43 past the edge.
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    // The velocity is kept, and LateUpdate goes on from it.
    if (data.button == PointerButton::Left) dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    SceneObject* c = content.Get();
    if (!c || !IsActiveAndEnabled()) return;
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y;  // wheel up shows what lies above
    // With a single enabled axis the stronger of the two wheel directions drives it, so a sideways
    // wheel also scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vector2 position = c->Rect().AnchoredPosition() + delta * (wheelStep * scrollSensitivity);
    // Only Clamped is held here; Elastic may overshoot, and LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->Rect().AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnDisable()
{
    dragging = false;
    velocity = {};
    // The first LateUpdate after enabling then only records the state, without an event or a
    // velocity taken from an outdated position.
    hasPrev = false;
}

// The order matters: move the content, take the velocity from the difference to the previous
// position, and only then store the new one.
void ScrollRect::LateUpdate()
{
    SceneObject* c = content.Get();
    if (!c) return;
    const float dt = static_cast<float>(Time::UnscaledDeltaTime());
    const Vector2 offset = CalculateOffset({});
    if (dt > 0.f && !dragging && (!(offset == Vector2{}) || !(velocity == Vector2{}))) {
        const Vector2 now = c->Rect().AnchoredPosition();
        Vector2 position = now;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.f) {
                At(position, axis) = SmoothDamp(At(now, axis), At(now, axis) + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, half a second
                // leaves about 0.37, and two halves leave 0.135. Below 1 unit per second the glide
                // ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
                At(position, axis) += v * dt;
            } else {
                v = 0.f;
            }
        }
        // The whole step is corrected before it is applied, so clamped content never shows a gap
        // for a frame.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - now);
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0.f && hasPrev) {
        const Vector2 fresh = (c->Rect().AnchoredPosition() - prevPosition) / dt;
        // Blended to smooth out uneven pointer events: a frame of 0.02 s takes over a fifth of the
        // fresh velocity, one of 0.1 s or more all of it.
        velocity = Lerp(velocity, fresh, std::min(1.f, dt * 10.f));
    }
    const Vector2 position = c->Rect().AnchoredPosition();
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    // A resized view or content also counts as a change. The new state is stored before the event,
    // so a listener that moves the content causes another event at the next LateUpdate.
    if (!hasPrev || !(position == prevPosition) || !(bounds == prevContentBounds) || !(view == prevViewBounds)) {
        const bool notify = hasPrev;
        hasPrev = true;
        prevPosition = position;
        prevContentBounds = bounds;
        prevViewBounds = view;
        if (notify) onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::Deserialize(const Properties& properties)
{
    properties.Read("content", content);
    properties.Read("viewport", viewport);
    properties.Read("horizontal", horizontal);
    properties.Read("vertical", vertical);
    properties.Read("elasticity", elasticity);
    properties.Read("inertia", inertia);
    properties.Read("decelerationRate", decelerationRate);
    properties.Read("scrollSensitivity", scrollSensitivity);
    std::string m;
    // An unknown name is logged and leaves the movement type as it was.
    if (properties.Read("movementType", m)) {
        if (m == "Unrestricted")
            movementType = MovementType::Unrestricted;
        else if (m == "Elastic")
            movementType = MovementType::Elastic;
        else if (m == "Clamped")
            movementType = MovementType::Clamped;
        else
            Log::Warning(properties.Where() + ": unknown movement type \"" + m + "\"");
    }
}

}  // namespace engine
