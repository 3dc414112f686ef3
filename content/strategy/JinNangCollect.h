#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the strategy cards until they are built: the save the shell calls at focus loss, the
// buyable offer, which hands out the items that tests put in `buyable` (front first), the bag's
// strategy cards, and a use that always succeeds.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/shop/ShopItem.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class JinNangCollect : public Singleton<JinNangCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("JinNangCollect.SaveData"); }
    std::vector<ShopItemPtr> GetCanBuyJinNangItem(int32_t count)
    {
        const auto take = std::min<size_t>(buyable.size(), static_cast<size_t>(std::max(count, 0)));
        std::vector<ShopItemPtr> items(buyable.begin(), buyable.begin() + static_cast<std::ptrdiff_t>(take));
        buyable.erase(buyable.begin(), buyable.begin() + static_cast<std::ptrdiff_t>(take));
        return items;
    }

    std::vector<ShopItemPtr> buyable;
    // Every strategy card is used.
    bool Execute(const ShopItemPtr&) { return true; }
    // The item id of every strategy card in the bag, in bag order.
    std::vector<int32_t> GetOwnJinNangList() const;
};
