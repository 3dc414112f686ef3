#pragma once
// Base of the widgets that take input: the interactable flag and the hover / press state. A widget
// is interactable when its own flag is on, it is active and enabled, and no canvas group above it
// turns interaction off. Template property of every such widget: "interactable".
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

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

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void Deserialize(const Properties& properties) override;

private:
    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
};

}  // namespace engine
