#include "content/bosses/BossCollect.h"

#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "core/events/EventMgr.h"
#include "core/shell/StandInCalls.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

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

void BossCollect::InitBossLevel()
{
    StandInCalls::Record("BossCollect.InitBossLevel");
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIBattlePanel)) {
        EventMgr::Instance().PushEvent(EventEnum::ResetGame);
        BattleManager::Instance().LoadNewbieConfig();
        return;
    }
    ui.Show(UIID::UIBattlePanel, {}, [](UIBase*) { BattleManager::Instance().LoadNewbieConfig(); });
}
