/*
 * Takes an e-mail login from the input fields to NetManager. SetData prefills the fields from the
 * saved record and takes over the agreement state, OnEnable and OnDisable bracket the button and
 * event bindings, and OnLogin checks the input before sending. OnRegisterAccount refills the
 * fields through the same FillFrom that SetData uses.
 */
#include "screens/account/UILoginAccountView.h"

#include "core/events/EventMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "net/NetManager.h"
#include "screens/account/LoginAgreement.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UILoginAccountView::Deserialize(const engine::Properties& properties)
{
    properties.Read("closeBtn", closeBtn);
    properties.Read("registerBtn", registerBtn);
    properties.Read("loginBtn", loginBtn);
    properties.Read("accountInputField", accountInputField);
    properties.Read("passwordInputField", passwordInputField);
}

// Needed after each activation, because OnDisable empties callBack.
void UILoginAccountView::SetData(std::function<void()> closeAction, bool agreed)
{
    callBack = std::move(closeAction);
    clickToggle = agreed;
    emailStr.clear();
    passwordStr.clear();
    std::optional<UserSaveData> record =
        PlayerDataManager::Instance().LoadFromJsonEx<UserSaveData>(PlayerDataConst::User);
    // Both values must be present; with only one of them saved, the fields keep the text they had.
    if (record && !record->Email.empty() && !record->Password.empty()) FillFrom(*record);
}

void UILoginAccountView::FillFrom(const UserSaveData& record)
{
    if (engine::InputField* account = accountInputField.Get()) account->SetText(record.Email);
    if (engine::InputField* password = passwordInputField.Get()) password->SetText(record.Password);
}

void UILoginAccountView::OnEnable()
{
    auto bind = [this](const engine::Handle<engine::Button>& button, std::function<void()> action) {
        // The id is kept beside its button so that OnDisable can remove exactly this listener.
        if (engine::Button* b = button.Get()) bindings.emplace_back(button, b->onClick.AddListener(this, action));
    };
    bind(closeBtn, [this] {
        if (callBack) callBack();
    });
    bind(registerBtn, [] { UIManager::Instance().Show(UIID::UIRegisterPanel, {}, nullptr, true); });
    bind(loginBtn, [this] { OnLogin(); });
    // The binding is kept as a member because RemoveEvent is later given the same object.
    registered.emplace(engine::Handle<UILoginAccountView>(this), &UILoginAccountView::OnRegisterAccount);
    EventMgr::Instance().RegistEvent(EventEnum::RegisterAccount, *registered);
}

void UILoginAccountView::OnDisable()
{
    for (auto& [button, id] : bindings)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
    bindings.clear();
    callBack = nullptr;
    if (registered) EventMgr::Instance().RemoveEvent(EventEnum::RegisterAccount, *registered);
    registered.reset();
}

void UILoginAccountView::OnLogin()
{
    const engine::InputField* account = accountInputField.Get();
    const engine::InputField* password = passwordInputField.Get();
    // Empty input is reported before a missing agreement, so a click with both faults shows only
    // the first message.
    if (!account || !password || account->GetText().empty() || password->GetText().empty()) {
        UIManager::Instance().ShowMessage(EmptyInput);
        return;
    }
    emailStr = account->GetText();
    passwordStr = password->GetText();
    if (!clickToggle) {
        UIManager::Instance().ShowMessage(LoginAgreement::NotTicked);
        return;
    }
    // Reached only when both checks pass, so a refused click leaves the channel unchanged. No
    // saved record goes with this login, unlike the automatic one in UILoginPanel.
    Global::channelEneum = ChannelEneum::app;
    if (NetManager* net = NetManager::Instance()) net->Login(nullptr, "", "", "", emailStr, passwordStr, nullptr);
}

void UILoginAccountView::OnRegisterAccount(const engine::Args&)
{
    // The event's arguments are ignored, so the new account must already be in the saved record
    // when the event is pushed.
    FillFrom(PlayerDataManager::Instance().GetUserSaveData());
}
