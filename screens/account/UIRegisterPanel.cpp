/*
 * Turns the four input fields into one registration request. OnRegister reads the fields and hands
 * them to Check, which refuses with a toast text or leaves the accepted password in the member
 * that the request then uses. The request's callback closes the panel and announces the new
 * account through the event manager.
 */
#include "screens/account/UIRegisterPanel.h"

#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "net/NetManager.h"
#include "protocol/AccountChecks.h"
#include "ui/panels/UIManager.h"

namespace {

// Registration allows a name of 14 UTF-16 units, though the toast speaks of 7 Chinese characters.
constexpr std::size_t MaxNameUnits = 14;

// A missing field gives empty text, so Check answers with that field's "please enter" toast.
std::string TextOf(const engine::Handle<engine::InputField>& field)
{
    const engine::InputField* input = field.Get();
    return input ? input->GetText() : std::string();
}

}  // namespace

void UIRegisterPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("nameInputField", nameInputField);
    properties.Read("emailInputField", emailInputField);
    properties.Read("passwordInputField", passwordInputField);
    properties.Read("passwordAgainInputField", passwordAgainInputField);
    properties.Read("registerBtn", registerBtn);
}

void UIRegisterPanel::Init()
{
    if (engine::Button* button = registerBtn.Get())
        registerListener = button->onClick.AddListener(this, [this] { OnRegister(); });
}

void UIRegisterPanel::Dispose()
{
    if (engine::Button* button = registerBtn.Get()) button->onClick.RemoveListener(registerListener);
}

void UIRegisterPanel::Show(const engine::Args&)
{
    password.clear();
    passwordAgain.clear();
}

// The order decides the toast: with an empty name and a bad e-mail only the name is reported. Not
// a pure test, since it writes password and passwordAgain.
std::string UIRegisterPanel::Check(const std::string& name, const std::string& email, const std::string& first,
                                   const std::string& again)
{
    if (name.empty()) return "请输入名字";
    if (!AccountChecks::IsName(name, MaxNameUnits)) return "名称最多7个汉字，请重新输入";
    if (email.empty()) return "请输入邮箱";
    if (!AccountChecks::IsEmail(email)) return "请输入有效邮箱";
    if (first.empty()) return "请输入密码";
    if (!AccountChecks::IsPasswordLength(first)) return "请输入长度为6-20位的密码";
    // Stored before the repeat is looked at, so a refused repeat still leaves the first password
    // here until the next Check or Show.
    password = first;
    if (again.empty()) return "请输入密码";
    passwordAgain = again;
    if (password != passwordAgain) return "两次填写的密码不一致";
    return {};
}

void UIRegisterPanel::OnRegister()
{
    const std::string name = TextOf(nameInputField);
    const std::string email = TextOf(emailInputField);
    if (std::string refusal = Check(name, email, TextOf(passwordInputField), TextOf(passwordAgainInputField));
        !refusal.empty()) {
        UIManager::Instance().ShowMessage(refusal);
        return;
    }
    RyxDebug::Log("开始注册");
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The answer can come after the panel is gone: the handle then gives null and the closing is
    // skipped, but the event is still pushed.
    engine::Handle<UIRegisterPanel> self(this);
    net->RegisterAccount(name, email, password, [self] {
        if (UIRegisterPanel* panel = self.Get()) panel->CloseUI(false);
        EventMgr::Instance().PushEvent(EventEnum::RegisterAccount);
    });
}
