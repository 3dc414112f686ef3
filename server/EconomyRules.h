#pragma once
// The lobby economy of the local game server: the shop's video offers and exchanges, the voucher use,
// the daily sign-in and the daily task claims. Every price, rate and daily limit is the game
// configuration's; every balance, count and claim the database's: a request beyond a limit, with a
// short balance, for a pair that does not exchange or a reward not yet earned is refused with a
// message the client shows. The day is the UTC day of the rules' clock (the test clock moves it), as
// for every daily counter. A resent request id is answered from the stored answer (GameServer).
//
// - A video offer's grant counts against its daily limit whether the client watched a video or ads were
//   waived: a waiver never lifts a limit.
// - Vouchers extend the ad-free time from the later of now and the expiry the server holds, never from
//   what the client believes.
// - The lobby-entry answers of the shop configuration and the task list carry what is left today: the
//   video offers' remaining uses and the tasks claimed today (status 2).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "server/GameConfigFile.h"
#include "server/GameDatabase.h"
#include "server/GameRules.h"
#include "server/LobbyRules.h"

namespace ServerCode {
inline constexpr int ShopLimitReached = 20080;
inline constexpr int NotEnoughAsset = 20081;
inline constexpr int ExchangeUnknown = 20082;
inline constexpr int AlreadySignedIn = 20083;
inline constexpr int TaskNotClaimable = 20084;
}  // namespace ServerCode

class EconomyRules {
public:
    EconomyRules(GameDatabase& database, const GameConfigFile& config, GameRules& rules, LobbyRules& lobby,
                 bool testControl, std::function<int64_t()> nowMillis);

    Reply ShopConfig(int64_t player);
    Reply TaskList(int64_t player, std::string_view body);
    // Category 1: daily tasks; category 2 goes on to the first-pass claim.
    Reply ClaimReward(int64_t player, std::string_view body);
    Reply AssetsAd(int64_t player, std::string_view body);
    Reply AssetsExchange(int64_t player, std::string_view body);
    Reply CheckinAdd(int64_t player);
    // Test builds only: the player's sign-ins forgotten; answers the sign-in state.
    Reply ResetCheckin(int64_t player);

    // Video offers of the shop used today, by the asset bought.
    int64_t ShopAdsUsedToday(int64_t player, int32_t adType);

private:
    std::string Today() const;
    int64_t Balance(int64_t player, int64_t type);

    GameDatabase& db;
    const GameConfigFile& config;
    GameRules& rules;
    LobbyRules& lobby;
    bool testControl;
    std::function<int64_t()> now;
};
