#pragma once
// The login panel's e-mail view: account and (masked) password, a login button that needs both and
// the agreement, a register button and a close button (callBack). While active it is registered for
// RegisterAccount, which fills in the account just registered.
// Template properties: "closeBtn", "registerBtn", "loginBtn", "accountInputField", "passwordInputField".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBinding.h"
#include "core/save/records/UserSaveData.h"
#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class UILoginAccountView : public engine::Component {
public:
    static constexpr const char* EmptyInput = "请输入账号和密码!";

    engine::Handle<engine::Button> closeBtn, registerBtn, loginBtn;
    engine::Handle<engine::InputField> accountInputField, passwordInputField;
    std::function<void()> callBack;
    bool clickToggle = false;
    std::string emailStr;
    std::string passwordStr;

    void SetData(std::function<void()> closeAction, bool agreed);
    void Refresh(bool agreed) { clickToggle = agreed; }

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLogin();
    void OnRegisterAccount(const engine::Args& args);
    void FillFrom(const UserSaveData& record);

    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
    std::optional<EventBinding> registered;
};
