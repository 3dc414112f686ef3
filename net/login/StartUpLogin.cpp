/*
 * Picks the credentials for a start-up login and hands them to NetManager. Both paths load a saved
 * user record through the player id kept in the preferences; AutoLogin turns to GuestLogin when it
 * finds none.
 */
#include "net/login/StartUpLogin.h"

#include <optional>
#include <string>

#include "core/codecs/DelimitedText.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/Preferences.h"
#include "net/NetManager.h"

namespace {

// The saved user record of the player id stored under the preference key, made the current player.
std::optional<UserSaveData> SavedAccount(const char* key)
{
    const auto id = DelimitedText::ParseInt64(engine::Preferences::GetString(key));
    // A missing or non-numeric id stops here, before the current player is changed.
    if (!id) return std::nullopt;
    PlayerDataManager::Instance().SetPlayerId(*id);
    return PlayerDataManager::Instance().LoadFromJsonEx<UserSaveData>(PlayerDataConst::User);
}

}  // namespace

namespace StartUpLogin {

void AutoLogin()
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    std::optional<UserSaveData> record = SavedAccount("PlayerId");
    if (!record) {
        GuestLogin();
        return;
    }
    // The record is a local, so the pointer passed here is valid only until this function returns.
    net->Login(&*record, "", record->kid, record->macKey, record->Email, record->Password, nullptr);
}

void GuestLogin()
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The channel is set before Login is called.
    Global::channelEneum = ChannelEneum::guest;
    std::optional<UserSaveData> record = SavedAccount("GuestPlayerId");
    // Without a saved guest record Login gets a null pointer. The credential strings are empty in
    // both cases.
    net->Login(record ? &*record : nullptr, "", "", "", "", "", nullptr);
}

}  // namespace StartUpLogin
