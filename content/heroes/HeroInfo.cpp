/*
 * Builds a new hero through one delegated constructor that copies its starting numbers from the
 * hero row, the shop and the run, so later changes there leave it untouched.
 */
#include "content/heroes/HeroInfo.h"

#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"

HeroInfo::HeroInfo(int32_t tableId) : HeroInfo(tableId, 0, 1)
{}

HeroInfo::HeroInfo(int32_t tableId, int32_t weaponId, int32_t priceRate)
    : tableId(tableId), weaponId(weaponId), PriceRate(priceRate)
{
    if (const Table::HeroCfg* row = HeroCollect::Instance().GetHero(tableId)) {
        price = row->Buy;
        data = row->Data;
    }
    Discount = ShopManager::Instance().Discount;
    level = BattleManager::Instance().Level;
}
