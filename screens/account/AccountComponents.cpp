/*
 * Ties the account screens' component names to their C++ types in the engine's component registry.
 * RegisterAccountComponents passes each pair through the local Register helper, which leaves a
 * name alone once it is taken.
 */
#include "screens/account/AccountComponents.h"

#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "screens/account/LinkBtn.h"
#include "screens/account/UIChangeHeadPanel.h"
#include "screens/account/UIChangeNamePanel.h"
#include "screens/account/UIFirstGamePanel.h"
#include "screens/account/UIHeadItem.h"
#include "screens/account/UILoginAccountView.h"
#include "screens/account/UILoginOptionView.h"
#include "screens/account/UILoginPanel.h"
#include "screens/account/UIMainOptionPanel.h"
#include "screens/account/UINoticePanel.h"
#include "screens/account/UIPlayerInfoPanel.h"
#include "screens/account/UIProloguePanel.h"
#include "screens/account/UIRedeemCode.h"
#include "screens/account/UIRegisterPanel.h"

namespace {

// T cannot be deduced from the argument, so each call has to name the type explicitly.
template <class T>
void Register(std::string_view name)
{
    // The test looks at the name only, not at T, so whichever type registered first under a name
    // keeps it.
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(std::string(name));
}

}  // namespace

void RegisterAccountComponents()
{
    // Each string equals its class name; a new account component needs its include above and a
    // line here.
    Register<LinkBtn>("LinkBtn");
    Register<UIChangeHeadPanel>("UIChangeHeadPanel");
    Register<UIChangeNamePanel>("UIChangeNamePanel");
    Register<UIFirstGamePanel>("UIFirstGamePanel");
    Register<UIHeadItem>("UIHeadItem");
    Register<UILoginAccountView>("UILoginAccountView");
    Register<UILoginOptionView>("UILoginOptionView");
    Register<UILoginPanel>("UILoginPanel");
    Register<UIMainOptionPanel>("UIMainOptionPanel");
    Register<UINoticePanel>("UINoticePanel");
    Register<UIPlayerInfoPanel>("UIPlayerInfoPanel");
    Register<UIProloguePanel>("UIProloguePanel");
    Register<UIRedeemCode>("UIRedeemCode");
    Register<UIRegisterPanel>("UIRegisterPanel");
}
