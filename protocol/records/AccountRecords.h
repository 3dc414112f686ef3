#pragma once
// The account records of the game-server API: login, registration, user information and profile.
// Field names are the JSON keys and their order the wire order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Record.h"
#include "protocol/records/IdAndValue.h"

struct Login {
    std::string platform;
    std::string channel;
    std::string openId;
    std::string code;
    std::string kid;
    std::string macKey;
    std::string password;
    std::string email;
};
KINGDOMS_RECORD(Login, platform, channel, openId, code, kid, macKey, password, email)

struct Player {
    int32_t id = 0;
    std::string platform;
    bool guest = false;
    std::string userName;
    std::string phone;
    std::string openId;
    std::string channel;
    std::string email;
    std::string sn;
    std::string validCode;
    std::string avatar;
    std::string password;
};
KINGDOMS_RECORD(Player, id, platform, guest, userName, phone, openId, channel, email, sn, validCode, avatar, password)

struct PlayerNameImage {
    std::string userName;
    std::string avatar;
    std::string title;
};
KINGDOMS_RECORD(PlayerNameImage, userName, avatar, title)

struct S2CPlayerUpdateInfo {
    std::string userName;
    std::string avatar;
    std::string title;
    std::string openId;
    std::string channel;
    std::string platform;
};
KINGDOMS_RECORD(S2CPlayerUpdateInfo, userName, avatar, title, openId, channel, platform)

namespace LanXingFuNet {

struct UserInfo {
    int32_t id = 0;
    std::string userName;
    std::string avatar;
    std::string title;
    std::string openId;
    std::string channel;  // a ChannelEneum member name
    std::string platform;
    int32_t adsCount = 0;  // the rewarded-video allowance
};
KINGDOMS_RECORD(UserInfo, id, userName, avatar, title, openId, channel, platform, adsCount)

struct PlayerInfo {
    int32_t ingot = 0;
    int32_t diamond = 0;
    int32_t xp = 0;
    int32_t lanXingFu = 0;
    int32_t adCard = 0;
    std::string adExpiredDate;
    int32_t adExpiredDays = 0;
};
KINGDOMS_RECORD(PlayerInfo, ingot, diamond, xp, lanXingFu, adCard, adExpiredDate, adExpiredDays)

struct LoginRes {
    UserInfo user;
    PlayerInfo assets;
    std::string token;
};
KINGDOMS_RECORD(LoginRes, user, assets, token)

struct GetUserInfo {
    std::string userName;
    std::string avatar;
    std::string title;
    std::string avatarBorder;
};
KINGDOMS_RECORD(GetUserInfo, userName, avatar, title, avatarBorder)

struct GetUserAssets {
    int64_t ingot = 0;
    int64_t diamond = 0;
    int64_t xp = 0;
    int64_t lxFu = 0;

    // A new list at every call, in MoneyEnum order; not part of the JSON.
    std::vector<LongIdAndLongValue> Lt() const { return {{1, ingot}, {2, diamond}, {3, lxFu}, {4, xp}}; }
};
KINGDOMS_RECORD(GetUserAssets, ingot, diamond, xp, lxFu)

struct S2CUserInfo {
    GetUserInfo user;
    GetUserAssets assets;
};
KINGDOMS_RECORD(S2CUserInfo, user, assets)

}  // namespace LanXingFuNet

// Callers outside the client name the records without their namespace too.
using LanXingFuNet::GetUserAssets;
using LanXingFuNet::GetUserInfo;
using LanXingFuNet::LoginRes;
using LanXingFuNet::PlayerInfo;
using LanXingFuNet::S2CUserInfo;
using LanXingFuNet::UserInfo;
