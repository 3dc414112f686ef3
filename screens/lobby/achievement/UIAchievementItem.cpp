/*
 * Draws one achievement on a reusable row. SetData assigns the id and mode, fills in the fixed
 * parts from the config table, then lets RefreshUI draw whatever depends on status and attaches
 * the click. Status is never stored here: each redraw and each tap asks UIAchievementManager
 * again. Whoever holds the row calls Dispose before giving it back to the pool.
 */
#include "screens/lobby/achievement/UIAchievementItem.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/UIAchievementManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIAchievementItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("achievementName", achievementName);
    properties.Read("icon", icon);
    properties.Read("frame", frame);
    properties.Read("putOnObj", putOnObj);
    properties.Read("nameDi", nameDi);
    properties.Read("btn", btn);
}

void UIAchievementItem::SetData(int32_t id, bool rankShow)
{
    // A reused row may still carry the listener of its last use; without this, one tap would open
    // the tips twice.
    Dispose();
    achievementId = id;
    isRankShow = rankShow;
    // An id the manager does not know gets neither drawing nor click listener.
    if (!UIAchievementManager::Instance().GetAchievementInfo(id)) return;
    if (const Table::AchievementCfg* row = Table::Find<Table::TbAchievement>(id)) {
        if (engine::Image* image = icon.Get()) image->Object().SetActive(true);
        if (engine::SceneObject* backing = nameDi.Get()) backing->SetActive(!rankShow);
        // The sprite arrives later, so the callback holds a handle to the image and skips the work
        // if the image has gone by then.
        AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Achievement, row->Pic,
                                               [image = icon](engine::SpritePtr sprite) {
                                                   if (engine::Image* target = image.Get()) target->SetSprite(sprite);
                                               });
        if (engine::Text* name = achievementName.Get()) name->SetText(row->Name);
    }
    RefreshUI(id);
    if (engine::Button* button = btn.Get()) clickListener = button->onClick.AddListener(this, [this] { OnClickBtn(); });
}

void UIAchievementItem::RefreshUI(int32_t id)
{
    // The view passes a changed id to all its rows, and only the matching one goes on.
    if (id != achievementId) return;
    const AchievementInfo* info = UIAchievementManager::Instance().GetAchievementInfo(id);
    if (!info) return;
    // A status of 0 gives a grey row in the player's own list but a coloured one in rank mode.
    const bool grey = !isRankShow && info->status <= 0;
    // Called for both values, so a row that was grey regains its colour once the status rises
    // above 0.
    if (engine::Image* image = icon.Get()) EngineUtils::SetGray(*image, grey);
    if (engine::Image* image = frame.Get()) EngineUtils::SetGray(*image, grey);
    if (engine::SceneObject* mark = putOnObj.Get())
        mark->SetActive(!isRankShow && info->status == UIAchievementManager::StatusWorn);
}

void UIAchievementItem::Dispose()
{
    // Zero means no listener, which makes a second Dispose, or one before any SetData, harmless.
    if (engine::Button* button = btn.Get(); button && clickListener) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void UIAchievementItem::OnClickBtn()
{
    if (isRankShow) return;
    const AchievementInfo* info = UIAchievementManager::Instance().GetAchievementInfo(achievementId);
    if (!info) return;
    // The record travels as argument 0, where the tips panel's Show looks for an AchievementInfo.
    UIManager::Instance().Show(UIID::UIAchievementTipsPanel, {*info}, nullptr, true);
}
