#pragma once
// Stand-in for an owned hero (only what the deck's hooks pass on); the hero roster replaces it.
#include <cstdint>
#include <memory>

class HeroInfo {
public:
    int32_t tableId = 0;
    int32_t weaponId = 0;
};

using HeroInfoPtr = std::shared_ptr<HeroInfo>;
