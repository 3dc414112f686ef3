#pragma once
// The user record: the login identity and account data of the device's player. Password, macKey,
// Email and PlayerOpenId are plain here; the save gateway stores them only in protected form
// (engine/CredentialStore.h).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Record.h"

struct UserSaveData {
    std::string PlayerOpenId;
    int64_t PlayerId = 0;
    std::string PlayerName;
    std::string Email;
    std::string Avatar;
    std::string AvatarFrame;
    std::string Channel;
    std::string Password;
    std::string LoginType;
    std::string WebIcon;
    std::string kid;
    std::string macKey;
    std::vector<int32_t> PlayerUnlockNewHero;  // no list is written as []

    friend bool operator==(const UserSaveData&, const UserSaveData&) = default;
};
KINGDOMS_RECORD(UserSaveData, PlayerOpenId, PlayerId, PlayerName, Email, Avatar, AvatarFrame, Channel, Password,
                LoginType, WebIcon, kid, macKey, PlayerUnlockNewHero)
