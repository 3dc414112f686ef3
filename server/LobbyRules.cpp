/*
 * Builds the lobby's JSON answers by joining fixed values from the configuration, tables and
 * settings with counts read from the database. Its queries only read, so the calls need no order
 * and repeating one changes nothing. ShopConfig and HeroOwn are the same for every player;
 * CheckinGet and TaskList look up the given player's rows, with the injected clock deciding which
 * day is today. The answers are ordered_json, so keys are written in the order they are added.
 */
#include "server/LobbyRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Record.h"

namespace {

using nlohmann::ordered_json;

ordered_json RewardsJson(const std::vector<RewardItem>& rewards)
{
    // Made an array explicitly, so that an empty reward list is written as [] and not as null.
    ordered_json list = ordered_json::array();
    for (const RewardItem& reward : rewards) list.push_back({{"type", reward.type}, {"count", reward.count}});
    return list;
}

constexpr int64_t DayMillis = 24LL * 60 * 60 * 1000;

}  // namespace

// The database, configuration, tables and settings are kept by reference and must outlive this
// object.
LobbyRules::LobbyRules(GameDatabase& database, const GameConfigFile& config_, const ServerTables& tables_,
                       const ServerSettings& settings_, std::function<int64_t()> nowMillis)
    : db(database), config(config_), tables(tables_), settings(settings_), now(std::move(nowMillis))
{}

Reply LobbyRules::ShopConfig() const
{
    ordered_json exchange = ordered_json::object();
    // Copied before adInStageLimit is set, so a configuration entry of that name gives way to the
    // value from the settings.
    for (const auto& [name, value] : config.AssetsExchange()) exchange[name] = value;
    // The in-run allowance is the one the ad grants enforce.
    exchange["adInStageLimit"] = settings.adInStageLimit;
    ordered_json bands = ordered_json::array();
    for (const RankRewardBand& band : config.WeeklyRankReward())
        bands.push_back({{"from", band.from}, {"to", band.to}, {"rewards", RewardsJson(band.rewards)}});
    const ordered_json answer = {
        {"assetsExchange", exchange},
        {"pkGameConfig", {{"createModels", config.CreateModels()}}},
        {"passReward", {{"base", config.PassRewardBase()}, {"delta", config.PassRewardDelta()}}},
        {"weeklyRankReward", bands},
        {"rankingReward", {{"weeklyReward", config.WeeklyReward() ? 1 : 0}}}};
    return Reply{0, "", answer.dump()};
}

// Progress is the total number of days signed, so a missed day loses nothing. With a cycle of 7
// days and 9 signed, 9 % 7 + 1 = 3. Once today is signed, index already names the following day
// while canCheckIn is false.
Reply LobbyRules::CheckinGet(int64_t player)
{
    auto days = db.Prepare("SELECT COUNT(*) FROM checkins WHERE player_id = ?");
    days.Bind(1, player);
    const int64_t signedDays = days.Step() ? days.Int(0) : 0;
    auto today = db.Prepare("SELECT 1 FROM checkins WHERE player_id = ? AND day = ?");
    today.Bind(1, player).Bind(2, GameRules::DayOf(now()));
    const bool signedToday = today.Step();

    // The cycle must have at least one day, since its length is the divisor below.
    const auto& cycle = config.CheckinCycle();
    ordered_json rewards = ordered_json::array();
    for (const CheckinDay& day : cycle)
        rewards.push_back({{"index", day.index}, {"rewards", RewardsJson(day.rewards)}});
    // The next day to sign: after the last day of the cycle it starts again at 1.
    const auto next = static_cast<int32_t>(signedDays % static_cast<int64_t>(cycle.size())) + 1;
    const ordered_json answer = {{"index", next}, {"canCheckIn", !signedToday}, {"taskRewards", rewards}};
    return Reply{0, "", answer.dump()};
}

// A won round counts for the day its run was created, not the day its report came in: a run
// started before midnight and reported after it belongs to the earlier day.
int LobbyRules::CountToday(int64_t player, TaskCounter counter)
{
    // Integer division drops the part of the day gone by: 90,000,000 ms becomes 86,400,000. The
    // range is half open, so a run made exactly at midnight belongs to the new day only.
    const int64_t dayStart = now() / DayMillis * DayMillis;
    const char* sql = counter == TaskCounter::RunsStarted
                          ? "SELECT COUNT(*) FROM runs WHERE player_id = ? AND created_ms >= ? AND created_ms < ?"
                          : "SELECT COUNT(*) FROM reports JOIN runs ON reports.unique_id = runs.unique_id "
                            "WHERE runs.player_id = ? AND runs.created_ms >= ? AND runs.created_ms < ? "
                            "AND reports.pass = 1";
    auto query = db.Prepare(sql);
    query.Bind(1, player).Bind(2, dayStart).Bind(3, dayStart + DayMillis);
    return query.Step() ? static_cast<int>(std::min<int64_t>(query.Int(0), INT32_MAX)) : 0;
}

Reply LobbyRules::TaskList(int64_t player, std::string_view body)
{
    // A readable request that does not name category 1 is no error: it gets an empty task list.
    auto request = engine::FromJson<SendTask>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "任务请求无法读取");
    ordered_json tasks = ordered_json::array();
    // Only the daily tasks (category 1) live here; the first passes come with the stage statistics.
    if (std::find(request->categories.begin(), request->categories.end(), 1) != request->categories.end()) {
        for (const DailyTaskConfig& task : config.DailyTasks()) {
            // Capped at the need, so with a need of 3, five runs show as 3 of 3 and status 1, and
            // two runs as 2 of 3 and status 0.
            const int completed = std::min(CountToday(player, task.counter), task.need);
            tasks.push_back({{"id", task.id},
                             {"name", task.name},
                             {"category", 1},
                             {"status", completed >= task.need ? 1 : 0},
                             {"items", {{{"id", 1}, {"need", task.need}, {"completed", completed}}}},
                             {"rewards", RewardsJson(task.rewards)}});
        }
    }
    return Reply{0, "", ordered_json{{"tasks", tasks}}.dump()};
}

Reply LobbyRules::HeroOwn() const
{
    // Every hero is the player's but those of the lucky draw, which stay to be won.
    const auto& locked = config.DrawHeroes();
    ordered_json owned = ordered_json::array();
    ordered_json remain = ordered_json::array();
    // Owned heroes keep the table's order, while remain below keeps the order of the
    // configuration.
    for (int32_t id : tables.HeroIds()) {
        if (std::find(locked.begin(), locked.end(), id) == locked.end()) owned.push_back(id);
    }
    // A configured id the hero table does not know is left out, so remain never offers an unknown
    // hero.
    for (int32_t id : locked) {
        const auto& all = tables.HeroIds();
        if (std::find(all.begin(), all.end(), id) != all.end()) remain.push_back(id);
    }
    return Reply{0, "", ordered_json{{"heroes", owned}, {"remain", remain}}.dump()};
}
