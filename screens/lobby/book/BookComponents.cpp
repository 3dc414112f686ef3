/*
 * Makes the picture book's components known to the engine's component registry, each under its
 * class name. RegisterBookComponents passes every type through the local Register helper, which
 * leaves names that are already present alone. A further component needs its header included above
 * and its own line in the list.
 */
#include "screens/lobby/book/BookComponents.h"

#include <string>
#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/book/IllHeroInfo.h"
#include "screens/lobby/book/IllustrationsPanel.h"
#include "screens/lobby/book/UIBookButton.h"
#include "screens/lobby/book/UIBookHeroItem.h"
#include "screens/lobby/book/UIBookHeroPanel.h"
#include "screens/lobby/book/UIBookHeroTipsPanel.h"
#include "screens/lobby/book/UIBookHeroView.h"
#include "screens/lobby/book/UIBookItem.h"
#include "screens/lobby/book/UIBookItemPanel.h"
#include "screens/lobby/book/UIBookItemTipsPanel.h"
#include "screens/lobby/book/UIBookItemView.h"
#include "screens/lobby/book/UIBookPanel.h"
#include "screens/lobby/book/UIBookWeaponPanel.h"
#include "screens/lobby/book/UIBookWeaponView.h"
#include "screens/lobby/book/UIBookZhengLingGroupItem.h"
#include "screens/lobby/book/UIBookZhengLingView.h"

namespace {

// The type and the name are given separately and the compiler does not compare them, so a misspelt
// name builds without complaint. T must be a complete type, which is why the component headers are
// included and not just forward declared.
template <class T>
void Register(std::string_view name)
{
    // The first registration of a name stays: if another type already holds it, this one is
    // skipped silently. The string is built explicitly because a string_view does not convert to
    // one by itself.
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(std::string(name));
}

}  // namespace

void RegisterBookComponents()
{
    Register<UIBookPanel>("UIBookPanel");
    Register<UIBookButton>("UIBookButton");
    Register<UIBookItem>("UIBookItem");
    Register<UIBookBossItem>("UIBookBossItem");
    Register<UIBookStrengthItem>("UIBookStrengthItem");
    Register<UIBookWeaponItem>("UIBookWeaponItem");
    Register<UIBookItemView>("UIBookItemView");
    Register<UIBookItemPanel>("UIBookItemPanel");
    Register<UIBookItemTipsPanel>("UIBookItemTipsPanel");
    Register<UIBookZhengLingView>("UIBookZhengLingView");
    Register<UIBookZhengLingGroupItem>("UIBookZhengLingGroupItem");
    Register<UIBookWeaponView>("UIBookWeaponView");
    Register<UIBookWeaponPanel>("UIBookWeaponPanel");
    Register<UIBookHeroView>("UIBookHeroView");
    Register<UIBookHeroItem>("UIBookHeroItem");
    Register<UIBookHeroTipsPanel>("UIBookHeroTipsPanel");
    Register<UIBookHeroPanel>("UIBookHeroPanel");
    Register<IllustrationsPanel>("IllustrationsPanel");
    Register<IllHeroInfo>("IllHeroInfo");
}
