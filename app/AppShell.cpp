/*
 * Builds the root scene when the engine runs its start step. BuildRootScene registers the
 * component types and wires the seed source before it creates an object, then makes the UI root,
 * the tips root and the GameManager object, whose fields it fills while that object is still
 * inactive. Activating it sets the rest of the app going.
 */
#include "app/AppShell.h"

#include "app/GameManager.h"
#include "battle/run/SeedCollect.h"
#include "core/helpers/WeightUtils.h"
#include "core/log/LogSaver.h"
#include "engine/App.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "screens/account/AccountComponents.h"
#include "screens/lobby/LobbyComponents.h"
#include "screens/run/RunComponents.h"
#include "ui/panels/UiComponents.h"
#if KINGDOMS_TEST_BUILD
#include "screens/run/debug/UITestPanel.h"
#endif

namespace AppShell {

void RegisterComponents()
{
    RegisterUiComponents();
    RegisterLobbyComponents();
    RegisterAccountComponents();
    RegisterRunComponents();
}

void WireServices()
{
    // The seed is looked up at each draw, not captured here, so a draw follows whatever run
    // SeedCollect holds at that moment.
    WeightUtils::SetSeedSource([](int32_t round, int32_t site, int32_t refresh) {
        return SeedCollect::Instance().getRandomSeed(round, site, refresh);
    });
}

GameManager* BuildRootScene()
{
    RegisterComponents();
    WireServices();
    engine::SceneObject* uiRoot = engine::CreateUiRoot();
    engine::SceneObject* tipsRoot = uiRoot->Find("TipsRoot");
    // A UI root that already has the child keeps it; a second one is not made.
    if (!tipsRoot) tipsRoot = engine::SceneObject::Create("TipsRoot", uiRoot);

    // Built inactive so the scene's fields are set before the wake-up runs.
    engine::SceneObject* object = engine::SceneObject::Create("GameManager");
    object->SetActive(false);
    object->AddComponent<LogSaver>();  // first, so it also keeps the wake-up's lines
    GameManager* root = object->AddComponent<GameManager>();
    root->UIRoot = uiRoot;
    root->TipsRoot = tipsRoot;
    root->dontDestroyList = {object, uiRoot};
#if KINGDOMS_TEST_BUILD
    root->bTest = true;
    UITestPanel::PlaceInScene(*uiRoot);
#endif
    object->SetActive(true);
    return root;
}

void AddStartStep()
{
    engine::AddStartStep("app shell", [](const engine::AppOptions&) { BuildRootScene(); });
}

}  // namespace AppShell
