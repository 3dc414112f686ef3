#include "content/bosses/BossCollect.h"

#include "battle/fight/GameControl.h"
#include "content/heroes/HeroCollect.h"
#include "core/events/EventMgr.h"

void BossCollect::RandomHeroDisabled()
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    fight->disabledHeroList.clear();
    for (const HeroInfoPtr& hero : HeroCollect::Instance().heroCardList) {
        if (!hero) continue;
        fight->disabledHeroList.push_back(hero);
        break;
    }
    EventMgr::Instance().PushEvent(EventEnum::RefreshHeroCardArrange);
}
