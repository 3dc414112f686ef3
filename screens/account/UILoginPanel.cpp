/*
 * Chooses between an automatic login and two views of which one is shown at a time. Show restores
 * the agreement and either lets AutoLogin send the saved credentials or calls ShowOptions;
 * ShowOptions and ShowAccount hand each other to the views as the way across. The toggle is the
 * source of the agreement: OnToggle passes changes to the active view, and a view being opened
 * gets the current state through SetData.
 */
#include "screens/account/UILoginPanel.h"

#include "core/codecs/DelimitedText.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/Preferences.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/NetManager.h"
#include "net/login/TapTapMgr.h"
#include "screens/account/LoginAgreement.h"
#include "screens/account/UILoginAccountView.h"
#include "screens/account/UILoginOptionView.h"

void UILoginPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("toggle", toggle);
    properties.Read("tips", tips);
    properties.Read("optionView", optionView);
    properties.Read("accountView", accountView);
    properties.Read("version", version);
}

void UILoginPanel::Init()
{
    if (engine::Toggle* agreement = toggle.Get())
        toggleListener = agreement->onValueChanged.AddListener(this, [this](bool isOn) { OnToggle(isOn); });
    // Registered from Init to Dispose, not just while the panel is shown.
    loginFailed.emplace(engine::Handle<UILoginPanel>(this), &UILoginPanel::OnLoginFailed);
    EventMgr::Instance().RegistEvent(EventEnum::LoginFailed, *loginFailed);
}

void UILoginPanel::Dispose()
{
    if (engine::Toggle* agreement = toggle.Get()) agreement->onValueChanged.RemoveListener(toggleListener);
    if (loginFailed) EventMgr::Instance().RemoveEvent(EventEnum::LoginFailed, *loginFailed);
    loginFailed.reset();
}

void UILoginPanel::Show(const engine::Args&)
{
    if (engine::Text* line = version.Get()) line->SetText("版本号:" + Global::Settings().appVersion);
    EventMgr::Instance().PushEvent(EventEnum::LoginGameFinish);
    // A missing key reads as 0, so the agreement starts unticked on a new device.
    firstToggle = engine::Preferences::GetInt(FirstToggleKey, 0) == 1;
    if (engine::Toggle* agreement = toggle.Get()) agreement->SetIsOn(firstToggle);
    if (engine::Text* line = tips.Get()) line->SetText(LoginAgreement::Line);

    GameShell* shell = GameShell::Current();
    if (engine::Preferences::GetString("PlayerId").empty()) {
        ShowOptions();
        return;
    }
    // Without a shell there is no account change to respect, and the automatic login is tried.
    if (!(shell && shell->ChangeAccount())) {
        if (AutoLogin()) return;
    }
    ShowOptions();
}

// Returns true once a login has been sent, not once it has succeeded; a later failure arrives as
// LoginFailed. It returns false on an unparsable id, a missing NetManager or a missing record, and
// in the last case the player id stays set.
bool UILoginPanel::AutoLogin()
{
    const auto id = DelimitedText::ParseInt64(engine::Preferences::GetString("PlayerId"));
    NetManager* net = NetManager::Instance();
    if (!id || !net) return false;
    PlayerDataManager::Instance().SetPlayerId(*id);
    std::optional<UserSaveData> record =
        PlayerDataManager::Instance().LoadFromJsonEx<UserSaveData>(PlayerDataConst::User);
    if (!record) return false;
    // The pointer is to a local record and is valid only until this function returns.
    net->Login(&*record, "", record->kid, record->macKey, record->Email, record->Password, nullptr);
    return true;
}

void UILoginPanel::Hide()
{
    // A missing toggle counts as not agreed and stores 0.
    engine::Preferences::SetInt(FirstToggleKey, Agreed() ? 1 : 0);
}

bool UILoginPanel::Agreed() const
{
    const engine::Toggle* agreement = toggle.Get();
    return agreement && agreement->IsOn();
}

void UILoginPanel::OnToggle(bool isOn)
{
    if (UILoginOptionView* options = optionView.Get(); options && options->Object().ActiveSelf())
        options->Refresh(isOn);
    if (UILoginAccountView* account = accountView.Get(); account && account->Object().ActiveSelf())
        account->Refresh(isOn);
    // The platform's Init is tied to the agreement and runs each time the toggle reports on.
    if (isOn) TapTapMgr::Init();
}

void UILoginPanel::ShowOptions()
{
    if (UILoginAccountView* account = accountView.Get()) account->Object().SetActive(false);
    UILoginOptionView* options = optionView.Get();
    if (!options) return;
    options->Object().SetActive(true);
    options->SetData([this] { ShowAccount(); }, Agreed());
}

void UILoginPanel::ShowAccount()
{
    if (UILoginOptionView* options = optionView.Get()) options->Object().SetActive(false);
    UILoginAccountView* account = accountView.Get();
    if (!account) return;
    account->Object().SetActive(true);
    account->SetData([this] { ShowOptions(); }, Agreed());
}

// A failed login ends on the channel choice even if it was sent from the e-mail view.
void UILoginPanel::OnLoginFailed(const engine::Args&)
{
    ShowOptions();
}
