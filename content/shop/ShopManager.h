#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the in-run shop: the bought-soldier counter, the bag's room (with its toast), the boss
// refresh count and the shell's save (recorded); the shop replaces it.
#include <cstdint>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class ShopManager : public Singleton<ShopManager> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("ShopManager.SaveData"); }
    void AddCardSlotGetNewItem() { StandInCalls::Record("ShopManager.AddCardSlotGetNewItem"); }
    void SetSoldierBuyCount(int32_t count) { SoldierBuyCount += count; }
    // True while the bag has room; otherwise shows "背包已满！".
    bool CanAddBaiHuo() const;
    void ResetBossRefreshCnt() { bossRefreshCnt = 0; }

    void AddBossRefreshCnt() { ++CurLevelBossRefreshCnt; }

    int32_t SoldierBuyCount = 0;
    int32_t Discount = 100;       // percent of a price that is paid
    int32_t RefreshBossCnt = -1;  // boss refreshes allowed per level: -1 none, 0 any, more one per level
    int32_t RefreshBossPrice = 0;
    int32_t CurLevelBossRefreshCnt = 0;
    int32_t bossRefreshCnt = -1;
};
