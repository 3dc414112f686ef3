#pragma once
// Stand-in for the in-run shop: only the bought-soldier counter and the shell's save (recorded); the shop replaces it.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

#include <cstdint>

class ShopManager : public Singleton<ShopManager> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("ShopManager.SaveData"); }
    void SetSoldierBuyCount(int32_t count) { SoldierBuyCount += count; }

    int32_t SoldierBuyCount = 0;
};
