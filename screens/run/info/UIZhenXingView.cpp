/*
 * Builds the hand-type rows from a pool and places a tip bubble beside the tapped one. SetData
 * requests a row per entry of DicPlayCardTypeInfo, and the spawn callbacks number the rows as they
 * arrive and keep handles to them. A row's tap comes back through ClickItem with that number,
 * which decides the bubble's side and which row is marked. The fill counter ties callbacks to
 * their request, so SetData and Dispose both raise it.
 */
#include "screens/run/info/UIZhenXingView.h"

#include "battle/run/BattleManager.h"
#include "core/helpers/EngineUtils.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/info/UIZhenXingItem.h"

using RunWidgets::SetActive;

namespace {

const std::string RowPath = "UIBattlePanel/UIZhenXingItem";

}  // namespace

void UIZhenXingView::Deserialize(const engine::Properties& p)
{
    p.Read("root", root);
    p.Read("leftTipsObj", leftTipsObj);
    p.Read("rightTipsObj", rightTipsObj);
    p.Read("leftTipsTxt", leftTipsTxt);
    p.Read("rightTipsTxt", rightTipsTxt);
}

void UIZhenXingView::Init()
{
    preIdx = -1;
    ltItems.clear();
}

void UIZhenXingView::SetData()
{
    ReturnRows();
    const int thisFill = ++fill;
    arrived = 0;
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (!pool || !root) return;
    engine::Handle<UIZhenXingView> self(this);
    for (const auto& [type, info] : BattleManager::Instance().DicPlayCardTypeInfo) {
        // The callback captures its own copies of type and info and a handle to the view, since it
        // may run after this loop or after the view is gone.
        pool->Spawn<UIZhenXingItem>(
            RowPath, root.Get(), [self, thisFill, type = type, info = info](UIZhenXingItem* row) {
                UIZhenXingView* view = self.Get();
                ObjectPoolManager* rows = ObjectPoolManager::Instance();
                if (!view || view->fill != thisFill) {
                    if (rows) rows->Despawn(row);
                    return;
                }
                // The index is the arrival number among accepted rows, and moving the row to the
                // end keeps the display in that same order. Outdated rows have left above, so they
                // use up no number.
                const int idx = view->arrived++;
                row->Object().SetAsLastSibling();
                if (!row->SetData(idx, type, info, [self](int i, const std::string& des, engine::SceneObject& target) {
                        if (UIZhenXingView* v = self.Get()) v->ClickItem(i, des, target);
                    })) {
                    // Gives the number back so that the indices stay without gaps: if the row with
                    // index 1 fails, the next arrival becomes 1 and the left and right sides still
                    // alternate.
                    row->Dispose();
                    --view->arrived;
                    if (rows) rows->Despawn(row);
                    return;
                }
                view->ltItems.emplace_back(row);
            });
    }
}

void UIZhenXingView::ClickItem(int idx, const std::string& des, engine::SceneObject& target)
{
    if (idx == preIdx) {
        HideTips(-1);
        return;
    }
    preIdx = idx;
    // The row's place is converted to this view's coordinates because the bubble is not positioned
    // from the row. A row at y 100 puts the bubble at 31.5.
    const float y = EngineUtils::Screen2UIPos(Object(), engine::WorldPosition(target)).y;
    const bool left = idx % 2 == 1;
    SetActive(leftTipsObj, left);
    SetActive(rightTipsObj, !left);
    RunWidgets::SetText(left ? leftTipsTxt : rightTipsTxt, des);
    if (engine::SceneObject* tip = (left ? leftTipsObj : rightTipsObj).Get())
        tip->Rect().SetAnchoredPosition({TipX, y - TipBelowRow});
    for (const auto& item : ltItems)
        if (UIZhenXingItem* row = item.Get()) row->Refresh(idx);
}

// The argument becomes the remembered row: -1 forgets it, so the next tap on any row opens a
// bubble, while passing preIdx leaves it as it was.
void UIZhenXingView::HideTips(int idx)
{
    preIdx = idx;
    SetActive(leftTipsObj, false);
    SetActive(rightTipsObj, false);
}

void UIZhenXingView::OnEndDrag()
{
    HideTips(preIdx);
}

// Dispose comes before Despawn so that no row lies in the pool with this view's callback. Handles
// whose row no longer exists are skipped, and the list ends up empty either way.
void UIZhenXingView::ReturnRows()
{
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    for (auto it = ltItems.rbegin(); it != ltItems.rend(); ++it) {
        UIZhenXingItem* row = it->Get();
        if (!row) continue;
        row->Dispose();
        if (pool) pool->Despawn(row);
    }
    ltItems.clear();
}

void UIZhenXingView::Dispose()
{
    ++fill;  // rows still on their way go back to the pool
    ReturnRows();
}
