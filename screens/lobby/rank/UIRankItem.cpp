/*
 * Draws one ranking entry into a reusable row and opens the player detail when the row is tapped.
 * The three-argument SetData fills the row and keeps a copy of the entry for OnClickItem; without
 * an entry it hands over to the one-argument form, which blanks the slot. Rows are refilled with
 * different entries, so a fill has to set again whatever an earlier one may have hidden or shown.
 * The tap listener and the kept entry end when the row is disabled, so a row enabled again needs a
 * new SetData.
 */
#include "screens/lobby/rank/UIRankItem.h"

#include <algorithm>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/helpers/GameUtils.h"
#include "engine/BigInteger.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/NetManager.h"
#include "screens/lobby/achievement/UIAchievementItem.h"
#include "screens/lobby/common/AvatarImage.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIImageList.h"

void UIRankItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("rankIdxLb", rankIdxLb);
    properties.Read("score", score);
    properties.Read("userName", userName);
    properties.Read("headFrame", headFrame);
    properties.Read("head", head);
    properties.Read("stageProcess", stageProcess);
    properties.Read("btn", btn);
    properties.Read("bgImage", bgImage);
    properties.Read("iconImg", iconImg);
    properties.Read("acheivementRoot", acheivementRoot);
    properties.Read("lineObj", lineObj);
    properties.Read("ltAchievementItems", ltAchievementItems);
}

void UIRankItem::OnEnable()
{
    if (engine::Button* button = btn.Get())
        clickListener = button->onClick.AddListener(this, [this] { OnClickItem(); });
}

void UIRankItem::OnDisable()
{
    // The entry goes with the listener, so a row enabled again can't open the detail of the player
    // it showed before.
    s2CRankItem.reset();
    if (engine::Button* button = btn.Get(); button && clickListener) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

// Ignores its argument and always draws the empty slot. The background keeps its last picture; the
// medal, avatar and achievements are hidden until a later fill shows them.
void UIRankItem::SetData(const std::optional<S2CRankItem>& item)
{
    (void)item;
    s2CRankItem.reset();
    if (engine::Text* t = score.Get()) t->SetText("");
    if (engine::Text* t = userName.Get()) t->SetText("暂未用户上榜");
    if (engine::Text* t = rankIdxLb.Get()) t->Object().SetActive(false);
    if (engine::Image* image = head.Get()) image->Object().SetActive(false);
    if (UITools::UIImageList* list = iconImg.Get()) list->Object().SetActive(false);
    if (engine::SceneObject* root = acheivementRoot.Get()) root->SetActive(false);
    if (engine::SceneObject* line = lineObj.Get()) line->SetActive(false);
    if (engine::Text* t = stageProcess.Get()) t->SetText("");
}

void UIRankItem::SetData(const std::optional<S2CRankItem>& item, int rank, bool isAwardPlatformShow)
{
    if (!item) {
        SetData(item);
        return;
    }
    s2CRankItem = item;
    // Picks one of four pictures: rank 1 gives 0, rank 3 gives 2, rank 4 and rank 57 both give 3.
    // Ranks below 1 count as 1.
    const int mark = std::clamp(rank, 1, 4) - 1;
    // The number appears in list mode from rank 4 on; ranks 1 to 3 show their picture alone.
    if (engine::Text* t = rankIdxLb.Get()) t->Object().SetActive(!isAwardPlatformShow && rank > 3);
    if (!isAwardPlatformShow) {
        if (UITools::UIImageList* list = iconImg.Get()) {
            list->Object().SetActive(true);
            list->SetData(mark, true);
        }
        if (UITools::UIImageList* list = bgImage.Get()) list->SetData(mark, false);
        if (engine::Text* t = rankIdxLb.Get(); t && rank > 3) t->SetText(std::to_string(rank));
    }
    // A score the server sent damaged reads as 0.
    const engine::BigInteger value = engine::BigInteger::TryParse(item->score).value_or(engine::BigInteger());
    if (engine::Text* t = score.Get()) t->SetText(GameUtils::GetNumFormatChina(value));
    if (engine::Text* t = userName.Get()) {
        // Rich text goes off before the name is set, so tags typed into a name show as plain
        // characters.
        t->SetRichText(false);
        t->SetText(item->name);
    }
    if (engine::Text* t = stageProcess.Get()) t->SetText(item->stage + "/" + item->level);
    AvatarImage::Show(head, item->avatar, this);
    // Needed after an empty slot, which hid the avatar.
    if (engine::Image* image = head.Get()) image->Object().SetActive(true);
    if (isAwardPlatformShow) return;
    const bool worn = !item->achList.empty();
    if (engine::SceneObject* root = acheivementRoot.Get()) root->SetActive(worn);
    if (engine::SceneObject* line = lineObj.Get()) line->SetActive(worn);
    if (!worn) return;
    // A refilled row may still show the last entry's badges: after one with four, an entry with
    // two would otherwise keep the old third and fourth.
    for (const auto& slot : ltAchievementItems) {
        if (UIAchievementItem* badge = slot.Get()) badge->Object().SetActive(false);
    }
    // Achievement i belongs to slot i. A slot without a badge drops its achievement rather than
    // moving it to the next one.
    for (size_t i = 0; i < item->achList.size() && i < ltAchievementItems.size() && i < MaxAchievements; ++i) {
        UIAchievementItem* badge = ltAchievementItems[i].Get();
        if (!badge) continue;
        badge->Object().SetActive(true);
        badge->SetData(item->achList[i], true);
    }
}

void UIRankItem::OnClickItem()
{
    engine::Args args;
    if (s2CRankItem) args = engine::Args{*s2CRankItem};
    UIManager::Instance().Show(UIID::UIRankDetailPanel, args, nullptr, true);
}
