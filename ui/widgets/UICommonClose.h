#pragma once
// A close button for any panel: while enabled, its button closes the panel on `root` with the
// closing sound. Template properties: "closeButton", "root".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
}

class UICommonClose : public engine::Component {
public:
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::SceneObject> root;
    void OnClose();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener = 0;
};
