#include "battle/run/SeedCollect.h"

int32_t SeedCollect::getRandomSeed(int32_t round, int32_t site, int32_t refresh) const
{
    const uint32_t value = static_cast<uint32_t>(seed) * 1000u + static_cast<uint32_t>(site) * 100u +
                           static_cast<uint32_t>(round) * 10u + static_cast<uint32_t>(refresh);
    return static_cast<int32_t>(value);
}
