/*
 * Fills one row from a level index, passing the level's win score and boss through BossAddDefense
 * to get the defence it shows.
 */
#include "screens/run/popups/UICityItem.h"

#include <string>

#include "battle/levels/LevelConfig.h"
#include "content/bosses/BossCollect.h"
#include "core/helpers/GameUtils.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "screens/run/common/RunWidgets.h"

void UICityItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("cityLevelLb", cityLevelLb);
    properties.Read("cityDefenseLb", cityDefenseLb);
}

void UICityItem::SetData(int32_t i)
{
    // Levels count from 1, so index 0 is level 1; the score, the boss and the added defence must
    // all use this same number.
    const int32_t level = i + 1;
    RunWidgets::SetText(cityLevelLb, std::to_string(level));
    const BossCollect& bosses = BossCollect::Instance();
    const engine::BigInteger defence =
        bosses.BossAddDefense(LevelConfig::WinScore(level), bosses.GetBoss(level), level);
    RunWidgets::SetText(cityDefenseLb, GameUtils::GetNumFormatChina(defence));
}
