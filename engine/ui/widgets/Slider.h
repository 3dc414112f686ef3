#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider. The fill
// rect stretches from the start to the value and the handle sits at the value, both by their
// anchors inside their parents. The press point is read in the handle's parent (the slide area),
// else the fill's parent, else the slider itself. A press on the handle grabs it where it was
// touched, so it does not jump; a press elsewhere moves it to the pointer.
// Template properties: "minValue", "maxValue", "value", "wholeNumbers", "direction" ("LeftToRight",
// "RightToLeft", "BottomToTop", "TopToBottom"), "fillRect", "handleRect".
#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class SceneObject;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    UiEvent<float> onValueChanged;

    float Value() const { return value; }
    // Clamped to the range (and rounded with whole numbers); listeners hear of changes only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool on);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection d);

    void SetFillRect(SceneObject* fill);
    void SetHandleRect(SceneObject* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void Awake() override;
    void Deserialize(const Properties& properties) override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    SceneObject* Area();
    void UpdateFromPointer(Vector2 screen);

    float value = 0.f;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<SceneObject> fillRect;
    Handle<SceneObject> handleRect;
    float grabOffset = 0.f;  // along the axis, in the area's units
};

}  // namespace engine
