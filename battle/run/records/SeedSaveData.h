#pragma once
// The run's seed, "SeedSaveData": it exists exactly while a run is stored.
#include <cstdint>
#include <string>

#include "engine/Record.h"

namespace PlayerData {

struct SeedSaveData {
    std::string SeedStr;
    int32_t Seed = 0;
    int32_t SeedLevel = 0;
};
KINGDOMS_RECORD(SeedSaveData, SeedStr, Seed, SeedLevel)

}  // namespace PlayerData
