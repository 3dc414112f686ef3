#pragma once
// Players made on a test's own server with a wallet, their calls, and round reports that climb a run
// in order, as the server takes them.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"

struct SeededPlayer {
    long long id = 0;
    std::string token;
};

// A player named name with those diamonds and lucky charms, 1000 gold bars and every difficulty open.
inline SeededPlayer SeedPlayer(const LocalGameServer& server, const std::string& name, int diamond, int lxFu)
{
    SeededPlayer player;
    server.SeedPlayer(
        nlohmann::json{{"userName", name}, {"diamond", diamond}, {"lxFu", lxFu}, {"ingot", 1000}, {"maxOpenStage", 9}}
            .dump(),
        player.id, player.token);
    return player;
}

inline nlohmann::json CallAs(const LocalGameServer& server, const SeededPlayer& player, const std::string& path,
                             const nlohmann::json& body)
{
    return nlohmann::json::parse(server.Call(path, body.dump(), player.token));
}

// The rounds of a run won in order up to (stage, level) (the boss rounds of the levels before, then
// the round itself), and a lost round there when lostThere is set; each entry's other fields are the
// caller's.
inline std::vector<nlohmann::json> ClimbingRounds(int stage, int level, bool lostThere)
{
    const int target = (stage - 1) * 3 + (level - 1);
    std::vector<nlohmann::json> entries;
    for (int at = 3; at <= target; at += 3) entries.push_back({{"stage", at / 3 + 1}, {"level", 1}, {"pass", true}});
    if (target % 3 != 0) entries.push_back({{"stage", stage}, {"level", level}, {"pass", true}});
    if (lostThere) entries.push_back({{"stage", stage}, {"level", level}, {"pass", false}});
    return entries;
}
