#pragma once
// The strip under the hand: a swipe down lowers every raised soldier card (BackAllPlayerSoldierCard),
// a tap closes the item tips. The swipe is measured in reference units of the canvas.
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class DownTriggerImage : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    static constexpr float SwipeThreshold = -2.5f;

    float mouseY = 0;
    bool mouseDown = false;
    bool isDrag = false;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
};
