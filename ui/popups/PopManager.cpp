/*
 * Holds panel ids in a queue and moves on through the close event: showing the head leaves it
 * queued, and its close removes it and shows the next. With 5 and 8 queued, closing 5 leaves 8 and
 * opens it.
 */
#include "ui/popups/PopManager.h"

#include <algorithm>

#include "core/events/EventMgr.h"
#include "core/shell/GameShell.h"
#include "ui/panels/UIManager.h"

namespace {

// Without a shell the answer is false, so nothing pops up.
bool InLobbyAfterLogin()
{
    const GameShell* shell = GameShell::Current();
    return shell && shell->PreGameState() == EGameState::Login;
}

}  // namespace

void PopManager::Init()
{
    uiQueue.clear();
    // Removing the earlier binding first keeps a repeated Init from handling each close twice.
    if (listening) EventMgr::Instance().RemoveEvent(EventEnum::OnCloseUI, EventBinding(this, &PopManager::OnCloseUI));
    EventMgr::Instance().RegistEvent(EventEnum::OnCloseUI, EventBinding(this, &PopManager::OnCloseUI));
    listening = true;
}

void PopManager::Dispose()
{
    uiQueue.clear();
    if (listening) EventMgr::Instance().RemoveEvent(EventEnum::OnCloseUI, EventBinding(this, &PopManager::OnCloseUI));
    listening = false;
}

void PopManager::AddUI(int uiID, bool open)
{
    uiQueue.push_back(uiID);
    if (open) PopupUI();
}

void PopManager::PopupUI()
{
    // A refused call leaves the queue untouched, so a later call can still show the head.
    if (!InLobbyAfterLogin() || (guideRunning && guideRunning())) return;
    if (!uiQueue.empty()) UIManager::Instance().Show(uiQueue.front(), {}, nullptr, true);
}

void PopManager::OnCloseUI(const engine::Args& args)
{
    const GameShell* shell = GameShell::Current();
    if (!shell || shell->CurGameState() != EGameState::EnterGame) return;
    const int closed = args.Get<int>(0);
    if (std::find(uiQueue.begin(), uiQueue.end(), closed) == uiQueue.end()) return;
    uiQueue.pop_front();
    PopupUI();
}
