// The round rewards of a won fight: the beaten defender's gold, the unused plays, the capped interest
// and the hero bonuses, as reward lines for the round-won panel, paid when the player collects them.
#include <algorithm>
#include <limits>

#include "battle/fight/GameControl.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroData.h"
#include "core/log/RyxDebug.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {
int32_t SaturatingAdd(int32_t a, int32_t b)
{
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t RewardOf(int32_t bossId)
{
    const Table::BossCardCfg* row = BossCollect::Instance().GetBossCard(bossId);
    return row ? row->BossRewardGold : 0;
}
}  // namespace

// Runs after the scoring moved the round on, so Round is the round to be fought next.
void GameControl::GetWinCionCount()
{
    BattleManager& run = BattleManager::Instance();
    if (run.Round == 1) {
        roundGold = RewardOf(LevelConfig::BossId(run.Level - 1, 3));
    } else if (run.Round == 2) {
        roundGold = run.NoRewardCoin ? 0 : RewardOf(LevelConfig::BossId(run.Level, 1));
    } else {
        roundGold = RewardOf(LevelConfig::BossId(run.Level, 2));
    }
    leftPlayCount = run.CurrentCanPlayCount() - run.CurrentPlayCount;
    interest = std::min(run.CurrentTotalGold / 5, run.InterestLimit);
}

void GameControl::SmallLevelWin(bool openSmallLevelWin)
{
    RyxDebug::Log("展示奖励");
    BattleManager& run = BattleManager::Instance();
    HeroData& heroData = HeroData::Instance();
    AddRoundWinDes("过关奖励", roundGold);
    AddRoundWinDes("剩余出战奖励", leftPlayCount);
    std::string interestCaption = "获得利息(最高" + std::to_string(run.InterestLimit) + ")";
    if (heroData.HeroInterest && !roundWinDes.Contains(interestCaption)) interest = SaturatingAdd(interest, interest);
    AddRoundWinDes(interestCaption, interest);
    if (heroData.HeroGold) {
        heroGold = 4;
        AddRoundWinDes("英雄奖励", heroGold);
    }
    if (heroData.ZhenTuGold && !heroData.UseZhenTuIds.Empty())
        AddRoundWinDes("使用阵图奖励", static_cast<int32_t>(heroData.UseZhenTuIds.Count()));
    if (heroData.NineToMoneyHero && heroData.NineToMoney > 0) AddRoundWinDes("序号9士兵奖励", heroData.NineToMoney);
    if (openSmallLevelWin)
        UIManager::Instance().Show(UIID::UISmallLevelWin);
    else
        roundWinDes.Clear();
}

void GameControl::AddRoundWinDes(const std::string& winDse, int32_t round)
{
    if (roundWinDes.Contains(winDse)) return;
    roundWinDes.Set(winDse, round);
    winRuondAllCoin = SaturatingAdd(winRuondAllCoin, round);
}

void GameControl::SmallLevelCionAward()
{
    BattleManager::Instance().AddCurrentTotalGold(winRuondAllCoin, true);
}
