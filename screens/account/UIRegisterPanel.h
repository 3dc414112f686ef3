#pragma once
// The e-mail registration panel (35): eight checks in order, the first failing one toasting its text;
// then the API client registers and saves the account, and the done step closes the panel and pushes
// RegisterAccount. A failed registration leaves the panel open.
// Template properties: "nameInputField", "emailInputField", "passwordInputField",
// "passwordAgainInputField", "registerBtn".
#include <string>

#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class UIRegisterPanel : public UIBase {
public:
    engine::Handle<engine::InputField> nameInputField, emailInputField, passwordInputField, passwordAgainInputField;
    engine::Handle<engine::Button> registerBtn;
    std::string password;
    std::string passwordAgain;

    // The toast of the first failing check, or empty when all pass (storing the two passwords on the way).
    std::string Check(const std::string& name, const std::string& email, const std::string& first,
                      const std::string& again);

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void OnRegister();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int registerListener = 0;
};
