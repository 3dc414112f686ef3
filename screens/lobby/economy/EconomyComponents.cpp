/*
 * Ties the component types of these screens to the names under which the engine's registry knows
 * them. Every entry goes through one helper that checks the name first.
 */
#include "screens/lobby/economy/EconomyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/economy/MainShopItem.h"
#include "screens/lobby/economy/OneTask.h"
#include "screens/lobby/economy/SignInAward.h"
#include "screens/lobby/economy/UIMainMianGuangQuan.h"
#include "screens/lobby/economy/UIMainShopView.h"
#include "screens/lobby/economy/UISignInPanel.h"
#include "screens/lobby/economy/UITaskPanel.h"

namespace {

template <class T>
void Register(const char* name)
{
    // A name already taken keeps its first registration, so calling RegisterEconomyComponents
    // again changes nothing.
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(name);
}

}  // namespace

void RegisterEconomyComponents()
{
    Register<UIMainShopView>("UIMainShopView");
    Register<MainShopItem>("MainShopItem");
    Register<UIMainMianGuangQuan>("UIMainMianGuangQuan");
    Register<UISignInPanel>("UISignInPanel");
    Register<SignInAward>("SignInAward");
    Register<UITaskPanel>("UITaskPanel");
    Register<OneTask>("OneTask");
}
