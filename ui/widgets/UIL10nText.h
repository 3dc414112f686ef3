#pragma once
// A label in the current language: shows the language table's text `id` when made and at every
// language change; an id of 0 or less keeps the template's text. Template property: "id".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

class UIL10nText : public engine::Component {
public:
    int id = 0;
    engine::Handle<engine::Text> text;
    void UpdateText();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
};
