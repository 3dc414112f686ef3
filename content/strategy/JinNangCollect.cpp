#include "content/strategy/JinNangCollect.h"

#include "battle/run/BattleManager.h"

std::vector<int32_t> JinNangCollect::GetOwnJinNangList() const
{
    std::vector<int32_t> ids;
    for (const ShopItemPtr& item : BattleManager::Instance().LtBag) {
        if (item && item->ItemType() == EItemType::JinNang) ids.push_back(item->ItemId());
    }
    return ids;
}
