#pragma once
// The weekly ranking's reward bands and switch, as the ranking pays them, taken from the server's game
// configuration (its "weeklyRankReward" and "rankingReward"."weeklyReward").
#include <vector>

#include "protocol/records/RankRecords.h"

class GameConfigFile;

struct WeeklyRankBands {
    bool on = false;
    std::vector<WeeklyRankRewardInfo> bands;

    static WeeklyRankBands From(const GameConfigFile& config);
};
