/*
 * Forwards the fight's display requests to the event manager and the UI. HeroCardScoreShow sends
 * hero and gains as one typed payload, and ShowMessage logs its text before showing it.
 */
#include "battle/fight/BattleEvents.h"

#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "ui/panels/UIManager.h"

namespace BattleEvents {
void RefreshCardPileBtnNum()
{
    EventMgr::Instance().PushEvent(EventEnum::RefreshCardPileBtnNum);
}

void HeroCardScoreShow(const HeroInfoPtr& hero, const RoundDataPtr& data)
{
    PushPayload<EventEnum::HeroCardScoreShow>({hero, data});
}

void ShowMessage(const std::string& text)
{
    RyxDebug::Log(text, RyxDebug::COLOR::YELLOW);
    UIManager::Instance().ShowMessage(text);
}
}  // namespace BattleEvents
