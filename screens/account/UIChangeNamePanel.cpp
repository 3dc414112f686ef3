/*
 * Carries a rename from the edit field to the saved record. OnOk passes the typed text through
 * Check and sends it; the reply handler stores the name, announces it and closes the panel. A
 * refused name, a missing NetManager or an empty answer leaves the panel open and the record as it
 * was.
 */
#include "screens/account/UIChangeNamePanel.h"

#include "core/events/EventMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Utf8.h"
#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "net/NetManager.h"
#include "ui/panels/UIManager.h"

void UIChangeNamePanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("inputField", inputField);
    properties.Read("okBtn", okBtn);
}

void UIChangeNamePanel::Init()
{
    if (engine::Button* ok = okBtn.Get()) okListener = ok->onClick.AddListener(this, [this] { OnOk(); });
}

void UIChangeNamePanel::Dispose()
{
    if (engine::Button* ok = okBtn.Get()) ok->onClick.RemoveListener(okListener);
}

void UIChangeNamePanel::Show(const engine::Args&)
{
    if (engine::InputField* input = inputField.Get())
        input->SetText(PlayerDataManager::Instance().GetUserSaveData().PlayerName);
}

// The first failing test decides the message. Seven UTF-16 units pass and eight fail; a character
// above U+FFFF takes two, so three of those plus one plain letter make 7 and still pass.
std::string UIChangeNamePanel::Check(const std::string& name, const std::string& saved)
{
    if (name.empty()) return "请输入名字";
    if (engine::Utf8::Utf16Length(name) > MaxUnits) return "名字只能7个字以内";
    if (name == saved) return "与之前名字一样，请重新输入";
    return {};
}

void UIChangeNamePanel::OnOk()
{
    const engine::InputField* input = inputField.Get();
    // A missing field reads as an empty name, which Check refuses.
    const std::string name = input ? input->GetText() : std::string();
    if (std::string refusal = Check(name, PlayerDataManager::Instance().GetUserSaveData().PlayerName);
        !refusal.empty()) {
        UIManager::Instance().ShowMessage(refusal);
        return;
    }
    NetManager* net = NetManager::Instance();
    if (!net) return;
    PlayerNameImage request;
    request.userName = name;
    // The panel may be gone when the answer comes; the name is still saved then, and only the
    // closing is skipped.
    engine::Handle<UIChangeNamePanel> self(this);
    net->UpdateInfo(request, [self](const std::optional<S2CPlayerUpdateInfo>& answer) {
        if (!answer) return;
        PlayerDataManager& players = PlayerDataManager::Instance();
        // Read again here, so that changes saved since the request are kept.
        UserSaveData user = players.GetUserSaveData();
        user.PlayerName = answer->userName;
        players.SaveByJsonEx(PlayerDataConst::User, user);
        players.SetPlayerName(user.PlayerName);
        // Must follow the save: UIPlayerInfoPanel answers this event by rereading the record.
        EventMgr::Instance().PushEvent(EventEnum::OnChangeName);
        if (UIChangeNamePanel* panel = self.Get()) panel->CloseUI(true);
    });
}
