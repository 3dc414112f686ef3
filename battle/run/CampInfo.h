#pragma once
// The first-pass record of one difficulty: the camp its reward unlocks (0 or less for none), the
// reward's status as the server reports it (2 claimed) and the rewards it lists.
#include <cstdint>
#include <vector>

#include "protocol/records/RunRecords.h"

class CampInfo {
public:
    CampInfo(int32_t difficultyId, int32_t unlockCampId, int32_t staus)
        : DifficultyId(difficultyId), UnlockCampId(unlockCampId), Staus(staus)
    {}
    void SetReward(const std::vector<RewardsInfo>& rewards) { Rewards = rewards; }

    int32_t DifficultyId = 0;
    int32_t UnlockCampId = 0;
    int32_t Staus = 0;
    std::vector<RewardsInfo> Rewards;
};
