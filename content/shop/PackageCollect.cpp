#include "content/shop/PackageCollect.h"

#include "battle/run/BattleManager.h"

void PackageCollect::Init()
{
    StandInCalls::Record("PackageCollect.Init");
    BattleManager& run = BattleManager::Instance();
    heroPubList = run.heroPubList;
    jinNangPubList = run.jinNangPubList;
    zhenTuPubList = run.zhenTuPubList;
    refreshCount = run.refreshCount;
}
