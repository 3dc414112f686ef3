#pragma once
// Turns the pointer's drags over its area into actions: DragAction with the step since the last one
// (only steps that move horizontally), DragEndAction at the release. isDrag stays set after a release
// until the owner clears it, and a drag begun meanwhile is ignored (its steps still arrive).
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/widgets/UiEvent.h"

class UIMainDragView : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    engine::Vector2 pos{0, 0};
    bool isDrag = false;
    engine::UiEvent<> DragEndAction;
    engine::UiEvent<engine::Vector2> DragAction;

    void StopDrag() { isDrag = false; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
};
