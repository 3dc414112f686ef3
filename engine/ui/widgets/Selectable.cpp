#include "engine/ui/widgets/Selectable.h"

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GroupHooks.h"

namespace engine {

bool Selectable::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && IsInteractableInHierarchy(Object());
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.button == PointerButton::Left && IsInteractable()) pressed = true;
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    if (data.button == PointerButton::Left) pressed = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered = true; }

void Selectable::OnPointerExit(PointerEventData&) { hovered = false; }

void Selectable::OnDisable()
{
    pressed = false;
    hovered = false;
}

void Selectable::Deserialize(const Properties& properties) { properties.Read("interactable", interactable); }

}  // namespace engine
