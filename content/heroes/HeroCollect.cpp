#include "content/heroes/HeroCollect.h"

#include "battle/fight/GameControl.h"

RoundDataPtr HeroCollect::HeroSkill(RoundDataPtr data) const
{
    if (!data || !data->heroInfo) return data;
    if (const GameControl* fight = GameControl::Current(); fight && fight->IsHeroDisabled(data->heroInfo)) return data;
    const Table::HeroCfg* row = GetHero(data->heroInfo->tableId);
    if (!row) return data;
    const auto it = handlers.find(row->Skill);
    return it == handlers.end() ? data : it->second(data);
}
