#include "content/formations/ZhenTuCollect.h"

#include "battle/run/BattleManager.h"

void ZhenTuCollect::UseZhenTuCard(int32_t chartId, bool)
{
    StandInCalls::Record("ZhenTuCollect.UseZhenTuCard " + std::to_string(chartId));
    BattleManager::Instance().InsertPlayCardTypeLevel(static_cast<PlayCardTypeEnum>(chartId));
}
