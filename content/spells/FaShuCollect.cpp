#include "content/spells/FaShuCollect.h"

#include <string>

#include "config/TableLookup.h"
#include "content/families/SeededDraws.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"

int32_t FaShuCollect::Execute(const ShopItemPtr& item)
{
    const Table::FaShuCfg* row = item ? Table::Find<Table::TbFaShu>(item->ItemId()) : nullptr;
    RyxDebug::LogError("法术效果未注册：" + (row ? row->Skill : std::string()) + " (id " +
                       std::to_string(item ? item->ItemId() : 0) + ")");
    return -1;
}

std::vector<const Table::FaShuCfg*> FaShuCollect::GetRandomList(int32_t seed) const
{
    engine::Random random(seed);
    return SeededDraws::InsertionShuffle(SeededDraws::RowsOf<Table::TbFaShu>(), random);
}
