#pragma once
// The camps: the list, the camp chosen for the next run and which camps are unlocked (rebuilt at every
// lobby entry from the table and the server's first-pass statuses; changed between entries only by a
// claim). It also tells the lobby whether a saved run exists and whether it is a seed challenge.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "battle/run/records/GameSaveData.h"
#include "config/SettingsRecords.h"
#include "core/singleton/Singleton.h"

class CampManager : public Singleton<CampManager> {
public:
    void Init() override { dicUnlock.emplace(); }
    void Dispose() override { dicUnlock.reset(); }
    void Clear();
    // Rebuilds the unlock map and takes the current camp from the saved run (1 without one).
    void SetData();

    // The row of an id; none (logged) for an id without one.
    const Table::CampCfg* Item(int32_t campId) const;
    std::vector<const Table::CampCfg*> CampList() const;
    bool HaveSaveData() const { return gameSaveData.has_value(); }
    bool IsSeedBattle() const;
    int32_t GetSeedBattleId() const;

    // Browse with wrap-around over the table's ids 1 to n; each pushes OnChangeCamp.
    void OnClickLeft();
    void OnClickRight();
    // With showTips a locked camp names, in a toast, the difficulty whose first-pass chest unlocks it.
    bool IsUnlockCamp(int32_t campId, bool showTips) const;
    void UnlockCamp(int32_t campId);

    int32_t CurCampId = 1;
    std::optional<PlayerData::GameSaveData> gameSaveData;
    std::optional<std::map<int32_t, bool>> dicUnlock;

private:
    int32_t CampCount() const;
};
