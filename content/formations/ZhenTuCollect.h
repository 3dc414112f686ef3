#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the formation charts until they are built: the charts held in the bag, and the run's
// calls, recorded; using a chart raises its hand type's level.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/run/BattleManager.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class ZhenTuCollect : public Singleton<ZhenTuCollect> {
public:
    void Init() override { StandInCalls::Record("ZhenTuCollect.Init"); }
    void Dispose() override { StandInCalls::Record("ZhenTuCollect.Dispose"); }
    // The item ids of the bag's formation charts, in bag order.
    std::vector<int32_t> ZhenTuList() const
    {
        std::vector<int32_t> ids;
        for (const ShopItemPtr& item : BattleManager::Instance().LtBag) {
            if (item && item->ItemType() == EItemType::ZhenTu) ids.push_back(item->ItemId());
        }
        return ids;
    }
    // The chart of a hand type has that type's number as its id.
    void UseZhenTuCard(int32_t chartId, bool);
};
