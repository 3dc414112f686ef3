#include "battle/BattleConfig.h"

#include <algorithm>

namespace BattleConfig {
namespace {
Fixture& Tables()
{
    static Fixture tables;
    return tables;
}

template <class Row>
const Row* FindIn(const std::vector<Row>& rows, int32_t id)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.Id == id; });
    return it == rows.end() ? nullptr : &*it;
}
}  // namespace

const std::vector<CardCfg>& CardRows() { return Tables().cards; }
const CardCfg* FindCard(int32_t id) { return FindIn(Tables().cards, id); }
const CampCfg* FindCamp(int32_t id) { return FindIn(Tables().camps, id); }
const HeroCfg* FindHero(int32_t id) { return FindIn(Tables().heroes, id); }
const SoldierWeaponCfg* FindSoldierWeapon(int32_t id) { return FindIn(Tables().soldierWeapons, id); }
const StrengCardConfig* FindStrengCard(int32_t id) { return FindIn(Tables().strengCards, id); }
const WaxSealCfg* FindWaxSeal(int32_t id) { return FindIn(Tables().waxSeals, id); }

void UseFixture(Fixture fixture) { Tables() = std::move(fixture); }

}  // namespace BattleConfig
