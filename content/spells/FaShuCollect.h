#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the spells until they are built: the run's calls, recorded, the seeded shuffle of the
// table, and the use: no effect is built yet, so every spell is refused (-1) with an error line and
// stays.
#include <cstdint>
#include <vector>

#include "config/ContentRecords.h"
#include "content/shop/ShopItem.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class FaShuCollect : public Singleton<FaShuCollect> {
public:
    void Init() override { StandInCalls::Record("FaShuCollect.Init"); }
    void Dispose() override { StandInCalls::Record("FaShuCollect.Dispose"); }
    // -1 refused; 0 or more used (a wait in milliseconds).
    int32_t Execute(const ShopItemPtr& item);
    // The rows in the seeded insertion order of the content families.
    std::vector<const Table::FaShuCfg*> GetRandomList(int32_t seed) const;
};
