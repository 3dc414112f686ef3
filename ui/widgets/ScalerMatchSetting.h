#pragma once
// Chooses the canvas scaler's match by screen shape: screens narrower than the reference (1080 x 1920)
// match the width, others the height. Template properties: "standardWidth", "standardHeight".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
}

class ScalerMatchSetting : public engine::Component {
public:
    bool Debug = false;
    float standardWidth = 1080;
    float standardHeight = 1920;
    engine::Handle<engine::Canvas> scaler;
    float adjustor = 0;

    void AutoSetMatch();
    // The same for a given screen size in pixels.
    void AutoSetMatch(int screenWidth, int screenHeight);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
};
