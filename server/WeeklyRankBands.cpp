/*
 * Copies the configured switch and reward bands into the ranking's own record types, keeping their
 * order; bounds and rewards are taken over without being checked here.
 */
#include "server/WeeklyRankBands.h"

#include "server/GameConfigFile.h"

WeeklyRankBands WeeklyRankBands::From(const GameConfigFile& config)
{
    WeeklyRankBands result;
    result.on = config.WeeklyReward();
    for (const RankRewardBand& band : config.WeeklyRankReward()) {
        WeeklyRankRewardInfo info;
        info.from = band.from;
        info.to = band.to;
        for (const RewardItem& reward : band.rewards) info.rewards.push_back({reward.type, reward.count});
        result.bands.push_back(std::move(info));
    }
    return result;
}
