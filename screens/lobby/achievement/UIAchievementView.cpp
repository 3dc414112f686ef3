/*
 * Builds the achievement tab from the manager's list. ShowUI(true) asks the manager for fresh
 * data, and its answer runs Show, which draws the totals and spawns one pooled row per entry;
 * ShowUI(false) runs Hide, which returns the rows and drops the event binding. Both the answer and
 * the rows can arrive late, so the shown flag is checked again at each of these steps. Between
 * Show and Hide, wear events are passed on to the rows held in lt.
 */
#include "screens/lobby/achievement/UIAchievementView.h"

#include <string>

#include "core/events/EventMgr.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/UIAchievementManager.h"
#include "screens/lobby/achievement/UIAchievementItem.h"

void UIAchievementView::Deserialize(const engine::Properties& properties)
{
    properties.Read("process", process);
    properties.Read("processLb", processLb);
    properties.Read("curCompleteCount", curCompleteCount);
    properties.Read("root", root);
}

void UIAchievementView::Init()
{
    lt.clear();
}

void UIAchievementView::ShowUI(bool show)
{
    // Set before the request goes out, because Show draws nothing while this is false.
    shown = show;
    Object().SetActive(show);
    if (!show) {
        Hide();
        return;
    }
    // The callback holds a handle rather than this, since the view may be destroyed before the
    // answer comes.
    UIAchievementManager::Instance().SetData([self = engine::Handle<UIAchievementView>(this)] {
        if (UIAchievementView* view = self.Get()) view->Show();
    });
}

void UIAchievementView::ReturnRows()
{
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    for (auto it = lt.rbegin(); it != lt.rend(); ++it) {
        UIAchievementItem* row = it->Get();
        if (!row) continue;
        // Must come before Despawn, otherwise the row would lie in the pool with its click
        // listener still attached.
        row->Dispose();
        if (pool) pool->Despawn(row);
    }
    lt.clear();
}

void UIAchievementView::Show()
{
    if (!shown) return;
    // Show can run again without a Hide in between, so rows already listed go back first and do
    // not appear twice.
    ReturnRows();
    // Registered once per showing. Replacing a binding that is still registered would lose the one
    // RemoveEvent needs.
    if (!putBinding) {
        putBinding.emplace(engine::Handle<UIAchievementView>(this), &UIAchievementView::OnAchievementPutOnOrTakeOff);
        EventMgr::Instance().RegistEvent(EventEnum::AchievementPutOnOrTakeOff, *putBinding);
    }
    const std::vector<AchievementInfo>& list = UIAchievementManager::Instance().LtAchievementInfos();
    int count = 0;
    // With statuses 0, 1, 2 and 0 the count is 2 of 4: the bar stands at 0.5 and the label reads
    // "2/4".
    for (const AchievementInfo& info : list) count += info.status > 0 ? 1 : 0;
    const int total = static_cast<int>(list.size());
    // An empty list would divide by zero, and without the cast 3 of 4 would come out as 0.
    if (engine::Image* bar = process.Get()) bar->SetFillAmount(total == 0 ? 0.f : static_cast<float>(count) / total);
    if (engine::Text* text = processLb.Get()) text->SetText(std::to_string(count) + "/" + std::to_string(total));
    if (engine::Text* text = curCompleteCount.Get()) text->SetText(std::to_string(count));
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (!pool) return;
    engine::Handle<UIAchievementView> self(this);
    for (const AchievementInfo& info : list) {
        // Copied out of the list because the spawn callback may run after the list has changed,
        // when a reference to info would no longer hold.
        const int32_t id = info.id;
        pool->Spawn<UIAchievementItem>(UIAchievementItem::AssetPath, root.Get(), [self, id](UIAchievementItem* row) {
            UIAchievementView* view = self.Get();
            // A row that arrives after the tab was left goes straight back. It needs no Dispose,
            // as SetData has not yet given it a listener.
            if (!view || !view->shown) {
                if (ObjectPoolManager* back = ObjectPoolManager::Instance()) back->Despawn(row);
                return;
            }
            row->SetData(id, false);
            view->lt.emplace_back(row);
        });
    }
}

// Also fine for a tab that was never drawn: with no rows and no binding, nothing happens.
void UIAchievementView::Hide()
{
    ReturnRows();
    if (putBinding) EventMgr::Instance().RemoveEvent(EventEnum::AchievementPutOnOrTakeOff, *putBinding);
    putBinding.reset();
}

void UIAchievementView::OnDestroy()
{
    // A view destroyed while still showing has not been through Hide, so its binding has to be
    // removed here.
    if (putBinding) EventMgr::Instance().RemoveEvent(EventEnum::AchievementPutOnOrTakeOff, *putBinding);
    putBinding.reset();
}

void UIAchievementView::OnAchievementPutOnOrTakeOff(const engine::Args& args)
{
    if (!args.Is<int32_t>(0)) return;
    const int32_t id = args.Get<int32_t>(0);
    for (const auto& handle : lt) {
        if (UIAchievementItem* row = handle.Get()) row->RefreshUI(id);
    }
}
