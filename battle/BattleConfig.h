#pragma once
// The configuration rows that cards and starting decks read, reached through one place. A lookup
// that misses yields none; the caller logs it.
#include "config/ContentRecords.h"
#include "config/SettingsRecords.h"

#include <cstdint>
#include <vector>

using Table::CampCfg;
using Table::CardCfg;
using Table::HeroCfg;
using Table::SoldierWeaponCfg;
using Table::StrengCardConfig;
using Table::WaxSealCfg;

namespace BattleConfig {

// The card table's rows in table order (empty while the table is not loaded).
const std::vector<CardCfg>& CardRows();
const CardCfg* FindCard(int32_t id);
const CampCfg* FindCamp(int32_t id);
const HeroCfg* FindHero(int32_t id);
const SoldierWeaponCfg* FindSoldierWeapon(int32_t id);
const StrengCardConfig* FindStrengCard(int32_t id);
const WaxSealCfg* FindWaxSeal(int32_t id);

}  // namespace BattleConfig
