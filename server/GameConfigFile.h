#pragma once
// The server's own game configuration, resources/server/gameconfig.json beside the binary: the lobby shop's
// exchange rates and daily limits, the seed-challenge stakes, the end-of-run reward, the weekly ranking
// bands, the sign-in cycle, the daily tasks and the heroes that start locked (won in the lucky draw).
// Every rule that names one of these values reads it from here, so each lives in one place.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/records/AssetRecords.h"

struct RankRewardBand {
    int32_t from = 0;
    int32_t to = 0;
    std::vector<RewardItem> rewards;
};

struct CheckinDay {
    int32_t index = 0;  // day of the cycle, from 1
    std::vector<RewardItem> rewards;
};

// What a daily task counts, from the server's own records of the day.
enum class TaskCounter { RunsStarted, RoundsWon };

struct DailyTaskConfig {
    int32_t id = 0;
    std::string name;
    TaskCounter counter = TaskCounter::RunsStarted;
    int32_t need = 1;
    std::vector<RewardItem> rewards;
};

class GameConfigFile {
public:
    static std::string DefaultPath();
    // None with the reason (file, section, entry) in error.
    static std::optional<GameConfigFile> Load(const std::string& path, std::string& error);
    static std::optional<GameConfigFile> Parse(const std::string& text, std::string& error);

    // The "assetsExchange" values in file order (names as the client reads them).
    const std::vector<std::pair<std::string, int32_t>>& AssetsExchange() const { return assetsExchange; }
    // 0 for a name the file does not give.
    int32_t Exchange(const std::string& name) const;
    const std::vector<int32_t>& CreateModels() const { return createModels; }
    int32_t PassRewardBase() const { return passRewardBase; }
    int32_t PassRewardDelta() const { return passRewardDelta; }
    const std::vector<RankRewardBand>& WeeklyRankReward() const { return weeklyRankReward; }
    bool WeeklyReward() const { return weeklyReward; }
    // Never empty.
    const std::vector<CheckinDay>& CheckinCycle() const { return checkinCycle; }
    const std::vector<DailyTaskConfig>& DailyTasks() const { return dailyTasks; }
    const std::vector<int32_t>& DrawHeroes() const { return drawHeroes; }

private:
    std::vector<std::pair<std::string, int32_t>> assetsExchange;
    std::vector<int32_t> createModels;
    int32_t passRewardBase = 0;
    int32_t passRewardDelta = 0;
    std::vector<RankRewardBand> weeklyRankReward;
    bool weeklyReward = false;
    std::vector<CheckinDay> checkinCycle;
    std::vector<DailyTaskConfig> dailyTasks;
    std::vector<int32_t> drawHeroes;
};
