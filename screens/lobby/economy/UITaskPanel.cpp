/*
 * Lists the daily tasks in the container, one row per id from ShownOrder. Show reuses the rows
 * already there, makes new ones from the template when they run out and hides the surplus, so rows
 * are kept between openings.
 */
#include "screens/lobby/economy/UITaskPanel.h"

#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "screens/lobby/economy/OneTask.h"

void UITaskPanel::Deserialize(const engine::Properties& p)
{
    p.Read("bgBtn", bgBtn);
    p.Read("oneTaskS", oneTaskS);
    p.Read("oneTaskAssets", oneTaskAssets);
}

void UITaskPanel::Init()
{
    if (engine::Button* b = bgBtn.Get()) bgListener = b->onClick.AddListener(this, [this] { CloseUI(true); });
}

void UITaskPanel::Dispose()
{
    if (engine::Button* b = bgBtn.Get()) b->onClick.RemoveListener(bgListener);
}

// Goes through the tasks once per status: 1 is claimable, 0 in progress, 2 claimed. A task with
// another status gets no row.
std::vector<int> UITaskPanel::ShownOrder()
{
    std::vector<int> order;
    const auto& tasks = GameConfiguredMgr::Instance().dayTaskDic;
    for (int status : {1, 0, 2}) {
        for (const auto& [id, task] : tasks)
            if (task.status == status) order.push_back(id);
    }
    return order;
}

void UITaskPanel::Show(const engine::Args&)
{
    engine::SceneObject* container = oneTaskS.Get();
    if (!container) return;
    const std::vector<int> order = ShownOrder();
    for (size_t n = 0; n < order.size(); ++n) {
        // The n-th child serves the n-th task, whichever task it showed before.
        engine::SceneObject* rowObject =
            static_cast<int>(n) < container->ChildCount() ? container->GetChild(static_cast<int>(n)) : nullptr;
        if (!rowObject && oneTaskAssets) {
            // The callback writes to a local by reference and rowObject is read straight after, so
            // it has to run before this call returns.
            EngineUtils::InstantiateGameObject(*oneTaskAssets.Get(), container,
                                               [&rowObject](engine::SceneObject& made) { rowObject = &made; });
        }
        if (!rowObject) continue;
        if (OneTask* row = rowObject->GetComponent<OneTask>()) row->RefreshOneTask(order[n]);
    }
    // With 5 tasks and 8 children, children 5 to 7 are hidden.
    for (int i = static_cast<int>(order.size()); i < container->ChildCount(); ++i)
        container->GetChild(i)->SetActive(false);
}
