/*
 * Fills one reward band row and owns the reward icons loaded into it. SetData starts the loads,
 * each finished icon is recorded in ltItems, and Dispose destroys the recorded ones. The owner has
 * to call Dispose before it destroys the row.
 */
#include "screens/lobby/rank/UIRankRewardPreviewItem.h"

#include <string>

#include "core/assets/AaMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/rank/LoadRow.h"
#include "ui/widgets/UICommonItem.h"
#include "ui/widgets/UIImageList.h"

void UIRankRewardPreviewItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("imageList", imageList);
    properties.Read("rankLb", rankLb);
    properties.Read("root", root);
    properties.Read("btn", btn);
}

// Meant to be called once per row: the new listener id replaces the old one, and clearing ltItems
// forgets icons without destroying them.
void UIRankRewardPreviewItem::SetData(int index, const WeeklyRankRewardInfo& band, std::function<void()> action)
{
    if (engine::Button* b = btn.Get()) clickListener = b->onClick.AddListener(this, [this] { OnClick(); });
    ltItems.clear();
    // Bands 1 to 3 use pictures 0 to 2. Band 4 covering ranks 4 to 10 hides the medal and reads
    // "4-10".
    const bool medal = index >= 1 && index <= 3;
    if (UITools::UIImageList* list = imageList.Get()) {
        list->Object().SetActive(medal);
        if (medal) list->SetData(index - 1, true);
    }
    if (engine::Text* text = rankLb.Get()) {
        text->Object().SetActive(!medal);
        text->SetText(std::to_string(band.from) + "-" + std::to_string(band.to));
    }
    engine::Handle<UIRankRewardPreviewItem> self(this);
    for (const LongIdAndLongValue& reward : band.rewards) {
        LoadRow<UICommonItem>(UICommonItem::AssetPath, root.Get(), [self, reward](UICommonItem* item) {
            // The row may be gone by the time an icon has loaded, hence the handle and the copied
            // reward.
            UIRankRewardPreviewItem* row = self.Get();
            if (!row) return;
            item->SetData(reward, false);
            row->ltItems.emplace_back(item);
        });
    }
    clickAction = std::move(action);
}

void UIRankRewardPreviewItem::OnClick()
{
    if (clickAction) clickAction();
}

void UIRankRewardPreviewItem::Dispose()
{
    for (auto it = ltItems.rbegin(); it != ltItems.rend(); ++it) {
        if (UICommonItem* item = it->Get()) engine::Destroy(&item->Object());
    }
    ltItems.clear();
    if (engine::Button* b = btn.Get()) b->onClick.RemoveListener(clickListener);
}
