#pragma once
// The account paths of the local game server: guest, e-mail and login-platform logins, guest and
// e-mail registration, the profile update and the logout. The login answer itself (wallet, allowance,
// token) is GameRules'.
//
// What is stored: a guest's open id only as its SHA-256 (the open id is the install's secret); an
// e-mail account's password only as a salted scrypt hash; a platform account by the platform's own
// account id, trusted only after its key id and MAC key match the platform directory. Five failed
// password logins lock an account for a quarter of an hour.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "server/GameDatabase.h"
#include "server/GameRules.h"
#include "server/ServerSettings.h"

namespace ServerCode {
inline constexpr int WrongPassword = 10006;
inline constexpr int EmailTaken = 20050;
inline constexpr int BadName = 20051;
inline constexpr int BadAvatar = 20052;
}  // namespace ServerCode

class AccountRules {
public:
    static constexpr int MaxFailedLogins = 5;
    static constexpr int64_t LockMillis = 15 * 60 * 1000;
    // Names as the screens limit them, in UTF-16 units: 14 at registration, 7 at a rename.
    static constexpr size_t MaxRegisterNameUnits = 14;
    static constexpr size_t MaxRenameUnits = 7;

    AccountRules(GameDatabase& database, GameRules& rules, const ServerSettings& settings,
                 std::function<int64_t()> nowMillis);

    Reply Login(std::string_view body);
    Reply Register(std::string_view body);
    Reply UpdateInfo(int64_t player, std::string_view body);
    Reply LoginOut(int64_t player);

    // "scrypt$N$r$p$salt$hash" (hex); Verify is constant-time in the hash.
    static std::string HashPassword(std::string_view password);
    static bool VerifyPassword(std::string_view password, std::string_view stored);

private:
    Reply GuestLogin(const std::string& openId);
    Reply EmailLogin(const std::string& email, const std::string& password, const std::string& openId);
    Reply PlatformLogin(const std::string& kid, const std::string& macKey);
    Reply RegisterGuest(const std::string& openId, const std::string& platform, const std::string& userName,
                        const std::string& avatar);
    Reply RegisterEmail(const std::string& email, const std::string& password, const std::string& userName,
                        const std::string& platform);
    bool IsHeadId(const std::string& avatar) const;

    GameDatabase& db;
    GameRules& rules;
    const ServerSettings& settings;
    std::function<int64_t()> now;
    std::set<std::string> headIds;
};
