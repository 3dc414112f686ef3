#pragma once
// The level weight rows that the run's boss and tribute set-ups draw from, by level. Each lookup
// refills its one list and returns it, so the list is valid until the next lookup of its kind.
#include <cstdint>
#include <vector>

#include "config/LevelRecords.h"

class LevelCollect {
public:
    // Every level-boss row in table order.
    static const std::vector<Table::LevelBossCfg>& GetLevelList();
    static const std::vector<const Table::LevelBossCfg*>& GetLevelListByLevel(int32_t level);
    static const std::vector<const Table::LevelGongPinCfg*>& GetLevelGongPinListByLevel(int32_t level);
    // The row of an id, or none with an error line.
    static const Table::LevelBossCfg* GetLevelBoss(int32_t id);

private:
    static std::vector<const Table::LevelBossCfg*> bossList;
    static std::vector<const Table::LevelGongPinCfg*> gongPinList;
};
