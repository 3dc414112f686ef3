#pragma once
// The hero weapon record "HeroWeaponSaveData": one text member, always written empty (a hero's
// weapon travels with the hero's own record).
#include <string>

#include "engine/Record.h"

struct HeroWeaponSaveData {
    std::string HeroWeaponDic;
};
KINGDOMS_RECORD(HeroWeaponSaveData, HeroWeaponDic)
