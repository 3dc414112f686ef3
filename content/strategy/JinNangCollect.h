#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the strategy cards until they are built: the save the shell calls at focus loss, the
// buyable offer, which hands out the items that tests put in `buyable` (front first), the bag's
// strategy cards, the seeded shuffle of the table, the row's description, the record of used cards and
// charts, and the use: no effect is built yet, so every card is refused and stays.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentRecords.h"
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
    // A card whose effect name is not registered is refused with an error line, so it is neither used
    // up nor paid for.
    bool Execute(const ShopItemPtr& item);
    // The item id of every strategy card in the bag, in bag order.
    std::vector<int32_t> GetOwnJinNangList() const;
    // The rows in the seeded insertion order of the content families.
    std::vector<const Table::JinNangCfg*> GetRandomJinNangList(int32_t seed) const;
    // The row's description; empty for an id without a row.
    std::string JinNangDes(int32_t id) const;

    // "ZhenTu:" and the id for every chart used, in order.
    std::vector<std::string> usedJinNangList;
};
