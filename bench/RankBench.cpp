// The server's rankings with many players: a page of the daily ranking with the asker's own row, and
// one round report that updates the day's, the week's and the month's ranking. Players are seeded
// straight into the server's store (10,000 and 100,000 of them); the update is timed inside an open
// transaction, so the commit's disk sync, paid once per request whatever it changes, is not part of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "server/AchievementRules.h"
#include "server/GameDatabase.h"
#include "server/RankRules.h"

namespace {

struct World {
    std::string folder;
    std::unique_ptr<GameDatabase> db;
    std::unique_ptr<AchievementRules> achievements;
    std::unique_ptr<RankRules> ranks;
    int64_t players = 0;

    explicit World(int64_t count) : players(count)
    {
        folder = (std::filesystem::temp_directory_path() / ("kingdoms-rank-bench-" + std::to_string(count))).string();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        db = std::make_unique<GameDatabase>();
        std::string error;
        if (!db->Open(folder + "/state.sqlite", error)) throw std::runtime_error(error);
        db->Exec("PRAGMA synchronous=OFF");
        achievements = std::make_unique<AchievementRules>(*db, std::vector<int32_t>{1, 2, 3}, 9);
        ranks = std::make_unique<RankRules>(
            *db, *achievements, WeeklyRankBands{}, [] { return int64_t{1767225600000}; }, nullptr);
        engine::Random random(7);
        GameDatabase::Transaction seeding(*db);
        for (int64_t id = 1; id <= count; ++id) {
            db->Prepare("INSERT INTO players(id, open_id, channel, user_name) VALUES(?, ?, 'guest', ?)")
                .Bind(1, id)
                .Bind(2, "open" + std::to_string(id))
                .Bind(3, "玩家" + std::to_string(id))
                .Step();
            ranks->OnRound(id, random.Range(1, 10), random.Range(1, 9), random.Range(1, 4),
                           Round(random.Range(1, 1000000)));
            ranks->ApplyPending();
        }
        seeding.Commit();
        ranks->ApplyPending();
    }
    ~World()
    {
        ranks.reset();
        achievements.reset();
        db.reset();
        std::filesystem::remove_all(folder);
    }
    static nlohmann::ordered_json Round(int score)
    {
        return {{"maxScore", std::to_string(score)}, {"jokers", {3, 5}}, {"country", 10002}, {"levelInfos", {"3:2:5"}}};
    }
};

World& Players(int64_t count)
{
    static std::unique_ptr<World> world;
    if (!world || world->players != count) {
        world.reset();
        world = std::make_unique<World>(count);
    }
    return *world;
}

void DailyPage(benchmark::State& state)
{
    World& world = Players(state.range(0));
    const std::string body = R"({"rankType":"Daily","num":10,"offset":0})";
    int64_t asker = world.players / 2;
    for (auto _ : state) {
        Reply reply = world.ranks->List(asker, body);
        benchmark::DoNotOptimize(reply.dataJson);
        asker = asker % world.players + 1;
    }
}
BENCHMARK(DailyPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void ReportUpdatesEveryRanking(benchmark::State& state)
{
    World& world = Players(state.range(0));
    engine::Random random(11);
    GameDatabase::Transaction open(*world.db);
    int score = 1000000;
    for (auto _ : state) {
        // A better round each time, so all three rankings move.
        const int64_t player = random.Range(1, static_cast<int32_t>(world.players) + 1);
        world.ranks->OnRound(player, 9, 20, 3, World::Round(++score));
        world.ranks->ApplyPending();
    }
}
BENCHMARK(ReportUpdatesEveryRanking)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
