/*
 * Walks a copy of the line-up and, for each hero whose row has the moment's bit, builds a context,
 * runs the hero's skill through HeroCollect and shows the result when it took effect.
 */
#include "content/families/RosterHooks.h"

#include <vector>

#include "battle/fight/BattleEvents.h"
#include "content/heroes/HeroCollect.h"
#include "core/events/EventMgr.h"

namespace RosterHooks {

void Run(MagicEventEnum moment, const std::function<void(RoundData&)>& fill)
{
    HeroCollect& heroes = HeroCollect::Instance();
    // The copy keeps the loop valid, and its heroes alive, while a skill adds or removes heroes.
    const std::vector<HeroInfoPtr> lineUp = heroes.HeroCardList();
    for (const HeroInfoPtr& hero : lineUp) {
        const Table::HeroCfg* row = hero ? heroes.GetHero(hero->tableId) : nullptr;
        if (!row || (static_cast<int32_t>(row->EventType) & static_cast<int32_t>(moment)) == 0) continue;
        auto data = std::make_shared<RoundData>();
        data->heroInfo = hero;
        data->EvenType = moment;
        // Runs after the hero and moment are set, so fill can read both.
        if (fill) fill(*data);
        RoundDataPtr result = heroes.HeroSkill(data);
        if (result && result->IsTakeEffect) BattleEvents::HeroCardScoreShow(hero, result);
    }
}

}  // namespace RosterHooks
