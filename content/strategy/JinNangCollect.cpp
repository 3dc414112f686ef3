#include "content/strategy/JinNangCollect.h"

#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "content/families/SeededDraws.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"

bool JinNangCollect::Execute(const ShopItemPtr& item)
{
    const Table::JinNangCfg* row = item ? Table::Find<Table::TbJinNang>(item->ItemId()) : nullptr;
    RyxDebug::LogError("锦囊效果未注册：" + (row ? row->Skill : std::string()) + " (id " +
                       std::to_string(item ? item->ItemId() : 0) + ")");
    return false;
}

std::vector<int32_t> JinNangCollect::GetOwnJinNangList() const
{
    std::vector<int32_t> ids;
    for (const ShopItemPtr& item : BattleManager::Instance().LtBag) {
        if (item && item->ItemType() == EItemType::JinNang) ids.push_back(item->ItemId());
    }
    return ids;
}

std::vector<const Table::JinNangCfg*> JinNangCollect::GetRandomJinNangList(int32_t seed) const
{
    engine::Random random(seed);
    return SeededDraws::InsertionShuffle(SeededDraws::RowsOf<Table::TbJinNang>(), random);
}

std::string JinNangCollect::JinNangDes(int32_t id) const
{
    const Table::JinNangCfg* row = Table::Find<Table::TbJinNang>(id);
    return row ? row->Description : "";
}
