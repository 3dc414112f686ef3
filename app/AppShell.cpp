#include "app/AppShell.h"

#include <string>

#include "app/GameManager.h"
#include "engine/App.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "screens/lobby/UIEnterGamePanel.h"

namespace AppShell {

namespace {

engine::SceneObject* UiRoot()
{
    if (engine::SceneObject* canvas = engine::FindObject("Canvas")) return canvas;
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    for (int layer = 0; layer <= 8; ++layer) engine::SceneObject::Create(std::to_string(layer), canvas);
    return canvas;
}

}  // namespace

void RegisterComponents()
{
    if (!engine::IsComponentRegistered("UIEnterGamePanel")) engine::RegisterComponent<UIEnterGamePanel>("UIEnterGamePanel");
}

GameManager* BuildRootScene()
{
    RegisterComponents();
    engine::SceneObject* uiRoot = UiRoot();
    engine::SceneObject* tipsRoot = uiRoot->Find("TipsRoot");
    if (!tipsRoot) tipsRoot = engine::SceneObject::Create("TipsRoot", uiRoot);

    // Built inactive so the scene's fields are set before the wake-up runs.
    engine::SceneObject* object = engine::SceneObject::Create("GameManager");
    object->SetActive(false);
    GameManager* root = object->AddComponent<GameManager>();
    root->UIRoot = uiRoot;
    root->TipsRoot = tipsRoot;
    root->dontDestroyList = {object, uiRoot};
    object->SetActive(true);
    return root;
}

void AddStartStep()
{
    engine::AddStartStep("app shell", [](const engine::AppOptions&) { BuildRootScene(); });
}

}  // namespace AppShell
