#pragma once
// The wallet of a player. The amounts are totals the server's answers overwrite; adExpiredDays is
// in seconds, as the server sends it.
#include <cstdint>
#include <string>

#include "engine/Record.h"

struct GlobalConfigSavaData {
    std::string Title;
    int64_t CoinBar = 0;
    int64_t Diamond = 0;
    int64_t LanXingFu = 0;
    int64_t adCard = 0;
    int64_t Xp = 0;
    std::string adExpiredDate;
    int64_t adExpiredDays = 0;

    friend bool operator==(const GlobalConfigSavaData&, const GlobalConfigSavaData&) = default;
};
KINGDOMS_RECORD(GlobalConfigSavaData, Title, CoinBar, Diamond, LanXingFu, adCard, Xp, adExpiredDate, adExpiredDays)
