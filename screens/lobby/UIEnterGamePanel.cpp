#include "screens/lobby/UIEnterGamePanel.h"

#include "core/assets/AssetCatalogInit.h"
#include "core/events/EventMgr.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

void UIEnterGamePanel::Awake()
{
    loginGameFinish.emplace(engine::Handle<UIEnterGamePanel>(this), &UIEnterGamePanel::OnLoginGameFinish);
    EventMgr::Instance().RegistEvent(EventEnum::LoginGameFinish, *loginGameFinish);
    if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::UpdateBundle);
    status = "正在加载资源...";
    engine::Handle<UIEnterGamePanel> self(this);
    AssetCatalogInit::Init([self] {
        UIEnterGamePanel* panel = self.Get();
        if (!panel) return;
        panel->status = "加载完成";
        panel->progress = 100;
        if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::InitGame);
    });
}

void UIEnterGamePanel::OnDestroy()
{
    if (loginGameFinish) EventMgr::Instance().RemoveEvent(EventEnum::LoginGameFinish, *loginGameFinish);
    loginGameFinish.reset();
}

void UIEnterGamePanel::OnLoginGameFinish(const engine::Args&)
{
    if (loginGameFinish) EventMgr::Instance().RemoveEvent(EventEnum::LoginGameFinish, *loginGameFinish);
    loginGameFinish.reset();
    engine::Destroy(&Object());
}
