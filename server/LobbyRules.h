#pragma once
// The lobby-entry answers of the local server: the game configuration, the sign-in state, the daily
// task list and the owned heroes. Values come from the game configuration file; the player's part
// (days signed, today's runs and won rounds) from the database. The day is the UTC day of the rules'
// clock, as for every daily counter.
#include <cstdint>
#include <functional>
#include <string_view>

#include "server/GameConfigFile.h"
#include "server/GameDatabase.h"
#include "server/GameRules.h"
#include "server/ServerSettings.h"
#include "server/ServerTables.h"

class LobbyRules {
public:
    LobbyRules(GameDatabase& database, const GameConfigFile& config, const ServerTables& tables,
               const ServerSettings& settings, std::function<int64_t()> nowMillis);

    Reply ShopConfig() const;
    Reply CheckinGet(int64_t player);
    Reply TaskList(int64_t player, std::string_view body);
    Reply HeroOwn() const;

private:
    int CountToday(int64_t player, TaskCounter counter);

    GameDatabase& db;
    const GameConfigFile& config;
    const ServerTables& tables;
    const ServerSettings& settings;
    std::function<int64_t()> now;
};
