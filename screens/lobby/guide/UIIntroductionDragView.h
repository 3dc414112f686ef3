#pragma once
// The strategy guide's drag relay over its list: the common relay's begin-drag, end-drag and tap
// actions, and drags also move the list (the enclosing scroll area) as they would without the relay.
// Template property: "parentScrollRect".
#include "engine/scene/Handle.h"
#include "ui/widgets/UICommonDragView.h"

namespace engine {
class ScrollRect;
}

class UIIntroductionDragView : public UICommonDragView, public engine::IDragHandler {
public:
    engine::Handle<engine::ScrollRect> parentScrollRect;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Deserialize(const engine::Properties& properties) override;
};
