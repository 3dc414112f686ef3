/*
 * Turns a request for the run screen into either a reset event or an opening of the battle panel,
 * with the clean-up of other panels left to the opening's callback.
 */
#include "ui/panels/RunScreenOpener.h"

#include "core/events/EventMgr.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void RunScreenOpener::Awake()
{
    RunScreenShell::Install(*this);
}

void RunScreenOpener::ShowRunScreen(std::function<void()> shown)
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIBattlePanel)) {
        EventMgr::Instance().PushEvent(EventEnum::ResetGame);
        if (shown) shown();
        return;
    }
    ui.Show(
        UIID::UIBattlePanel, {},
        [shown](UIBase*) {
            // Runs only once the battle panel is visible, so the panels below stay up while it
            // loads. If the load fails, neither shown nor the closings happen.
            if (shown) shown();
            UIManager& panels = UIManager::Instance();
            panels.Close(UIID::UIMainPanel);
            panels.Close(UIID::UICampPanel);
            if (panels.IsOpening(UIID::UIGameDefeatedUI)) panels.Close(UIID::UIGameDefeatedUI);
            if (panels.IsOpening(UIID::UILastLevelWin)) panels.Close(UIID::UILastLevelWin);
        },
        false);
}
