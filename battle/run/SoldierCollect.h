#pragma once
// The random extras of the soldier cards that the tavern and soldier packs offer: an enhancement, a wax
// seal and a soldier weapon. Each call seeds a fresh generator from the run seed with the caller's
// round, site and refresh number, so a run offers the same strengthened cards every time. No state.
#include <cstdint>
#include <vector>

#include "battle/cards/Card.h"
#include "core/singleton/Singleton.h"

class SoldierCollect : public Singleton<SoldierCollect> {
public:
    void Init() override {}
    void Dispose() override {}

    // Chance GameCfg.SoldierWeapon × the run's soldierWeaponWeight; a chance of 0 draws nothing.
    void StrengthenSoldierInHub(const std::vector<CardPtr>& cards, int32_t round, int32_t site, int32_t refresh) const;
    // Chance GameCfg.PackageSoldierGreater.
    void StrengthenSoldierInPackage(const std::vector<CardPtr>& cards, int32_t round, int32_t site,
                                    int32_t refresh) const;
    // A seeded enhancement for every card.
    void StrengthenSoldier(const std::vector<CardPtr>& cards, int32_t round, int32_t site, int32_t refresh) const;
    void StrengthenSoldierByRandom(const std::vector<CardPtr>&, int32_t, int32_t, int32_t) const {}

    // The draws of one card, in their fixed order: enhancement (1 in 99 per point of chance), seal
    // (1 in 119; a first Red is drawn again once), weapon (1 in 20).
    static void Strengthen(const std::vector<CardPtr>& cards, int32_t chance, int32_t seed);
};
