#pragma once
// The run's decrees: the ids on offer and the ids bought, in buying order.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Record.h"

struct ZhengLingSaveData {
    ZhengLingSaveData() = default;
    ZhengLingSaveData(std::vector<int32_t> unlockZhengLings, std::vector<int32_t> buyZhengLings)
        : UnlockZhengLings(std::move(unlockZhengLings)), BuyZhengLings(std::move(buyZhengLings))
    {}

    std::vector<int32_t> UnlockZhengLings;
    std::vector<int32_t> BuyZhengLings;

    friend bool operator==(const ZhengLingSaveData&, const ZhengLingSaveData&) = default;
};
KINGDOMS_RECORD(ZhengLingSaveData, UnlockZhengLings, BuyZhengLings)
