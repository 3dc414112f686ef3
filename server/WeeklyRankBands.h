#pragma once
// The weekly ranking's reward bands of the server's game configuration ("weeklyRankReward": from, to
// and rewards of type and count) and its switch ("rankingReward"."weeklyReward" 1: on). The file is
// resources/server/gameconfig.json beside the binary unless a path is given.
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/RankRecords.h"

struct WeeklyRankBands {
    bool on = false;
    std::vector<WeeklyRankRewardInfo> bands;

    // None with the reason in error when the file is missing or damaged; a band with from above to, or
    // a rank below 1, is a damage too.
    static std::optional<WeeklyRankBands> Load(const std::string& path, std::string& error);
    static std::string DefaultPath();
};
