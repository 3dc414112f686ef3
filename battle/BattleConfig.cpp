/*
 * Fetches the table anew on each call, so a lookup made before the tables are loaded yields none
 * and the same lookup can succeed later.
 */
#include "battle/BattleConfig.h"

#include "config/DataManager.h"
#include "config/Tables.h"

namespace BattleConfig {
namespace {
// Null has two causes the caller can't tell apart: the table is not loaded, or it has no such id.
template <class TableType>
const typename TableType::Record* Find(int32_t id)
{
    const TableType* table = Table::DataManager::Instance().GetData<TableType>();
    return table ? table->GetOrDefault(id) : nullptr;
}
}  // namespace

const std::vector<CardCfg>& CardRows()
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<CardCfg> none;
    const Table::TbCard* table = Table::DataManager::Instance().GetData<Table::TbCard>();
    return table ? table->DataList() : none;
}

const CardCfg* FindCard(int32_t id) { return Find<Table::TbCard>(id); }
const CampCfg* FindCamp(int32_t id) { return Find<Table::TbCamp>(id); }
const HeroCfg* FindHero(int32_t id) { return Find<Table::TbHero>(id); }
const SoldierWeaponCfg* FindSoldierWeapon(int32_t id) { return Find<Table::TbSoldierWeapon>(id); }
const StrengCardConfig* FindStrengCard(int32_t id) { return Find<Table::TbStrengCard>(id); }
const WaxSealCfg* FindWaxSeal(int32_t id) { return Find<Table::TbWaxSeal>(id); }

}  // namespace BattleConfig
