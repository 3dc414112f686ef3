/*
 * Lays out the bought decrees in a grid and keeps at most one of them selected with a description
 * bubble. SetData rebuilds the items from ZhengLingCollect. A tapped item sends an event, which
 * ZhengLingPanelItemClick turns into a new selection or a deselection, and a tap on the mask area
 * ends in ClearZhengLingDes. Selected on an item is a toggle, so these methods must call it once
 * when a decree is chosen and once when it is released. Init subscribes to the event and Dispose
 * unsubscribes.
 */
#include "screens/run/info/UIZhengLingView.h"

#include "content/decrees/ZhengLingCollect.h"
#include "core/events/EventMgr.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/run/cards/SoldierCardDes.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/info/ZhengLingPanelItem.h"
#include "ui/widgets/ClosePanel.h"

using RunWidgets::SetActive;

void UIZhengLingView::Deserialize(const engine::Properties& p)
{
    p.Read("ZhengLingObj", ZhengLingObj);
    p.Read("Des1Obj", Des1Obj);
    p.Read("Des2Obj", Des2Obj);
    p.Read("TfRectMask", TfRectMask);
    p.Read("TfScContent", TfScContent);
    p.Read("TfEmpty", TfEmpty);
}

// Counts i from 0, left to right and then down. For i = 4 the column is 1 and the row is 1, which
// gives x = -300 + 300 = 0 and y = -30 - 300 = -330.
engine::Vector2 UIZhengLingView::ItemPosition(int i)
{
    return {FirstX + Column * static_cast<float>(i % 3), FirstY - RowHeight * static_cast<float>(i / 3)};
}

// Rounds up to whole rows: n = 3 gives 2 / 3 = 0 and a height of 300, n = 4 gives 3 / 3 = 1 and
// 600. SetData returns before this call when n is 0.
float UIZhengLingView::ContentHeight(int n)
{
    return static_cast<float>((n - 1) / 3) * RowHeight + RowHeight;
}

void UIZhengLingView::Init()
{
    // Keeps a repeated Init from subscribing twice, which would handle one tap two times and undo
    // the selection at once.
    if (!registered) {
        EventMgr::Instance().RegistEvent(
            EventEnum::ZhengLingPanelItemClick,
            EventBinding(engine::Handle<UIZhengLingView>(this), &UIZhengLingView::ZhengLingPanelItemClick));
        registered = true;
    }
    if (engine::SceneObject* mask = TfRectMask.Get())
        if (auto* catcher = mask->GetComponent<ClosePanel>())
            catcher->SetOnPointerClickHandle([self = engine::Handle<UIZhengLingView>(this)](engine::PointerEventData&) {
                if (UIZhengLingView* view = self.Get()) view->ClearZhengLingDes();
            });
}

void UIZhengLingView::SetData()
{
    // The bubble is removed on its own because it is handed over to the scroll content after it is
    // made, so it does not have to go with its item. The selection is just forgotten, as the item
    // that carried the mark is destroyed below.
    DestroyBubble();
    selectedZhengLing = {};
    for (const auto& item : items)
        if (engine::SceneObject* o = item.Get()) engine::Destroy(o);
    items.clear();
    const std::vector<int32_t>& bought = ZhengLingCollect::Instance().BuyZhengLings();
    const int n = static_cast<int>(bought.size());
    SetActive(TfRectMask, n > 0);
    SetActive(TfEmpty, n == 0);
    engine::SceneObject* content = TfScContent.Get();
    const engine::SceneObject* source = ZhengLingObj.Get();
    if (n == 0 || !content || !source) return;
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* made = engine::Instantiate(*source, content);
        made->SetActive(true);
        made->Rect().SetLocalScale({1.f, 1.f, 1.f});
        made->Rect().SetAnchoredPosition(ItemPosition(i));
        items.emplace_back(made);
        if (auto* item = made->GetComponent<ZhengLingPanelItem>())
            item->Show(engine::Args::Of(bought[static_cast<std::size_t>(i)]));
    }
    // Only the height follows the number of decrees; the width stays as laid out.
    const engine::Vector2 size = content->Rect().SizeDelta();
    content->Rect().SetSizeDelta({size.x, ContentHeight(n)});
}

void UIZhengLingView::ZhengLingPanelItemClick(const engine::Args& args)
{
    if (!args.Is<engine::Handle<ZhengLingPanelItem>>(0)) return;
    ZhengLingPanelItem* item = args.Get<engine::Handle<ZhengLingPanelItem>>(0).Get();
    if (!item) return;
    // A second tap on the selected decree releases it, provided its bubble still exists. Nothing
    // new is opened in this branch.
    if (item == selectedZhengLing.Get()) {
        if (zhengLingDes) {
            DestroyBubble();
            item->Selected();
            selectedZhengLing = {};
        }
        return;
    }
    DestroyBubble();
    // The old item is toggled off before the handle is overwritten, since the handle is the only
    // way back to it.
    if (ZhengLingPanelItem* previous = selectedZhengLing.Get()) previous->Selected();
    selectedZhengLing = engine::Handle<ZhengLingPanelItem>(item);
    item->Selected();
    // The columns lie at x -300, 0 and 300, so the limit of 10 puts the first two on the Des1Obj
    // side with offset -50 and the third on the Des2Obj side with offset 50.
    const bool leftColumns = item->Object().Rect().AnchoredPosition().x < LeftColumnsBelowX;
    const engine::SceneObject* source = (leftColumns ? Des1Obj : Des2Obj).Get();
    if (!source) return;
    // Created under the item so that the offset below counts from the decree; MoveUnderLater then
    // gets the scroll content as the new parent.
    engine::SceneObject* bubble = engine::Instantiate(*source, &item->Object());
    bubble->SetActive(true);
    bubble->Rect().SetLocalScale({0.7f, 0.7f, 1.f});
    bubble->Rect().SetAnchoredPosition({leftColumns ? -50.f : 50.f, 0.f});
    if (auto* text = bubble->GetComponent<SoldierCardDes>()) {
        text->Init(item->SlName(), item->Des());
        zhengLingDes = engine::Handle<SoldierCardDes>(text);
    }
    RunWidgets::MoveUnderLater(engine::Handle<engine::SceneObject>(bubble), TfScContent, ReparentMs,
                               engine::Handle<UIZhengLingView>(this));
}

// With no bubble open this does nothing, so a tap on the empty area cannot flip an item's mark.
void UIZhengLingView::ClearZhengLingDes()
{
    if (!zhengLingDes) return;
    DestroyBubble();
    if (ZhengLingPanelItem* item = selectedZhengLing.Get()) item->Selected();
    selectedZhengLing = {};
}

// May be called without a bubble. The handle is emptied here too, so later tests of zhengLingDes
// read as closed.
void UIZhengLingView::DestroyBubble()
{
    if (SoldierCardDes* bubble = zhengLingDes.Get()) engine::Destroy(&bubble->Object());
    zhengLingDes = {};
}

void UIZhengLingView::Dispose()
{
    if (registered)
        EventMgr::Instance().RemoveEvent(
            EventEnum::ZhengLingPanelItemClick,
            EventBinding(engine::Handle<UIZhengLingView>(this), &UIZhengLingView::ZhengLingPanelItemClick));
    registered = false;
}
