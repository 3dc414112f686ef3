#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the spells until they are built: the run's calls, recorded; every spell is used
// (no handler, so no wait).
#include <cstdint>

#include "content/shop/ShopItem.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class FaShuCollect : public Singleton<FaShuCollect> {
public:
    void Init() override { StandInCalls::Record("FaShuCollect.Init"); }
    void Dispose() override { StandInCalls::Record("FaShuCollect.Dispose"); }
    // -1 refused; 0 or more used (a wait in milliseconds).
    int32_t Execute(const ShopItemPtr&) { return 0; }
};
