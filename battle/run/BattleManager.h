#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the run state: only the camp, the progress count and the most-played hand type
// that the deck and the recommended play read, and the shell's calls (recorded); the run state replaces it.
#include <cstdint>

#include "battle/hands/PlayCardTypeEnum.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class BattleManager : public Singleton<BattleManager> {
public:
    void Init() override { StandInCalls::Record("BattleManager.Init"); }
    void Dispose() override { StandInCalls::Record("BattleManager.Dispose"); }
    void Update() override { StandInCalls::Record("BattleManager.Update"); }
    void SaveData() { StandInCalls::Record("BattleManager.SaveData"); }
    int32_t LevelSum() const { return JumpRoundCount + BattleRoundCount + 1; }
    PlayCardTypeEnum MaxCardType() const { return maxCardType; }

    int32_t CampId = 0;
    int32_t JumpRoundCount = 0;
    int32_t BattleRoundCount = 0;
    PlayCardTypeEnum maxCardType = PlayCardTypeEnum::GaoZhang;
    bool NewbieConfig = false;
};
