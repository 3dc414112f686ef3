#pragma once
// The rename panel (22): the saved name to edit; OK refuses an empty name, one of 8 or more UTF-16 units
// and the unchanged name, else sends it and, on the answer, saves it, pushes OnChangeName and closes.
// Template properties: "inputField", "okBtn".
#include <string>

#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class UIChangeNamePanel : public UIBase {
public:
    static constexpr size_t MaxUnits = 7;

    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Button> okBtn;

    // The toast of the first failing check, or empty.
    static std::string Check(const std::string& name, const std::string& saved);

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void OnOk();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int okListener = 0;
};
