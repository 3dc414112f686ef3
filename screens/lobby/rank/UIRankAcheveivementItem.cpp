/*
 * Finds the achievement's table row and sets its picture on the badge once the sprite has loaded
 * from the atlas.
 */
#include "screens/lobby/rank/UIRankAcheveivementItem.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"

void UIRankAcheveivementItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("image", image);
}

void UIRankAcheveivementItem::SetData(int32_t id)
{
    const Table::AchievementCfg* row = Table::Find<Table::TbAchievement>(id);
    if (!row) return;
    // The load may finish after the badge is destroyed, so the callback copies the image handle
    // and does not capture this.
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Achievement, row->Pic,
                                           [target = image](engine::SpritePtr sprite) {
                                               if (engine::Image* badge = target.Get()) badge->SetSprite(sprite);
                                           });
}
