/*
 * Lets the player pick a head from a list and sends the choice to the server. Show fills ltHead
 * and loads the item template, BuildItems makes one item per entry, OnSelected moves the mark and
 * OnOk submits. curSelectedIdx is a position in ltHead, not a head id, and links all these steps.
 * The saved avatar changes only after the server has answered.
 */
#include "screens/account/UIChangeHeadPanel.h"

#include <algorithm>

#include "config/DataManager.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "net/NetManager.h"
#include "screens/account/UIHeadItem.h"

void UIChangeHeadPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("root", root);
    properties.Read("okBtn", okBtn);
}

void UIChangeHeadPanel::Init()
{
    // The returned listener is kept because Dispose needs it to detach the handler.
    if (engine::Button* ok = okBtn.Get()) okListener = ok->onClick.AddListener(this, [this] { OnOk(); });
}

void UIChangeHeadPanel::Dispose()
{
    if (engine::Button* ok = okBtn.Get()) ok->onClick.RemoveListener(okListener);
    userSaveData = UserSaveData{};
}

void UIChangeHeadPanel::Show(const engine::Args&)
{
    ltHead.clear();
    ltGo.clear();
    userSaveData = PlayerDataManager::Instance().GetUserSaveData();
    // The web picture, when there is one, comes before the table's heads and shifts their
    // positions by one.
    if (!userSaveData.WebIcon.empty()) ltHead.push_back(userSaveData.WebIcon);
    if (const Table::TbHead* heads = Table::DataManager::Instance().GetData<Table::TbHead>())
        for (const Table::HeadCfg& row : heads->DataList()) ltHead.push_back(std::to_string(row.Id));
    auto found = std::find(ltHead.begin(), ltHead.end(), userSaveData.Avatar);
    // With a web picture and table ids 1, 2, 3, the avatar "2" gives position 2; an avatar not in
    // the list selects position 0.
    curSelectedIdx = found == ltHead.end() ? 0 : static_cast<int>(found - ltHead.begin());
    // A panel kept from an earlier opening still holds that opening's items.
    if (engine::SceneObject* parent = root.Get())
        for (engine::SceneObject* old : parent->Children()) engine::Destroy(old);
    // The template may arrive after the panel is gone, so the callback goes through a handle.
    engine::Handle<UIChangeHeadPanel> self(this);
    AaMgr::Instance().LoadGameObjectAsync(ItemPath, [self](TemplatePtr item) {
        if (UIChangeHeadPanel* panel = self.Get(); panel && item) panel->BuildItems(*item);
    });
}

void UIChangeHeadPanel::BuildItems(const engine::Template& item)
{
    engine::SceneObject* parent = root.Get();
    if (!parent) return;
    for (size_t place = 0; place < ltHead.size(); ++place) {
        engine::SceneObject* made = EngineUtils::InstantiateGameObject(item, parent);
        UIHeadItem* head = made ? made->GetComponent<UIHeadItem>() : nullptr;
        // A skipped item leaves ltGo shorter than ltHead, which is why items are told their place
        // in ltHead.
        if (!head) continue;
        head->SetData(static_cast<int>(place), ltHead[place], curSelectedIdx,
                      [this](int chosen) { OnSelected(chosen); });
        ltGo.emplace_back(head);
    }
}

void UIChangeHeadPanel::OnSelected(int place)
{
    if (place == curSelectedIdx) return;
    curSelectedIdx = place;
    // Every item gets the new place, so the old one can drop its mark as the new one takes it.
    for (const auto& item : ltGo)
        if (UIHeadItem* head = item.Get()) head->RefreshSelected(place);
}

void UIChangeHeadPanel::OnOk()
{
    NetManager* net = NetManager::Instance();
    // Also stops a confirm while ltHead is empty, as it is after Hide.
    if (!net || curSelectedIdx < 0 || curSelectedIdx >= static_cast<int>(ltHead.size())) return;
    PlayerNameImage request;
    // Only the avatar is filled in; userName and title go out as empty strings.
    request.avatar = ltHead[static_cast<size_t>(curSelectedIdx)];
    engine::Handle<UIChangeHeadPanel> self(this);
    net->UpdateInfo(request, [self](const std::optional<S2CPlayerUpdateInfo>& answer) {
        UIChangeHeadPanel* panel = self.Get();
        // Without an answer nothing is saved and the panel stays open for another try.
        if (!panel || !answer) return;
        // Stores the avatar the server returned rather than the one requested.
        panel->userSaveData.Avatar = answer->avatar;
        PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::User, panel->userSaveData);
        PlayerDataManager::Instance().SetPlayerAvatar(answer->avatar);
        // Sent after both updates, so listeners that read the avatar find the new one.
        EventMgr::Instance().PushEvent(EventEnum::OnChangeHead);
        panel->CloseUI(true);
    });
}

void UIChangeHeadPanel::Hide()
{
    ltHead.clear();
    ltGo.clear();
}
