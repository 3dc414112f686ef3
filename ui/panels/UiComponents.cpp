/*
 * Fills the engine's component registry with the UI's panels and widgets, each under the text name
 * that templates refer to. Every entry passes through one helper that leaves a name already
 * present alone, so a repeated call adds nothing.
 */
#include "ui/panels/UiComponents.h"

#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "ui/coins/CoinbarEffect.h"
#include "ui/coins/CoinbarPileEffect.h"
#include "ui/coins/UICoinbarPilePanel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/UIConfirmPanel.h"
#include "ui/lists/LoopScrollList.h"
#include "ui/widgets/ClosePanel.h"
#include "ui/widgets/DragEventSyn.h"
#include "ui/widgets/ScalerMatchSetting.h"
#include "ui/widgets/UICommonClose.h"
#include "ui/widgets/UICommonDragView.h"
#include "ui/widgets/UICommonHeroCardItem.h"
#include "ui/widgets/UICommonItem.h"
#include "ui/widgets/UICommonRewardPanel.h"
#include "ui/widgets/UIFrameAnim.h"
#include "ui/widgets/UIImageList.h"
#include "ui/widgets/UIL10nImage.h"
#include "ui/widgets/UIL10nText.h"
#include "ui/widgets/UILoadingPanel.h"

namespace {

// The compiler can't check that the name matches T, so a wrong pairing still compiles and shows up
// when a component is made by that name.
template <class T>
void Register(std::string_view name)
{
    // The first registration of a name wins: a type registered earlier under the same name stays
    // in place.
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(std::string(name));
}

}  // namespace

void RegisterUiComponents()
{
    Register<MessageTips>("MessageTips");
    Register<UIConfirmPanel>("UIConfirmPanel");
    Register<UICoinbarPilePanel>("UICoinbarPilePanel");
    Register<CoinbarPileEffect>("CoinbarPileEffect");
    Register<CoinbarEffect>("CoinbarEffect");
    Register<UICommonItem>("UICommonItem");
    Register<UICommonRewardPanel>("UICommonRewardPanel");
    Register<UICommonHeroCardItem>("UICommonHeroCardItem");
    Register<ClosePanel>("ClosePanel");
    Register<UICommonClose>("UICommonClose");
    Register<UICommonDragView>("UICommonDragView");
    Register<DragEventSyn>("DragEventSyn");
    Register<UIFrameAnim>("UIFrameAnim");
    // The key leaves out the namespace, so templates write UIImageList.
    Register<UITools::UIImageList>("UIImageList");
    Register<UIL10nText>("UIL10nText");
    Register<UIL10nImage>("UIL10nImage");
    Register<ScalerMatchSetting>("ScalerMatchSetting");
    Register<UILoadingPanel>("UILoadingPanel");
    Register<LoopScrollList>("LoopScrollList");
}
