/*
 * Turns the engine's pointer callbacks into events that screens subscribe to, so a screen can
 * react without a handler class of its own.
 */
#pragma once
// Relays its area's begin-drag, end-drag and click to the actions screens add to it.
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/widgets/UiEvent.h"

class UICommonDragView : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerClickHandler {
public:
    engine::UiEvent<> OnBeginDragAction;
    engine::UiEvent<> OnEndDragAction;
    // Only the click passes on the pointer data; the two drag events carry none, and movement
    // between them is not relayed.
    engine::UiEvent<engine::PointerEventData&> OnClickAction;

    void OnBeginDrag(engine::PointerEventData&) override { OnBeginDragAction.Invoke(); }
    void OnEndDrag(engine::PointerEventData&) override { OnEndDragAction.Invoke(); }
    void OnPointerClick(engine::PointerEventData& data) override { OnClickAction.Invoke(data); }
};
