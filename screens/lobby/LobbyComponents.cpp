#include "screens/lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/UIAchievementView.h"
#include "screens/lobby/UIEnterGamePanel.h"
#include "screens/lobby/UIMainPanel.h"
#include "screens/lobby/UIMainSeedView.h"
#include "screens/lobby/economy/EconomyComponents.h"
#include "screens/lobby/mail/MailComponents.h"
#include "screens/lobby/main/UIMainDragView.h"
#include "screens/lobby/main/UIMainPanelButton.h"
#include "screens/lobby/main/UIPetView.h"
#include "screens/lobby/stages/UIMainPveView.h"
#include "screens/lobby/stages/UIProcessItem.h"
#include "screens/lobby/stages/UIStageInfoItem.h"
#include "screens/lobby/stages/UIStageInfoPanel.h"

namespace {

template <class T>
void Register(const char* name)
{
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(name);
}

}  // namespace

void RegisterLobbyComponents()
{
    if (!engine::IsComponentRegistered("UIEnterGamePanel"))
        engine::RegisterComponent<UIEnterGamePanel>("UIEnterGamePanel");
    if (!engine::IsComponentRegistered("UIMainPanel")) engine::RegisterComponent<UIMainPanel>("UIMainPanel");
    Register<UIMainPanelButton>("UIMainPanelButton");
    Register<UIMainDragView>("UIMainDragView");
    Register<UIPetView>("UIPetView");
    Register<UIMainSeedView>("UIMainSeedView");
    Register<UIAchievementView>("UIAchievementView");
    Register<UIMainPveView>("UIMainPveView");
    Register<UIProcessItem>("UIProcessItem");
    Register<UIStageInfoItem>("UIStageInfoItem");
    Register<UIStageInfoPanel>("UIStageInfoPanel");
    RegisterMailComponents();
    RegisterEconomyComponents();
}
