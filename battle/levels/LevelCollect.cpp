/*
 * Filters the level tables by level into two static lists of pointers to the table's own rows, one
 * per table, and looks up single boss rows by id. The lists copy no rows, and both are shared by
 * all callers.
 */
#include "battle/levels/LevelCollect.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "engine/Log.h"

std::vector<const Table::LevelBossCfg*> LevelCollect::bossList;
std::vector<const Table::LevelGongPinCfg*> LevelCollect::gongPinList;

const std::vector<Table::LevelBossCfg>& LevelCollect::GetLevelList()
{
    return Table::Rows<Table::TbLevelBoss>();
}

const std::vector<const Table::LevelBossCfg*>& LevelCollect::GetLevelListByLevel(int32_t level)
{
    // The refill happens in place, so a reference kept from an earlier call now shows the new
    // level's rows, or none if nothing matches.
    bossList.clear();
    for (const Table::LevelBossCfg& row : Table::Rows<Table::TbLevelBoss>()) {
        if (row.Level == level) bossList.push_back(&row);
    }
    return bossList;
}

const std::vector<const Table::LevelGongPinCfg*>& LevelCollect::GetLevelGongPinListByLevel(int32_t level)
{
    gongPinList.clear();
    for (const Table::LevelGongPinCfg& row : Table::Rows<Table::TbLevelGongPin>()) {
        if (row.Level == level) gongPinList.push_back(&row);
    }
    return gongPinList;
}

const Table::LevelBossCfg* LevelCollect::GetLevelBoss(int32_t id)
{
    const Table::LevelBossCfg* row = Table::Find<Table::TbLevelBoss>(id);
    // The error is only logged; the null row still goes back to the caller, which has to test it.
    if (!row) engine::Log::Error("传入bossId不对，ID：" + std::to_string(id));
    return row;
}
