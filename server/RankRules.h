#pragma once
// The rankings of the local game server: each player's best round of the UTC day, week (Monday to
// Sunday) and month, from the round reports, in the ranking order of RankIndex; last week's ranking
// as it stood when the week ended; and the weekly rollover, which mails last week's reward bands once.
//
// The database holds every ranking; each ranking in use is also held in memory for its pages and
// places. A report's changes reach the memory only once its transaction has committed (ApplyPending),
// so a refused or failed request leaves both as they were. Requests run side by side (on PostgreSQL),
// so each thread's request keeps its own pending changes and the memory is shared under a lock.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/AchievementRules.h"
#include "server/GameDatabase.h"
#include "server/GameRules.h"
#include "server/RankIndex.h"
#include "server/WeeklyRankBands.h"

class RankRules {
public:
    // The kinds as the client's ERankType numbers them.
    enum class Kind { Daily = 1, Monthly = 2, Weekly = 3 };
    static constexpr int MaxPage = 50;
    static constexpr std::chrono::milliseconds SharedRefresh{1000};

    // Sends a reward mail: player, title, content, rewards (asset type and amount).
    using MailSender = std::function<void(int64_t player, const std::string& title, const std::string& content,
                                          const std::vector<LongIdAndLongValue>& rewards)>;

    RankRules(GameDatabase& database, AchievementRules& achievements, WeeklyRankBands bands,
              std::function<int64_t()> nowMillis, MailSender mailSender);

    // A stored round report of the player's run on difficulty stageType, which stands on level stage,
    // round level.
    void OnRound(int64_t player, int32_t stageType, int32_t stage, int32_t level, const nlohmann::ordered_json& entry);
    // "/api/rk/list": a page of "Daily", "Monthly", "Weekly" or "LastWeek" with the player's own row.
    Reply List(int64_t player, std::string_view body);
    // At the first request of a new week: last week's bands are mailed, once per week.
    void Rollover();

    // Of the calling thread's request: after its commit, or when it is undone or run again.
    void ApplyPending();
    void DropPending();

    // The period key of a kind at a moment ("D2027-01-04", "W2027-01-04" for the week's Monday,
    // "M2027-01") and its first and last day as "yyyy.MM.dd".
    static std::string PeriodOf(Kind kind, int64_t millis);
    static std::pair<std::string, std::string> DatesOf(Kind kind, int64_t millis);

private:
    struct PendingKey {
        Kind kind;
        std::string period;
        RankKey key;
    };
    struct Pending {
        std::vector<PendingKey> keys;
        std::string paidWeek;
    };
    struct HeldIndex {
        RankIndex index;
        std::chrono::steady_clock::time_point readAt;
    };
    // These two need memory held. On a store other instances share, a ranking held for longer than
    // SharedRefresh is read again, so their changes reach this instance's pages.
    RankIndex& IndexOf(Kind kind, const std::string& period);
    Pending& Mine() { return pendingOf[std::this_thread::get_id()]; }
    // The key the player has in the ranking, the request's own changes included: from the store, which
    // may hold a better one another instance wrote.
    std::optional<RankKey> Current(Kind kind, const std::string& period, int64_t player);
    S2CRankItem Row(Kind kind, const std::string& period, const RankKey& key, int rank, int64_t viewer);

    GameDatabase& db;
    AchievementRules& achievements;
    WeeklyRankBands bands;
    std::function<int64_t()> now;
    MailSender sendMail;
    std::mutex memory;  // guards the three below
    std::map<std::pair<int, std::string>, HeldIndex> indexes;
    std::map<std::thread::id, Pending> pendingOf;
    std::string paidWeek;  // the week whose rollover has run (memory only: the database is asked once)
};
