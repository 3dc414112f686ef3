/*
 * Puts a fixed sequence between a won round and the open shop. The hero pass is the one step that
 * can suspend; Run awaits it, so no tribute fires before the last hero has acted, and ShopManager
 * draws its offers only after both. Heroes and tributes are walked by index because a skill may
 * change the list under the walk.
 */
#include "content/shop/ShopEntry.h"

#include <algorithm>
#include <memory>

#include "battle/fight/BattleEvents.h"
#include "battle/fight/FightEffects.h"
#include "battle/fight/RoundData.h"
#include "battle/run/BattleManager.h"
#include "config/ConfigEnums.h"
#include "config/DataManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "content/tributes/GongPinCollect.h"

namespace ShopEntry {

namespace {

// Passing false lets SetRefreshGold take off 2 gold for each of decrees 7 and 8 that is owned: a
// configured 5 becomes 1 with both. Without a configuration the price is 0.
void ResetRefreshPrice()
{
    const Table::GameCfg* settings = Table::DataManager::Instance().GameConfig();
    ShopManager::Instance().SetRefreshGold(settings ? std::max(settings->RefreshShopCoin, 0) : 0, false);
}

// By position over the live line-up: a hero that sells itself out may shorten it under the walk.
engine::Routine IntoShopHeroes(bool pauses)
{
    HeroCollect& heroes = HeroCollect::Instance();
    for (std::size_t i = 0; i < heroes.heroCardList.size(); ++i) {
        const HeroInfoPtr hero = heroes.heroCardList[i];
        const Table::HeroCfg* row = hero ? heroes.GetHero(hero->tableId) : nullptr;
        if (!row || !FightEffects::HasMoment(row->EventType, MagicEventEnum::IntoShop)) continue;
        auto data = std::make_shared<RoundData>();
        data->EvenType = MagicEventEnum::IntoShop;
        data->heroInfo = hero;
        data = heroes.HeroSkill(data);
        if (!data || !data->IsTakeEffect) continue;
        // Paid before the line-up check below, so a hero that sold itself out still brings in its
        // gold.
        if (data->GoldGain > 0) BattleManager::Instance().AddCurrentTotalGold(data->GoldGain, true);
        // A hero that sold itself out ends the pass: no pop-up for a hero that is gone.
        if (heroes.heroCardList.size() <= i || heroes.heroCardList[i] != hero) co_return;
        BattleEvents::HeroCardScoreShow(hero, data);
        if (pauses) co_await engine::WaitSeconds(HeroPause);
    }
}

}  // namespace

void FireShopTributes()
{
    GongPinCollect& tributes = GongPinCollect::Instance();
    bool couponFired = false;
    std::size_t position = 0;
    while (position < tributes.gongPinList.size()) {
        const int32_t id = tributes.gongPinList[position];
        const Table::GongPinCfg* row = tributes.GetGongPinCard(id);
        const bool shopTribute = row && row->EventType == GongPinEnum::Shop;
        if (!shopTribute || (couponFired && (id == Coupon || id == SmallCoupon))) {
            ++position;
            continue;
        }
        // A drop in size means the next tribute has moved into this position, so the walk stays
        // put. If a 17 at position 0 leaves with a 20 behind it, position 0 is read again and the
        // 20 is passed over.
        const std::size_t before = tributes.gongPinList.size();
        tributes.GongPinSkill(id);
        if (id == Coupon) couponFired = true;
        if (tributes.gongPinList.size() >= before) ++position;
    }
}

engine::Routine Run(bool pauses)
{
    ResetRefreshPrice();
    co_await IntoShopHeroes(pauses);
    FireShopTributes();
    ShopManager::Instance().EnterShop();
}

}  // namespace ShopEntry
