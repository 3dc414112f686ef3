/*
 * Fills the engine's component registry with the widget and panel types of a run, each under a
 * string equal to its class name. Two routes are used: the first seven types go straight to
 * engine::RegisterComponent and take over a name that is already in use, while the rest pass
 * through a local helper that leaves an existing entry alone. The registry is the state both
 * routes share, so the result for the second group depends on what was registered before the call.
 */
#include "screens/run/RunComponents.h"

#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "screens/run/battle/UIBattlePanel.h"
#include "screens/run/camp/UICampPanel.h"
#include "screens/run/camp/UINewbiePanel.h"
#include "screens/run/camp/UINewbieSelectHeroListItem.h"
#include "screens/run/camp/UIPointItem.h"
#include "screens/run/cards/DownTriggerImage.h"
#include "screens/run/cards/HeroCardUI.h"
#include "screens/run/cards/PileCard.h"
#include "screens/run/cards/RecommendPanel.h"
#include "screens/run/cards/SoldierCardDes.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/cards/illHeroCard.h"
#include "screens/run/collocation/UICollocationHeroItem.h"
#include "screens/run/collocation/UICollocationHeroPanel.h"
#include "screens/run/collocation/UICollocationItem.h"
#include "screens/run/deck/CardPileInfoUI.h"
#include "screens/run/deck/UIAddSoldierCard.h"
#include "screens/run/fight/BeginBattleUI.h"
#include "screens/run/guide/GuideClickMask.h"
#include "screens/run/guide/UIDiaglogPanel.h"
#include "screens/run/guide/UIGuidePanel.h"
#include "screens/run/info/BattleInfoUI.h"
#include "screens/run/info/UILevelView.h"
#include "screens/run/info/UIZhenXingItem.h"
#include "screens/run/info/UIZhenXingView.h"
#include "screens/run/info/UIZhengLingView.h"
#include "screens/run/info/ZhengLingPanelItem.h"
#include "screens/run/levelselect/LevelInfoUI.h"
#include "screens/run/levelselect/LevelSelectPlane.h"
#include "screens/run/levelselect/UIGongPin.h"
#include "screens/run/options/UIOptions.h"
#include "screens/run/pack/PackagePlane.h"
#include "screens/run/popups/SoldierInfoShow.h"
#include "screens/run/popups/UIBagItem.h"
#include "screens/run/popups/UIBossEnterPanel.h"
#include "screens/run/popups/UICItyInfoPanel.h"
#include "screens/run/popups/UICityItem.h"
#include "screens/run/popups/UIConfirmBuyHeroPanel.h"
#include "screens/run/popups/UIConfirmBuyItemPanel.h"
#include "screens/run/popups/UIGoodsInfo.h"
#include "screens/run/popups/UIItemTipsPanel.h"
#include "screens/run/result/UIGameDefeatedUI.h"
#include "screens/run/result/UILastLevelWin.h"
#include "screens/run/result/UIPerfectHitCity.h"
#include "screens/run/result/UISmallLevelWin.h"
#include "screens/run/shop/ShopPlane.h"
#include "screens/run/shop/UIGoodsItem.h"
#if KINGDOMS_TEST_BUILD
#include "screens/run/debug/UITestPanel.h"
#endif

namespace {

// Adds T under the name unless the name is taken. The check looks at the name alone, so an entry
// that another type made earlier stays in force and T is then not registered.
template <class T>
void Register(std::string_view name)
{
    // The view is turned into a std::string explicitly, because string_view has no implicit
    // conversion to it.
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(std::string(name));
}

}  // namespace

// The order of the calls inside does not matter as long as the names differ. A new component type
// needs its header included above and one line here; choose the direct call if it must win over an
// earlier entry, the helper if it must not.
void RegisterRunComponents()
{
    // Replaces the placeholder panel a run without screens registers under the same name.
    engine::RegisterComponent<UIBattlePanel>("UIBattlePanel");
    // These six, like the battle panel above, are registered without asking whether the name
    // exists. Moving them to the helper would keep whatever was registered under their names
    // earlier.
    engine::RegisterComponent<UISmallLevelWin>("UISmallLevelWin");
    engine::RegisterComponent<UILastLevelWin>("UILastLevelWin");
    engine::RegisterComponent<UIGameDefeatedUI>("UIGameDefeatedUI");
    engine::RegisterComponent<UIPerfectHitCity>("UIPerfectHitCity");
    engine::RegisterComponent<UICampPanel>("UICampPanel");
    engine::RegisterComponent<UINewbiePanel>("UINewbiePanel");
    // From here on the first registration of a name wins, so a second run through this list
    // changes nothing for these types.
    Register<UIPointItem>("UIPointItem");
    Register<UINewbieSelectHeroListItem>("UINewbieSelectHeroListItem");
    Register<SoldierCardUI>("SoldierCardUI");
    Register<HeroCardUI>("HeroCardUI");
    Register<SoldierCardDes>("SoldierCardDes");
    Register<DownTriggerImage>("DownTriggerImage");
    Register<RecommendPanel>("RecommendPanel");
    Register<PileCard>("PileCard");
    Register<LevelSelectPlane>("LevelSelectPlane");
    Register<LevelInfoUI>("LevelInfoUI");
    Register<UIGongPin>("UIGongPin");
    Register<UIBagItem>("UIBagItem");
    Register<UIBossEnterPanel>("UIBossEnterPanel");
    // The string repeats the class name's unusual capitals. Lookup goes by this text, so
    // correcting the spelling on one side alone would break the match.
    Register<UICItyInfoPanel>("UICItyInfoPanel");
    Register<UICityItem>("UICityItem");
    Register<BeginBattleUI>("BeginBattleUI");
    Register<ShopPlane>("ShopPlane");
    Register<UIGoodsItem>("UIGoodsItem");
    Register<UIConfirmBuyHeroPanel>("UIConfirmBuyHeroPanel");
    Register<UIConfirmBuyItemPanel>("UIConfirmBuyItemPanel");
    Register<UIItemTipsPanel>("UIItemTipsPanel");
    Register<UIGoodsInfo>("UIGoodsInfo");
    Register<PackagePlane>("PackagePlane");
    Register<illHeroCard>("illHeroCard");
    Register<UICollocationItem>("UICollocationItem");
    Register<UICollocationHeroItem>("UICollocationHeroItem");
    Register<UICollocationHeroPanel>("UICollocationHeroPanel");
    Register<SoldierInfoShow>("SoldierInfoShow");
    Register<UIGuidePanel>("UIGuidePanel");
    Register<GuideClickMask>("GuideClickMask");
    Register<UIDiaglogPanel>("UIDiaglogPanel");
    Register<BattleInfoUI>("BattleInfoUI");
    Register<UIZhenXingView>("UIZhenXingView");
    Register<UIZhenXingItem>("UIZhenXingItem");
    Register<UILevelView>("UILevelView");
    Register<UIZhengLingView>("UIZhengLingView");
    Register<ZhengLingPanelItem>("ZhengLingPanelItem");
    Register<CardPileInfoUI>("CardPileInfoUI");
    Register<UIOptions>("UIOptions");
    Register<UIAddSoldierCard>("UIAddSoldierCard");
#if KINGDOMS_TEST_BUILD
    // Compiled in only when KINGDOMS_TEST_BUILD is defined to a non-zero value; the preprocessor
    // reads an undefined macro as 0. The header's include sits under the same condition, and the
    // two must stay together.
    Register<UITestPanel>("UITestPanel");
#endif
}
