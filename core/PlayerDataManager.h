#pragma once
// Stands in for the save gateway until it is built: only the calls of the shell, recorded, storing nothing.
#include <string>
#include <vector>

#include "core/IdAndValue.h"
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    struct HeroRateRecord {
        void Save() { StandInCalls::Record("PlayerDataManager.HeroRateSaveData.Save"); }
    };

    void Init() override { StandInCalls::Record("PlayerDataManager.Init"); }
    void Dispose() override { StandInCalls::Record("PlayerDataManager.Dispose"); }
    void SaveByJsonEx(const std::string& recordName) { StandInCalls::Record("PlayerDataManager.SaveByJsonEx " + recordName); }
    void ClearGameData() { StandInCalls::Record("PlayerDataManager.ClearGameData"); }
    void SetRewards(const std::vector<LongIdAndLongValue>& rewards, bool push)
    {
        StandInCalls::Record("PlayerDataManager.SetRewards " + std::to_string(rewards.size()) + (push ? " push" : " quiet"));
    }

    HeroRateRecord HeroRateSaveData;
};
