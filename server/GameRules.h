#pragma once
// The rules of the local game server, path by path: the login answer, the run seed, run and error reports with
// the stage statistics and first passes, the first-pass claim and the in-run ad grants. Each call
// runs in its own transaction, nested in the caller's, which stores the answer with it and runs it
// again when a concurrent transaction won a conflict.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "server/GameDatabase.h"
#include "server/ServerSettings.h"
#include "server/ServerTables.h"

// Answer codes of the server besides 0; 10000, 10001 and 10003 have their own reactions in the client.
namespace ServerCode {
inline constexpr int TokenInvalid = 10000;
inline constexpr int AccountMissing = 10001;
inline constexpr int LoginUnsupported = 10003;
inline constexpr int DifficultyUnknown = 20010;
inline constexpr int DifficultyLocked = 20011;
inline constexpr int NotEnoughIngot = 20012;
inline constexpr int ChallengeNotJoined = 20013;
inline constexpr int RewardNotClaimable = 20020;
inline constexpr int NotEnoughDiamond = 20030;
inline constexpr int RunUnknown = 20040;
inline constexpr int BadRequest = 40000;
inline constexpr int NotAvailable = 40400;
}  // namespace ServerCode

struct Reply {
    int code = 0;
    std::string message;
    std::string dataJson;  // empty: no "data"

    static Reply Error(int code, std::string message) { return Reply{code, std::move(message), {}}; }
};

class GameRules {
public:
    GameRules(GameDatabase& database, const ServerTables& tables, const ServerSettings& settings,
              std::function<int64_t()> nowMillis);

    // The player of a login token; 0 for an empty or unknown one.
    int64_t PlayerOfToken(std::string_view token);

    // The answer of a login already proven by the account rules: the player's record with the open id
    // the client knows it by, the wallet and a fresh token.
    Reply LoginAnswer(int64_t player, const std::string& openId);
    Reply UserInfo(int64_t player);
    Reply Seed(int64_t player, std::string_view body);
    // Test control: normal runs started from now on get this seed (0: a random one again).
    void FixSeed(int32_t seed) { fixedSeed = seed; }
    // player 0 (no login) may post error reports only.
    Reply Report(int64_t player, std::string_view body);
    Reply StageStat(int64_t player);
    Reply ClaimReward(int64_t player, std::string_view body);
    // A grant: a video of the day's allowance while it lasts, else the diamonds' price.
    Reply AdInstage(int64_t player);

    // Called for each round report stored for the first time, inside the report's transaction, with the
    // round the run stands on by its won rounds in order (level and round from 1; a won round 3 of
    // level 8 stands on level 9 round 1).
    std::function<void(int64_t player, const std::string& uniqueId, int32_t stage, int32_t level,
                       const nlohmann::ordered_json& entry)>
        onRoundStored;

    // Test control: a player with the given JSON members; answers {"id", "token"}.
    std::string SeedPlayer(std::string_view playerJson);
    // Test control: the player's wallet, open difficulty, counts of stored reports and errors.
    std::string PlayerState(int64_t player);

    // The UTC day of a moment as "yyyy-MM-dd": the key of the daily counters.
    static std::string DayOf(int64_t millis);
    // A moment as the answers' dates read: "yyyy-MM-dd HH:mm:ss", UTC.
    static std::string DateTimeOf(int64_t millis);
    // The wallet totals as the lobby's answers carry them ("ingot", "diamond", "lxFu", "xp", "adCard",
    // "adExpiredDate", "adExpiredDays").
    std::string WalletJson(int64_t player);
    // The furthest round position (level 1 round 1 is 0) a run's won rounds reached in order.
    int64_t ReachedInOrder(const std::string& uniqueId);

private:
    std::atomic<int32_t> fixedSeed{0};
    struct Wallet;
    Wallet LoadWallet(int64_t player);
    std::string AdAnswer(int64_t player, int remain);
    int AdsUsedToday(int64_t player);
    std::string IssueToken(int64_t player);
    void CountRunOutcome(int64_t player, const std::string& uniqueId, bool pass);
    int32_t MaxOpenStage(int64_t player);

    GameDatabase& db;
    const ServerTables& tables;
    const ServerSettings& settings;
    std::function<int64_t()> now;
};
