#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the formation charts until they are built: the charts held in the bag.
#include <cstdint>
#include <vector>

#include "battle/run/BattleManager.h"
#include "core/singleton/Singleton.h"

class ZhenTuCollect : public Singleton<ZhenTuCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    // The item ids of the bag's formation charts, in bag order.
    std::vector<int32_t> ZhenTuList() const
    {
        std::vector<int32_t> ids;
        for (const ShopItemPtr& item : BattleManager::Instance().LtBag) {
            if (item && item->ItemType() == EItemType::ZhenTu) ids.push_back(item->ItemId());
        }
        return ids;
    }
};
