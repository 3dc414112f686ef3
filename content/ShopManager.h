#pragma once
// Stand-in for the in-run shop: only the bought-soldier counter; the shop replaces it.
#include "core/Singleton.h"

#include <cstdint>

class ShopManager : public Singleton<ShopManager> {
public:
    void Init() override {}
    void Dispose() override {}
    void SetSoldierBuyCount(int32_t count) { SoldierBuyCount += count; }

    int32_t SoldierBuyCount = 0;
};
