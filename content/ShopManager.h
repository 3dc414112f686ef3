#pragma once
// Stand-in for the in-run shop: only the bought-soldier counter; the shop replaces it.
#include <cstdint>

class ShopManager {
public:
    static ShopManager& Instance()
    {
        static ShopManager instance;
        return instance;
    }
    void SetSoldierBuyCount(int32_t count) { SoldierBuyCount += count; }

    int32_t SoldierBuyCount = 0;
};
