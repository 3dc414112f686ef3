#pragma once
// The agreement line's link taps: the link under the pointer, by its number (LoginAgreement::OpenLink).
// Template property: "tips" (the rich text).
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Text;
}

class LinkBtn : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::Text> tips;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Deserialize(const engine::Properties& properties) override;
};
