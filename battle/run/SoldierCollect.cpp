/*
 * Rolls enhancements, wax seals and weapons onto the given cards, changing the card objects in
 * place. The hub and package methods work out a chance and hand it to Strengthen with a seed,
 * while StrengthenSoldier makes its own draws. The cards of one call share one generator, so a
 * card's result depends on its place in the list.
 */
#include "battle/run/SoldierCollect.h"

#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/DataManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "engine/Random.h"

namespace {

int32_t Seeded(int32_t round, int32_t site, int32_t refresh)
{
    return SeedCollect::Instance().getRandomSeed(round, site, refresh);
}

}  // namespace

void SoldierCollect::Strengthen(const std::vector<CardPtr>& cards, int32_t chance, int32_t seed)
{
    engine::Random random(seed);
    const auto weaponCount = static_cast<int32_t>(Table::Rows<Table::TbSoldierWeapon>().size());
    for (const CardPtr& card : cards) {
        if (!card) continue;
        // Range leaves out its upper bound, so the roll is 1 to 99: a chance of 20 hits 20 times
        // in 99, and 99 or more hits every time.
        if (random.Range(1, 100) <= chance) {
            card->SetStrengCardTypeEnum(static_cast<StrengCardTypeEnum>(random.Range(1, 10)), false);
            card->IsStrength = true;
        }
        if (random.Range(1, 120) <= chance) {
            int32_t seal = random.Range(1, 5);
            // The second draw stands even if it is Red again, and it shifts the rolls of the cards
            // that follow.
            if (seal == static_cast<int32_t>(EWaxSealType::Red)) seal = random.Range(1, 5);
            card->AddWaxSeal(static_cast<EWaxSealType>(seal));
        }
        if (random.Range(1, 21) == 1) card->Weapon = random.Range(1, weaponCount + 1);
    }
}

void SoldierCollect::StrengthenSoldierInHub(const std::vector<CardPtr>& cards, int32_t round, int32_t site,
                                            int32_t refresh) const
{
    const Table::GameCfg* game = Table::DataManager::Instance().GameConfig();
    const int64_t chance =
        static_cast<int64_t>(game ? game->SoldierWeapon : 0) * BattleManager::Instance().soldierWeaponWeight;
    // Leaving here also skips the weapon roll, which Strengthen makes whatever the chance.
    if (chance == 0) return;
    // Clamping keeps the 64-bit product from wrapping: 3,000,000,000 becomes INT32_MAX and still
    // hits each roll.
    Strengthen(cards, static_cast<int32_t>(std::clamp<int64_t>(chance, INT32_MIN, INT32_MAX)),
               Seeded(round, site, refresh));
}

void SoldierCollect::StrengthenSoldierInPackage(const std::vector<CardPtr>& cards, int32_t round, int32_t site,
                                                int32_t refresh) const
{
    const Table::GameCfg* game = Table::DataManager::Instance().GameConfig();
    Strengthen(cards, game ? game->PackageSoldierGreater : 0, Seeded(round, site, refresh));
}

void SoldierCollect::StrengthenSoldier(const std::vector<CardPtr>& cards, int32_t round, int32_t site,
                                       int32_t refresh) const
{
    engine::Random random(Seeded(round, site, refresh));
    for (const CardPtr& card : cards) {
        if (!card) continue;
        card->SetStrengCardTypeEnum(static_cast<StrengCardTypeEnum>(random.Range(1, 10)), false);
        card->IsStrength = true;
    }
}
