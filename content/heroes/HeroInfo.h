#pragma once
// One owned or offered hero of a run. The roster tells heroes apart by object, never by value: two
// heroes of one row are two heroes.
#include <cstdint>
#include <memory>

enum class EHeroType : int32_t { Normal = 0, Forever = 1, Rot = 2, Lease = 3 };

class HeroInfo {
public:
    // Every field at its stored default, for the save reader.
    HeroInfo() = default;
    // A new hero of the row: its price and counter from the row, the shop's discount and the run's
    // level of now. A row that is missing is logged by the lookup and leaves price and counter 0.
    explicit HeroInfo(int32_t tableId);
    HeroInfo(int32_t tableId, int32_t weaponId, int32_t priceRate);

    void SetHeroType(EHeroType type) { HeroType = static_cast<int32_t>(type); }
    void SetHeroType(int32_t type) { HeroType = type; }
    void SetWeaponId(int32_t id) { weaponId = id; }

    int32_t tableId = 0;
    int32_t weaponId = 0;
    int32_t price = 0;
    int32_t level = 0;
    int32_t addPrice = 0;
    int32_t data = 0;
    int32_t HeroType = 0;
    int32_t Discount = 100;
    int32_t PriceRate = 1;
};

using HeroInfoPtr = std::shared_ptr<HeroInfo>;
