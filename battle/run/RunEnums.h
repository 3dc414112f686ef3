#pragma once
// The plane of the run screen and the hand's sort mode; both are saved with the run as numbers.
#include <cstdint>

enum class BattlePlaneType : int32_t { Level = 0, Battle = 1, Shop = 2 };

enum class ESortType : int32_t { DianShu = 0, HuaSe = 1, BingZhong = 2 };
