/*
 * Wraps an offer's grant in the payment the player's state calls for. Pick chooses through Current
 * and returns a callable; Run calls it at once.
 */
#include "screens/run/shop/AdRoute.h"

#include <utility>

#include "battle/run/BattleManager.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"

namespace AdRoute {

Kind Current()
{
    // The pass is tested first, so it wins even when no videos are left.
    if (BattleManager::Instance().adFreeBattle) return Kind::AdFree;
    if (Global::advideoNum <= 0) return Kind::GoldBars;
    return Kind::Video;
}

bool Affordable()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    const int64_t coinBars = wallet ? wallet->CoinBar : 0;
    // The comparison is strict: at a price of 5, 6 bars are enough and 5 are not. Without a wallet
    // the balance counts as 0.
    return Global::advideoNum > 0 || GameConfiguredMgr::Instance().freeAdIngot < coinBars;
}

Grant Video(DifferentModelAd purpose, Grant grant)
{
    return [purpose, grant = std::move(grant)] {
        // The inner callback holds its own copy of grant, so it outlives this call.
        AdManager::Instance().OpenAd(purpose, [grant] {
            Global::advideoNum -= 1;
            if (grant) grant();
            if (NetManager* net = NetManager::Instance()) net->AdInstage();
        });
    };
}

Grant GoldBars(Grant grant)
{
    return [grant = std::move(grant)] {
        NetManager* net = NetManager::Instance();
        if (!net) {
            RyxDebug::LogError("AdRoute: no server connection for a gold-bar grant");
            return;
        }
        net->AdAssetInstage(grant);
    };
}

Grant Pick(DifferentModelAd purpose, Grant grant)
{
    // The choice is fixed here, not when the route runs.
    switch (Current()) {
        case Kind::AdFree:
            return grant;
        case Kind::GoldBars:
            return GoldBars(std::move(grant));
        case Kind::Video:
            break;
    }
    return Video(purpose, std::move(grant));
}

void Run(DifferentModelAd purpose, Grant grant)
{
    // On the ad-free route Pick returns the grant itself, which may be empty, hence the test.
    if (Grant route = Pick(purpose, std::move(grant))) route();
}

}  // namespace AdRoute
