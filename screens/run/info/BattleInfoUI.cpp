/*
 * Switches a popup between three tab views and fills each view the first time its tab is opened.
 * Init binds the buttons and initialises the views, and Dispose undoes both. Every tab goes
 * through Select, which sets icons and visibility, before its view gets data. One flag per tab
 * remembers the fill, and Hide clears the flags so that the next Show reads fresh data.
 */
#include "screens/run/info/BattleInfoUI.h"

#include "core/events/EventMgr.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/info/UILevelView.h"
#include "screens/run/info/UIZhenXingView.h"
#include "screens/run/info/UIZhengLingView.h"
#include "ui/widgets/ClosePanel.h"
#include "ui/widgets/UICommonDragView.h"

namespace {

constexpr int32_t CloseGuideGroup = 6;

// A template, so one helper serves the three view classes; an empty handle is skipped.
template <class View>
void ShowView(const engine::Handle<View>& view, bool on)
{
    if (View* v = view.Get()) v->Object().SetActive(on);
}

}  // namespace

void BattleInfoUI::Deserialize(const engine::Properties& p)
{
    p.Read("btnClose", btnClose);
    p.Read("SpSelected", SpSelected);
    p.Read("SpNoSelected", SpNoSelected);
    p.Read("TfZhenXing", TfZhenXing);
    p.Read("TfLevelInfo", TfLevelInfo);
    p.Read("TfZhengLing", TfZhengLing);
    p.Read("btnZhenXing", btnZhenXing);
    p.Read("imgZhenXing", imgZhenXing);
    p.Read("btnLevel", btnLevel);
    p.Read("imgLevel", imgLevel);
    p.Read("btnZhengLing", btnZhengLing);
    p.Read("imgZhengLing", imgZhengLing);
    p.Read("dragView", dragView);
}

void BattleInfoUI::Init()
{
    buttons.Bind(this, btnClose, [this] { Close(); });
    if (engine::SceneObject* catcher = Object().Find("ClosePanel"))
        if (auto* close = catcher->GetComponent<ClosePanel>())
            close->SetOnPointerClickHandle([self = engine::Handle<BattleInfoUI>(this)](engine::PointerEventData&) {
                if (BattleInfoUI* panel = self.Get()) panel->Close();
            });
    buttons.Bind(this, btnZhenXing, [this] { ShowZhenXing(); });
    buttons.Bind(this, btnLevel, [this] { ShowLevel(); });
    buttons.Bind(this, btnZhengLing, [this] { ShowZhengLing(); });
    if (UICommonDragView* drag = dragView.Get())
        dragListener = drag->OnEndDragAction.AddListener(this, [this] { OnEndDrag(); });
    if (UIZhenXingView* v = TfZhenXing.Get()) v->Init();
    if (UILevelView* v = TfLevelInfo.Get()) v->Init();
    if (UIZhengLingView* v = TfZhengLing.Get()) v->Init();
}

void BattleInfoUI::Show(const engine::Args&)
{
    ShowZhenXing();
}

// Sets all three icons and views on each call, so exactly one tab is selected whatever was shown
// before.
void BattleInfoUI::Select(Tab tab)
{
    RunWidgets::SetSprite(imgZhenXing, tab == Tab::ZhenXing ? SpSelected : SpNoSelected);
    RunWidgets::SetSprite(imgLevel, tab == Tab::Level ? SpSelected : SpNoSelected);
    RunWidgets::SetSprite(imgZhengLing, tab == Tab::ZhengLing ? SpSelected : SpNoSelected);
    ShowView(TfZhenXing, tab == Tab::ZhenXing);
    ShowView(TfLevelInfo, tab == Tab::Level);
    ShowView(TfZhengLing, tab == Tab::ZhengLing);
}

void BattleInfoUI::ShowZhenXing()
{
    Select(Tab::ZhenXing);
    UIZhenXingView* view = TfZhenXing.Get();
    if (!view) return;
    // Coming back to the tab during the same showing skips the fill. If the view is missing, the
    // flag stays false.
    if (!zhenXingInit) view->SetData();
    zhenXingInit = true;
    // Outside the check on purpose of the flag: the tips are hidden at each visit to the tab, not
    // just at the one that fills it.
    view->HideTips(-1);
}

void BattleInfoUI::ShowLevel()
{
    Select(Tab::Level);
    UILevelView* view = TfLevelInfo.Get();
    if (!view) return;
    if (!levelInit) view->SetData();
    levelInit = true;
}

void BattleInfoUI::ShowZhengLing()
{
    Select(Tab::ZhengLing);
    UIZhengLingView* view = TfZhengLing.Get();
    if (!view) return;
    if (!zhengLingInit) view->SetData();
    zhengLingInit = true;
}

// Only the flags go; listeners and views stay until Dispose, so the popup can be shown again
// without another Init.
void BattleInfoUI::Hide()
{
    zhenXingInit = false;
    levelInit = false;
    zhengLingInit = false;
}

void BattleInfoUI::Dispose()
{
    if (UIZhenXingView* v = TfZhenXing.Get()) v->Dispose();
    if (UILevelView* v = TfLevelInfo.Get()) v->Dispose();
    if (UIZhengLingView* v = TfZhengLing.Get()) v->Dispose();
    buttons.UnbindAll();
    // 0 means that no listener was added, as when dragView was empty in Init. Setting it back to 0
    // makes a second Dispose skip the removal.
    if (UICommonDragView* drag = dragView.Get(); drag && dragListener != 0)
        drag->OnEndDragAction.RemoveListener(dragListener);
    dragListener = 0;
}

void BattleInfoUI::OnEndDrag()
{
    if (UIZhenXingView* v = TfZhenXing.Get()) v->OnEndDrag();
}

void BattleInfoUI::Close()
{
    // Pushed before CloseUI, so the request for the group goes out while the popup is still open.
    EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(CloseGuideGroup));
    CloseUI(true);
}
