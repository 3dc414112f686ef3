#pragma once
// The difficulties: the one the next run is played at, the highest one open, which may be challenged,
// the server's pass statistics and each difficulty's first-pass record (which may unlock a camp). The
// statistics come from the server at every lobby entry; nothing of this is stored on the device.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/run/CampInfo.h"
#include "config/SettingsRecords.h"
#include "core/singleton/Singleton.h"
#include "protocol/records/AssetRecords.h"
#include "protocol/records/RunRecords.h"

class DifficultyManager : public Singleton<DifficultyManager> {
public:
    void Init() override;
    void Dispose() override;
    void Clear();
    // Rebuilds the maps from the table, asks for the stage statistics and, once they are applied (or
    // the request was lost or refused: the fallback), runs the action.
    void SetData(std::function<void()> action);
    // The statistics answer: applied when present, the fallback when the request was lost.
    void OnStageInfo(const std::optional<S2CStageInfo>& info);

    // The row of an id; none (logged) for an id without one.
    const Table::DifficultyCfg* Item(int32_t id) const;
    int32_t CurDifficulty() const { return curDifficulty; }
    void OnLeft();
    void OnRight();
    void SetDifficulty(int32_t difficulty);    // from dragging the carousel
    void SetDifficultyEx(int32_t difficulty);  // from a shortcut or a challenge start
    bool CanChallenge() const { return CanChallenge(curDifficulty); }
    bool CanChallenge(int32_t difficulty) const;
    const StageTotalInfo* GetStageTotalInfo(int32_t difficulty) const;
    std::string GetColorName(int32_t difficulty) const;
    std::string GetColorDiff(int32_t difficulty) const;
    int32_t GetDifficultyByLockCamp(int32_t campId) const;
    const std::vector<RewardsInfo>* GetUnlockCampRewards(int32_t difficultyId) const;
    int32_t GetDifficultyStatus(int32_t difficultyId) const;
    int32_t GetCurStatus() const { return GetDifficultyStatus(curDifficulty); }
    // Claims a first-pass reward: the status becomes 2, its camp unlocks, the wallet takes the totals.
    void GetUnlockRewards(int32_t difficultyId);
    static SendTaskClaimReward UnlockRewardsRequest(int32_t difficultyId);
    // The claim's answer: the wallet totals "ingot", "diamond" and "lxFu".
    void OnUnlockRewards(int32_t difficultyId, const std::string& data);

    int32_t MaxDifficulty = 0;
    int32_t CurMaxDifficulty = 0;
    std::map<int32_t, bool> DifficultyDic;
    std::map<int32_t, StageTotalInfo> StageTotalInfoDic;
    // In table order, which GetDifficultyByLockCamp walks.
    std::vector<CampInfo> unlockCampDic;

private:
    CampInfo* FindCampInfo(int32_t difficultyId);
    const CampInfo* FindCampInfo(int32_t difficultyId) const;
    void ChangeDifficulty(int32_t difficulty, bool fromDrag);

    int32_t curDifficulty = 0;
    std::function<void()> pendingAction;
};
