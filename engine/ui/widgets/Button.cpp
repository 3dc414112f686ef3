/*
 * Passes a left click on to the onClick listeners while the button is interactable.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
