/*
 * Shows the player's profile and opens the panels that change it. Two lifetimes run side by side:
 * button listeners last from Init to Dispose, while the name and avatar events are registered only
 * from Show to Hide. The event handlers take nothing from their arguments but reread the saved
 * record, so whoever pushes an event must save first. Changes made while the panel is hidden are
 * picked up by the full redraw in Show.
 */
#include "screens/account/UIPlayerInfoPanel.h"

#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/account/AvatarImage.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIPlayerInfoPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("ima_head", ima_head);
    properties.Read("player_Name", player_Name);
    properties.Read("btn_ChangeHead", btn_ChangeHead);
    properties.Read("ben_ChangeName", ben_ChangeName);
    properties.Read("btn_OpenHead", btn_OpenHead);
    properties.Read("btn_QQ", btn_QQ);
    properties.Read("btn_RedeemCode", btn_RedeemCode);
    properties.Read("btn_Noticed", btn_Noticed);
    properties.Read("btn_Setting", btn_Setting);
    properties.Read("version", version);
    properties.Read("playerId", playerId);
}

void UIPlayerInfoPanel::Init()
{
    // Binds a button to opening one panel and notes the listener for Dispose. A button missing
    // from the template is skipped, and the others still work. The panel id is captured by value,
    // because the listener outlives this call.
    auto open = [this](const engine::Handle<engine::Button>& button, int uiID) {
        if (engine::Button* b = button.Get())
            bindings.emplace_back(
                button, b->onClick.AddListener(this, [uiID] { UIManager::Instance().Show(uiID, {}, nullptr, true); }));
    };
    open(btn_ChangeHead, UIID::UIChangeHeadPanel);
    // Both the change button and this one lead to the same avatar choice.
    open(btn_OpenHead, UIID::UIChangeHeadPanel);
    open(ben_ChangeName, UIID::UIChangeNamePanel);
    open(btn_RedeemCode, UIID::UIRedeemCode);
    open(btn_Noticed, UIID::UINoticePanel);
    open(btn_Setting, UIID::UIMainOptionPanel);
    if (engine::Button* qq = btn_QQ.Get())
        bindings.emplace_back(
            btn_QQ, qq->onClick.AddListener(this, [] { engine::Browser::OpenUrl(Global::Settings().chatGroupUrl); }));
    // A name is the player's own text: shown as typed, never read as markup.
    if (engine::Text* name = player_Name.Get()) name->SetRichText(false);
}

void UIPlayerInfoPanel::Dispose()
{
    // Each handle is resolved again, since a button may have been destroyed before the panel is
    // disposed.
    for (auto& [button, id] : bindings)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
    bindings.clear();
}

void UIPlayerInfoPanel::Show(const engine::Args&)
{
    // Built anew at each showing and kept as members, because Hide must give RemoveEvent the same
    // bindings that were registered here.
    nameChanged.emplace(engine::Handle<UIPlayerInfoPanel>(this), &UIPlayerInfoPanel::OnChangeName);
    headChanged.emplace(engine::Handle<UIPlayerInfoPanel>(this), &UIPlayerInfoPanel::OnChangeHead);
    EventMgr::Instance().RegistEvent(EventEnum::OnChangeName, *nameChanged);
    EventMgr::Instance().RegistEvent(EventEnum::OnChangeHead, *headChanged);
    const UserSaveData user = PlayerDataManager::Instance().GetUserSaveData();
    if (engine::Text* name = player_Name.Get()) name->SetText(user.PlayerName);
    if (engine::Image* head = ima_head.Get()) AvatarImage::Draw(*head, user.Avatar);
    if (engine::Text* line = version.Get()) line->SetText("版本号:" + Global::Settings().appVersion);
    if (engine::Text* id = playerId.Get())
        id->SetText("ID:" + std::to_string(PlayerDataManager::Instance().PlayerId()));
}

void UIPlayerInfoPanel::Hide()
{
    if (nameChanged) EventMgr::Instance().RemoveEvent(EventEnum::OnChangeName, *nameChanged);
    if (headChanged) EventMgr::Instance().RemoveEvent(EventEnum::OnChangeHead, *headChanged);
    // Emptied so that a second Hide without a Show in between removes nothing.
    nameChanged.reset();
    headChanged.reset();
}

// Runs when UIChangeNamePanel has stored a new name, and updates the text without reopening this
// panel.
void UIPlayerInfoPanel::OnChangeName(const engine::Args&)
{
    if (engine::Text* name = player_Name.Get())
        name->SetText(PlayerDataManager::Instance().GetUserSaveData().PlayerName);
}

void UIPlayerInfoPanel::OnChangeHead(const engine::Args&)
{
    // Only the picture is redrawn; a changed avatar affects none of the other fields.
    if (engine::Image* head = ima_head.Get())
        AvatarImage::Draw(*head, PlayerDataManager::Instance().GetUserSaveData().Avatar);
}
