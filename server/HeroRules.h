#pragma once
// The heroes of the local game server: which heroes a player owns and the lucky draw that wins the
// others. The player is always the token's.
//
// - A player owns from the start every hero of the starter stars, and then every hero drawn. The
//   draw pool ("remain") is every other hero of 3 to 6 stars, in table order.
// - A draw never gives an owned hero, nor one hero twice. A single draw is free while the player has
//   free draws left, else it costs one hero price in diamonds; a ten-draw always costs, one price per
//   hero it gives, and with fewer than ten heroes left it gives (and charges) what remains.
// - Not enough diamonds, or nothing left to draw, changes nothing and is answered with an error.
// - A resent draw (same request id) is answered from the stored answer, so it draws nothing again.
//
// The starter stars come from the server's own data file (server-data/herodraw.json):
//     {"starterStars": [3]}
// and the price and free draws from the game configuration (its heroPrice and freeHeroLimit).
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/GameDatabase.h"
#include "server/GameRules.h"
#include "server/ServerTables.h"

namespace ServerCode {
inline constexpr int NoHeroLeft = 20080;
}  // namespace ServerCode

struct HeroDrawConfig {
    int64_t heroPrice = 100;
    int64_t freeDraws = 1;
    std::vector<int32_t> starterStars{3};

    // The file's values; a missing file keeps these defaults, a bad one too (reason in error).
    static HeroDrawConfig Load(const std::string& path, std::string& error);
};

class HeroRules {
public:
    static constexpr int32_t MultiDraw = 10;

    HeroRules(GameDatabase& database, const ServerTables& tables, HeroDrawConfig config);

    // {"heroes": owned ids, "remain": ids still to be drawn}
    Reply Own(int64_t player);
    // {"buyNum": 1 or 10} -> {"heroIds", "assets": {"ingot", "diamond", "lxFu"}, "freeHeroNum"}
    Reply Buy(int64_t player, std::string_view body);

    const HeroDrawConfig& Config() const { return config; }

private:
    std::vector<int32_t> Owned(int64_t player);
    std::vector<int32_t> Remaining(int64_t player);
    int64_t FreeDrawsLeft(int64_t player);

    GameDatabase& db;
    const ServerTables& tables;
    HeroDrawConfig config;
    std::mt19937 random{std::random_device{}()};
};
