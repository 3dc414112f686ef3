/*
 * Builds the generator of an item effect from LevelSum, the site and the caller's counter, and
 * logs a weight row that a star draw did not find.
 */
#include "content/families/SeededDraws.h"

#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"

namespace SeededDraws {

void LogMissingWeightRow(std::string_view table, int32_t id)
{
    RyxDebug::LogError("权重表" + std::string(table) + "没有这一行，ID：" + std::to_string(id));
}

engine::Random ItemStream(int32_t site, int32_t counter)
{
    return engine::Random(SeedCollect::Instance().getRandomSeed(BattleManager::Instance().LevelSum(), site, counter));
}

}  // namespace SeededDraws
