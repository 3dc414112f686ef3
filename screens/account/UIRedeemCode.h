#pragma once
// The redeem-code panel (57): a code of exactly 10 UTF-16 units goes to the server; an accepted one
// toasts that the rewards come by mail, and the panel stays open with its text. The background closes it.
// Template properties: "inputField", "okBtn", "bgBtn".
#include <string>

#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class UIRedeemCode : public UIBase {
public:
    static constexpr size_t CodeUnits = 10;

    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Button> okBtn, bgBtn;

    static std::string Check(const std::string& code);

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void OnOk();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int okListener = 0;
    int bgListener = 0;
};
