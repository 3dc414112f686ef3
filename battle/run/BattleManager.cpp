#include "battle/run/BattleManager.h"

#include "battle/fight/GameControl.h"

int32_t BattleManager::CurrentCanPlayCount() const
{
    if (const GameControl* fight = GameControl::Current(); fight && fight->surplusOnePlayCard) return 1;
    const Table::CampCfg* camp = Camp();
    return (camp ? camp->PlayMaxCount : 0) + deltaPlayCount;
}

int32_t BattleManager::CurrentCanFoldCount() const
{
    if (foldCountZero) return 0;
    if (const GameControl* fight = GameControl::Current(); fight && fight->bossFoldCountZero) return 0;
    const Table::CampCfg* camp = Camp();
    return (camp ? camp->FoldMaxCount : 0) + delataFoldCount;
}
