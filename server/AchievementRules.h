#pragma once
// The achievements of the local game server: every achievement of the table with this player's status,
// reached from the round reports the player sends, worn and taken off on request. Statuses: 0 not
// reached, 1 reached and not yet seen (the next list answer shows it once, then it reads 2), 2 reached,
// 3 worn, 4 taken off. At most MaxWorn are worn at a time: wearing one more takes off the one worn
// longest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/GameDatabase.h"
#include "server/GameRules.h"

namespace ServerCode {
inline constexpr int AchievementNotReached = 20050;
}

class AchievementRules {
public:
    static constexpr int MaxWorn = 4;

    // ids: the achievement ids of the table, in table order; maxDifficulty: the highest difficulty id.
    AchievementRules(GameDatabase& database, std::vector<int32_t> ids, int32_t maxDifficulty);

    // Reads the ids of "tbachievement.json" in the tables folder; empty with a reason in error.
    static std::vector<int32_t> LoadIds(const std::string& tablesFolder, std::string& error);

    // A stored round report of the player's run standing on level stage by its won rounds.
    void OnRound(int64_t player, const std::string& uniqueId, int32_t stageType, int32_t stage,
                 const nlohmann::ordered_json& entry, int64_t nowMs);
    // The player won an attempt at another player's seed challenge.
    void OnSeedChallengeWon(int64_t player, int64_t nowMs);

    Reply List(int64_t player);
    Reply Put(int64_t player, std::string_view body, int64_t nowMs);
    // The ids the player wears, in the order they were put on.
    std::vector<int32_t> Worn(int64_t player);

private:
    void Reach(int64_t player, int32_t id, int64_t nowMs);
    std::string ListJson(int64_t player);

    GameDatabase& db;
    std::vector<int32_t> ids;
    int32_t maxDifficulty;
};
