/*
 * Turns a click on a channel button into a login route. SetData decides which buttons are visible
 * and takes the agreement state and the way to the e-mail view; OnEnable binds the buttons and
 * OnDisable releases them. The handlers record the chosen channel in Global::channelEneum, which
 * SetData reads at its next call to decide on tapBtn.
 */
#include "screens/account/UILoginOptionView.h"

#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "net/login/StartUpLogin.h"
#include "net/login/TapTapMgr.h"
#include "screens/account/LoginAgreement.h"
#include "ui/panels/UIManager.h"

void UILoginOptionView::Deserialize(const engine::Properties& properties)
{
    properties.Read("tapBtn", tapBtn);
    properties.Read("appleBtn", appleBtn);
    properties.Read("googleBtn", googleBtn);
    properties.Read("wxBtn", wxBtn);
    properties.Read("qqBtn", qqBtn);
    properties.Read("facebookBtn", facebookBtn);
    properties.Read("guestBtn", guestBtn);
    properties.Read("playerBtn", playerBtn);
}

void UILoginOptionView::SetData(std::function<void()> closeAction, bool agreed)
{
    // The three channels the handlers here can set all keep tapBtn visible, so coming back after a
    // guest attempt, for example, still offers it. Under any other channel it is hidden.
    const bool tapShown = Global::channelEneum == ChannelEneum::taptap || Global::channelEneum == ChannelEneum::app ||
                          Global::channelEneum == ChannelEneum::guest;
    if (engine::Button* tap = tapBtn.Get()) tap->Object().SetActive(tapShown);
    for (const auto& hidden : {appleBtn, googleBtn, wxBtn, qqBtn, facebookBtn})
        if (engine::Button* button = hidden.Get()) button->Object().SetActive(false);
    if (engine::Button* guest = guestBtn.Get()) guest->Object().SetActive(true);
    if (engine::Button* player = playerBtn.Get()) player->Object().SetActive(true);
    clickToggle = agreed;
    callBack = std::move(closeAction);
}

void UILoginOptionView::OnEnable()
{
    auto bind = [this](const engine::Handle<engine::Button>& button, std::function<void()> action) {
        if (engine::Button* b = button.Get()) bindings.emplace_back(button, b->onClick.AddListener(this, action));
    };
    bind(tapBtn, [this] { OnTap(); });
    bind(guestBtn, [this] { OnGuest(); });
    bind(playerBtn, [this] { OnPlayer(); });
    const std::pair<engine::Handle<engine::Button>, const char*> todo[] = {
        {appleBtn, "Apple"}, {googleBtn, "Google"}, {wxBtn, "WX"}, {qqBtn, "QQ"}, {facebookBtn, "Facebook"}};
    // These buttons are bound although SetData hides them, so showing one again needs no change
    // here. Each listener holds its own copy of the platform name.
    for (const auto& [button, platform] : todo) {
        bind(button, [this, name = std::string(platform)] {
            if (Agreed()) RyxDebug::LogTodo(name + " 登录尚未接入");
        });
    }
}

void UILoginOptionView::OnDisable()
{
    for (auto& [button, id] : bindings)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
    bindings.clear();
}

// Not a plain query: it shows a message when it returns false, so call it once per click.
bool UILoginOptionView::Agreed() const
{
    if (!clickToggle) UIManager::Instance().ShowMessage(LoginAgreement::NotTicked);
    return clickToggle;
}

void UILoginOptionView::OnTap()
{
    if (!Agreed()) return;
    Global::channelEneum = ChannelEneum::taptap;
    TapTapMgr::TapLogin();
}

void UILoginOptionView::OnGuest()
{
    if (!Agreed()) return;
    // The channel changes as soon as the question is asked; the login itself waits for the
    // confirmation callback.
    Global::channelEneum = ChannelEneum::guest;
    UIManager::ShowConfirmPanel(EConfirmType::Single, "提示", "游客登录模式下服务将不保存账号信息，确认继续登录",
                                [] { StartUpLogin::GuestLogin(); });
}

// No agreement is asked for here, since this only opens the e-mail view, whose OnLogin makes that
// check itself.
void UILoginOptionView::OnPlayer()
{
    Global::channelEneum = ChannelEneum::app;
    if (callBack) callBack();
}
