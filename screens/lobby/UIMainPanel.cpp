#include "screens/lobby/UIMainPanel.h"

#include "core/shell/GameShell.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"

void UIMainPanel::Init()
{
    engine::SceneObject* start = Object().Find("Start");
    engine::Button* button = start ? start->GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.AddListener(this, [this] { StartGame(); });
}

void UIMainPanel::StartGame()
{
    if (GameShell* shell = GameShell::Current()) shell->EnterGame(true, EBattleType::Normal);
}
