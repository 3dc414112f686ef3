/*
 * Saves a run by having each singleton that owns part of it write its own record, with a
 * preferences transaction open around all the calls.
 */
#include "battle/run/RunSaves.h"

#include "battle/deck/DeckStorage.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "battle/weapons/WeaponCollect.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/ShopManager.h"
#include "content/strategy/JinNangCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "engine/Preferences.h"

namespace RunSaves {

void SaveRun()
{
    // Stays open until the function returns, so a save added here must come before the closing
    // brace to share the commit.
    engine::Preferences::Transaction transaction;
    DeckStorage::Instance().Flush();
    BattleManager::Instance().SaveData();
    ShopManager::Instance().SaveData();
    SeedCollect::Instance().SaveData();
    HeroCollect::Instance().SaveData();
    HeroData::Instance().SaveData();
    GongPinCollect::Instance().SaveData();
    WeaponCollect::Instance().SaveData();
    JinNangCollect::Instance().SaveData();
    ZhengLingCollect::Instance().SaveData();
    BattleManager::Instance().SaveHeroRate();
    GameCore::Instance().SaveData();
    // Still inside the transaction, so deck changes left pending by the saves above go out with
    // them.
    DeckStorage::Instance().Flush();
}

}  // namespace RunSaves
