#pragma once
// Hands its area's drags to the enclosing scroll area, so a tappable item in a list still lets the
// list be dragged. Template property: "parentScrollRect".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Properties.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/widgets/ScrollRect.h"

class DragEventSyn : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    engine::Handle<engine::ScrollRect> parentScrollRect;

    void OnBeginDrag(engine::PointerEventData& data) override
    {
        if (engine::ScrollRect* scroll = parentScrollRect.Get()) scroll->OnBeginDrag(data);
    }
    void OnDrag(engine::PointerEventData& data) override
    {
        if (engine::ScrollRect* scroll = parentScrollRect.Get()) scroll->OnDrag(data);
    }
    void OnEndDrag(engine::PointerEventData& data) override
    {
        if (engine::ScrollRect* scroll = parentScrollRect.Get()) scroll->OnEndDrag(data);
    }

protected:
    void Deserialize(const engine::Properties& properties) override
    {
        properties.Read("parentScrollRect", parentScrollRect);
    }
};
