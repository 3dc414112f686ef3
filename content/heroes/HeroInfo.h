#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for an owned hero (only what the deck's hooks and the offer codes pass on); the hero roster replaces it.
#include <cstdint>
#include <memory>

class HeroInfo {
public:
    int32_t tableId = 0;
    int32_t weaponId = 0;
    int32_t HeroType = 0;  // EHeroType: Normal 0, Forever 1, Rot 2, Lease 3
    int32_t PriceRate = 1;
};

using HeroInfoPtr = std::shared_ptr<HeroInfo>;
