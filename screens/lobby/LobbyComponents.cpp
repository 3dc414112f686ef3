/*
 * Registers component types with the engine under string names. Single panels, views and stage
 * items are registered here, while the rank, seed, book, draw, guide, mail and economy groups are
 * handed to functions of their own. Each registration made directly here first asks whether the
 * name is taken.
 */
#include "screens/lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/UIEnterGamePanel.h"
#include "screens/lobby/UIMainPanel.h"
#include "screens/lobby/book/BookComponents.h"
#include "screens/lobby/draw/DrawComponents.h"
#include "screens/lobby/economy/EconomyComponents.h"
#include "screens/lobby/guide/GuideComponents.h"
#include "screens/lobby/mail/MailComponents.h"
#include "screens/lobby/main/UIMainDragView.h"
#include "screens/lobby/main/UIMainPanelButton.h"
#include "screens/lobby/main/UIPetView.h"
#include "screens/lobby/rank/RankComponents.h"
#include "screens/lobby/seeds/SeedComponents.h"
#include "screens/lobby/stages/UIMainPveView.h"
#include "screens/lobby/stages/UIProcessItem.h"
#include "screens/lobby/stages/UIStageInfoItem.h"
#include "screens/lobby/stages/UIStageInfoPanel.h"

namespace {

// The check goes by name, not by type: a name that is already registered keeps its present type,
// and T is then ignored.
template <class T>
void Register(const char* name)
{
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(name);
}

}  // namespace

void RegisterLobbyComponents()
{
    // A second run of this function finds the name taken and skips it. A new component added here
    // needs the same check, which the Register helper already contains.
    if (!engine::IsComponentRegistered("UIEnterGamePanel"))
        engine::RegisterComponent<UIEnterGamePanel>("UIEnterGamePanel");
    if (!engine::IsComponentRegistered("UIMainPanel")) engine::RegisterComponent<UIMainPanel>("UIMainPanel");
    RegisterRankComponents();
    RegisterSeedComponents();
    RegisterBookComponents();
    RegisterDrawComponents();
    RegisterGuideComponents();
    Register<UIMainPanelButton>("UIMainPanelButton");
    Register<UIMainDragView>("UIMainDragView");
    Register<UIPetView>("UIPetView");
    Register<UIMainPveView>("UIMainPveView");
    Register<UIProcessItem>("UIProcessItem");
    Register<UIStageInfoItem>("UIStageInfoItem");
    Register<UIStageInfoPanel>("UIStageInfoPanel");
    RegisterMailComponents();
    RegisterEconomyComponents();
}
