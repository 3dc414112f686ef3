#pragma once
// The strategy guide's drag relay over its list: begin-drag, end-drag and taps of its area go to the
// actions the guide adds, and drags also move the list (the enclosing scroll area) as they would
// without the relay. Template property: "parentScrollRect".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {
class ScrollRect;
}

class UIIntroductionDragView : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IPointerClickHandler {
public:
    engine::UiEvent<> OnBeginDragAction;
    engine::UiEvent<> OnEndDragAction;
    engine::UiEvent<engine::PointerEventData&> OnClickAction;
    engine::Handle<engine::ScrollRect> parentScrollRect;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override { OnClickAction.Invoke(data); }

protected:
    void Deserialize(const engine::Properties& properties) override;
};
