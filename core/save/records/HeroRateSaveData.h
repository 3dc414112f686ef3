#pragma once
// The weights of the four hero kinds (Normal, Forever, Rot, Lease) when the run's shop draws the
// kind of a hero offer; one record per run.
#include <cstdint>
#include <string_view>

#include "core/save/ISaveData.h"
#include "engine/Record.h"

class HeroRateSaveData : public ISaveData {
public:
    HeroRateSaveData() = default;
    // "normal,forever,rot,lease"; the empty text gives 100, 0, 0, 0, and so does a text that does not
    // start with four integers (logged).
    explicit HeroRateSaveData(std::string_view text);

    // Stores the record under "HeroRateSaveData".
    void Save() override;

    int32_t normalHeroRate = 100;
    int32_t foreverHeroRate = 0;
    int32_t rotHeroRate = 0;
    int32_t leaseHeroRate = 0;

    friend bool operator==(const HeroRateSaveData& a, const HeroRateSaveData& b)
    {
        return a.normalHeroRate == b.normalHeroRate && a.foreverHeroRate == b.foreverHeroRate &&
               a.rotHeroRate == b.rotHeroRate && a.leaseHeroRate == b.leaseHeroRate;
    }
};
KINGDOMS_RECORD(HeroRateSaveData, normalHeroRate, foreverHeroRate, rotHeroRate, leaseHeroRate)
