#pragma once
// A button: a click (press and release over it, no drag between) runs the click listeners while
// the button is interactable. The look comes from Image and Text components on it or below it.
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
