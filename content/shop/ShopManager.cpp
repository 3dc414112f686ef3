#include "content/shop/ShopManager.h"

#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "ui/panels/UIManager.h"

bool ShopManager::CanAddBaiHuo() const
{
    const BattleManager& run = BattleManager::Instance();
    const Table::GameCfg* settings = Table::DataManager::Instance().GameConfig();
    const int64_t room = static_cast<int64_t>(settings ? settings->BagMaxCount : 0) + run.bagAddCount;
    if (static_cast<int64_t>(run.LtBag.size()) < room) return true;
    UIManager::Instance().ShowMessage("背包已满！");
    return false;
}
