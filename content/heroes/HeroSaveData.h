#pragma once
// The saved roster "HeroSaveData": the heroes left to right with their nine fields, and the slot count.
#include <cstdint>
#include <vector>

#include "content/heroes/HeroInfo.h"
#include "engine/Record.h"

KINGDOMS_RECORD(HeroInfo, tableId, weaponId, price, level, addPrice, data, HeroType, Discount, PriceRate)

struct HeroSaveData {
    std::vector<HeroInfo> heroCardList;
    int32_t heroMaxCount = 0;
};
KINGDOMS_RECORD(HeroSaveData, heroCardList, heroMaxCount)
