#pragma once
// Base of the widgets that take input: the interactable flag and the hover / press state. A widget
// is interactable when its own flag is on, it is active and enabled, and no canvas group above it
// turns interaction off. Template property of every such widget: "interactable".
//
// With the colour-tint transition the target graphic (the first graphic on the object unless set)
// is multiplied by the pressed, highlighted or disabled colour while in that state and given back
// its own colour after; a colour set by code meanwhile becomes the colour it returns to.
// Template properties: "transition" ("None", the default, or "ColorTint"), "targetGraphic",
// "highlightedColor", "pressedColor", "disabledColor".
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

enum class Transition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool IsInteractable() const;

    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }

    void SetTransition(Transition t) { transition = t; }
    void SetTargetGraphic(Graphic* graphic);
    void SetTintColors(Color highlighted, Color pressedTint, Color disabled);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void Deserialize(const Properties& properties) override;

private:
    Graphic* Target();
    void ApplyTint();
    void RestoreTint();

    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
    Transition transition = Transition::None;
    Handle<Graphic> targetGraphic;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool tinting = false;
    Color baseColor;
    Color applied;
};

}  // namespace engine
