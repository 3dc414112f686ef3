#pragma once
// The seed challenges of the local game server. A player stakes tickets on one of their own finished
// runs; others pay the challenge's cost in diamonds and replay its seed, difficulty and camp. The
// server owns every stake, cost, place and outcome:
// - a stake is one of the configured amounts (createModels) and is taken when the challenge is made;
//   the challenge is open Places players for OpenDays days;
// - a challenger pays Cost (CostPerTicket diamonds per staked ticket) when joining: the run's seed is
//   asked first (stage mode 2, the challenge's seed), then the join names the challenge and that run;
//   nothing is charged before the join;
// - an attempt ends at the run's first lost round or when it passes its difficulty, or lost after
//   AttemptHours: it beats the challenge when it got further (level, then round) or as far with a
//   higher best score. A win gives back the cost and pays the reward (RewardPerTicket gold bars per
//   staked ticket); a loss pays the cost to the creator.
// Refusals: one's own challenge, one already beaten, one being played, a full or expired one, too few
// diamonds or tickets, a stake not offered, another player's record or run.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/GameDatabase.h"
#include "server/GameRules.h"

namespace ServerCode {
inline constexpr int ChallengeUnknown = 20080;
inline constexpr int ChallengeOwn = 20081;
inline constexpr int ChallengeBeaten = 20082;
inline constexpr int ChallengeFull = 20083;
inline constexpr int ChallengeExpired = 20084;
inline constexpr int ChallengePlaying = 20085;
inline constexpr int StakeNotOffered = 20086;
inline constexpr int NotEnoughLxFu = 20087;
inline constexpr int RecordUnknown = 20088;
}  // namespace ServerCode

class SeedChallengeRules {
public:
    static constexpr int Places = 10;
    static constexpr int OpenDays = 3;
    static constexpr int AttemptHours = 24;
    static constexpr int CostPerTicket = 10;
    static constexpr int RewardPerTicket = 1000;

    SeedChallengeRules(GameDatabase& database, GameRules& rules, std::vector<int32_t> createModels,
                       std::function<int64_t()> nowMillis);

    Reply StageHistory(int64_t player, std::string_view body);
    Reply Create(int64_t player, std::string_view body);
    Reply List(int64_t player, std::string_view body);
    Reply Detail(int64_t player, std::string_view body);
    // "/api/sd/get" with stage mode 2: the run of a challenge the player may join.
    Reply Seed(int64_t player, std::string_view body);
    Reply Join(int64_t player, std::string_view body);
    Reply MyAttempts(int64_t player, std::string_view body);
    // A stored round report of a run that stands on level stage, round level.
    void OnRound(int64_t player, const std::string& uniqueId, int32_t stage, int32_t level, bool pass,
                 const nlohmann::ordered_json& entry);
    // Told of each won attempt, with its challenger.
    std::function<void(int64_t player)> onWon;

private:
    struct Challenge;
    bool Load(int64_t id, Challenge& challenge);
    // Why the player may not join (a refusal), or an empty reply (code 0) when they may.
    Reply JoinRefusal(int64_t player, const Challenge& challenge);
    void Settle(int64_t attempt, bool won);
    void SettleOverdue();
    nlohmann::ordered_json EntryJson(const Challenge& challenge, int64_t viewer, bool withAttempts);

    GameDatabase& db;
    GameRules& rules;
    std::vector<int32_t> createModels;
    std::function<int64_t()> now;
};
