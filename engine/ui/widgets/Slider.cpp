/*
 * Turns presses, drags and calls from code into one clamped value, and shows it through the
 * anchors of the fill and the handle. A pointer position becomes a fraction of the area in
 * UpdateFromPointer, then passes through SetNormalizedValue to Set, which clamps, stores, redraws
 * and notifies. Changes to the range or to rounding go through Set as well, so the current value
 * is fitted again. The press sets grabOffset and later drags read it, so OnPointerDown has to come
 * before OnDrag.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"

namespace engine {

namespace {

bool Reversed(SliderDirection d)
{
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
int AxisOf(SliderDirection d)
{
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}

}  // namespace

float Slider::ClampValue(float v) const
{
    // NaN and infinities become the minimum; a NaN would otherwise come out of std::clamp
    // unchanged.
    if (!std::isfinite(v)) v = minValue;
    // std::clamp needs its low bound first, and a range may run backwards, such as 10 to 0.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify)
{
    const float clamped = ClampValue(v);
    // Compared after clamping: in a range of 0 to 10, a slider at 10 given 15 stays at 10 and
    // raises no event.
    const bool changed = clamped != value;
    value = clamped;
    // Redraws even when the value stays the same, because the range may have moved: 5 of 10 fills
    // half, but 5 of 20 a quarter. It comes before the event, so listeners find the rects up to
    // date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float v)
{
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v)
{
    Set(v, false);
}

void Slider::SetMinValue(float v)
{
    minValue = v;
    Set(value, true);
}

void Slider::SetMaxValue(float v)
{
    maxValue = v;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool on)
{
    wholeNumbers = on;
    Set(value, true);
}

float Slider::NormalizedValue() const
{
    // Avoids a division by zero. A backward range still works: 2.5 between 10 and 0 gives -7.5 /
    // -10 = 0.75.
    if (minValue == maxValue) return 0.f;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float v)
{
    SetValue(Lerp(minValue, maxValue, Clamp01(v)));
}

void Slider::SetDirection(SliderDirection d)
{
    direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(SceneObject* fill)
{
    fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(SceneObject* handle)
{
    handleRect = handle;
    UpdateVisuals();
}

// Moves anchors along the sliding axis and leaves the other axis as it was laid out. At n = 0.25 a
// reversed slider fills from 0.75 to 1, with its handle at 0.75.
void Slider::UpdateVisuals()
{
    const int axis = AxisOf(direction);
    const bool reversed = Reversed(direction);
    const float n = NormalizedValue();
    if (SceneObject* fill = fillRect.Get()) {
        RectTransform& r = fill->Rect();
        Vector2 min = r.AnchorMin(), max = r.AnchorMax();
        if (axis == 0) {
            min.x = reversed ? 1.f - n : 0.f;
            max.x = reversed ? 1.f : n;
        } else {
            min.y = reversed ? 1.f - n : 0.f;
            max.y = reversed ? 1.f : n;
        }
        r.SetAnchorMin(min);
        r.SetAnchorMax(max);
    }
    if (SceneObject* handle = handleRect.Get()) {
        RectTransform& r = handle->Rect();
        Vector2 min = r.AnchorMin(), max = r.AnchorMax();
        const float at = reversed ? 1.f - n : n;
        if (axis == 0) {
            min.x = max.x = at;
        } else {
            min.y = max.y = at;
        }
        r.SetAnchorMin(min);
        r.SetAnchorMax(max);
    }
}

SceneObject* Slider::Area()
{
    SceneObject* area = nullptr;
    if (SceneObject* h = handleRect.Get()) area = h->Parent();
    if (!area) {
        if (SceneObject* f = fillRect.Get()) area = f->Parent();
    }
    return area ? area : &Object();
}

void Slider::UpdateFromPointer(Vector2 screen)
{
    SceneObject* area = Area();
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*area, screen, local)) return;
    const Rect r = RectOf(*area);
    const int axis = AxisOf(direction);
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.f) return;
    // With r.x = -100, a width of 200, local.x = 60 and a grabOffset of 10, n is (60 - 10 + 100) /
    // 200 = 0.75; a reversed direction turns that into 0.25.
    float n = axis == 0 ? (local.x - grabOffset - r.x) / size : (local.y - grabOffset - r.y) / size;
    n = Clamp01(n);
    if (Reversed(direction)) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    // Cleared on each accepted press, so a press off the handle centres it on the pointer.
    grabOffset = 0.f;
    SceneObject* handle = handleRect.Get();
    Vector2 local, centre;
    if (handle && handle->ActiveInHierarchy() && RectangleContainsScreenPoint(*handle, data.position) &&
        ScreenPointToLocalPointInRectangle(*Area(), data.position, local)) {
        // The handle's centre in the area's units.
        const Rect hr = RectOf(*handle);
        const Affine2D m = LocalToParent(*handle);
        centre = m.Apply(hr.Center());
        grabOffset = AxisOf(direction) == 0 ? local.x - centre.x : local.y - centre.y;
        // Grabbing the handle leaves the value alone; the stored offset takes effect with the
        // first drag.
        return;
    }
    UpdateFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data)
{
    if (data.button == PointerButton::Left && IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    data.Use();
}

void Slider::Awake()
{
    // Fits the starting value to the range without raising an event.
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::Deserialize(const Properties& properties)
{
    Selectable::Deserialize(properties);
    properties.Read("minValue", minValue);
    properties.Read("maxValue", maxValue);
    properties.Read("wholeNumbers", wholeNumbers);
    properties.Read("value", value);
    properties.Read("fillRect", fillRect);
    properties.Read("handleRect", handleRect);
    std::string d;
    if (properties.Read("direction", d)) {
        if (d == "LeftToRight")
            direction = SliderDirection::LeftToRight;
        else if (d == "RightToLeft")
            direction = SliderDirection::RightToLeft;
        else if (d == "BottomToTop")
            direction = SliderDirection::BottomToTop;
        else if (d == "TopToBottom")
            direction = SliderDirection::TopToBottom;
        else
            Log::Warning(properties.Where() + ": unknown slider direction \"" + d + "\"");
    }
}

}  // namespace engine
