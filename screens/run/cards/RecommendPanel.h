#pragma once
// The hint bubble that names a hand type (RecommendPanelShow [hand type]); a click hides it. A push
// without a hand type (the tutorial's completion events push it bare) is ignored, so the bubble never
// shows a stale or empty name. Template property: "Txt".
#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Text;
}

class RecommendPanel : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::Text> Txt;

    void Init();
    void Dispose();
    void RecommendPanelShow(const engine::Args& args);
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Deserialize(const engine::Properties& properties) override;
};
