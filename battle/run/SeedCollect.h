#pragma once
// The run seed and the seed formula of every reproducible draw of a run.
#include <cstdint>
#include <string>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class SeedCollect : public Singleton<SeedCollect> {
public:
    void Init() override {}
    void Dispose() override
    {
        seedStr.clear();
        seed = 0;
        seedLevel = 0;
    }

    // Stands in until the seed record is built: the save the shell calls at focus loss, recorded.
    void SaveData() { StandInCalls::Record("SeedCollect.SaveData"); }

    // Seed × 1000 + site × 100 + round × 10 + refresh, wrapping in 32 bits like the game's integers.
    int32_t getRandomSeed(int32_t round, int32_t site, int32_t refresh) const;

    const std::string& SeedStr() const { return seedStr; }
    void SetSeedStr(std::string value) { seedStr = std::move(value); }
    int32_t Seed() const { return seed; }
    void SetSeed(int32_t value) { seed = value; }
    int32_t SeedLevel() const { return seedLevel; }
    void SetSeedLevel(int32_t value) { seedLevel = value; }

private:
    std::string seedStr;
    int32_t seed = 0;
    int32_t seedLevel = 0;
};
