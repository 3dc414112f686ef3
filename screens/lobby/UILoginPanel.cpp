/*
 * Reports the login as finished whenever the panel is shown.
 */
#include "screens/lobby/UILoginPanel.h"

#include "core/events/EventMgr.h"

void UILoginPanel::Show(const engine::Args&)
{
    EventMgr::Instance().PushEvent(EventEnum::LoginGameFinish);
}
