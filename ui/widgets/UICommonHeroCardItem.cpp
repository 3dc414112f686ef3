/*
 * Fills a hero card from the hero table: the star count picks the background, the hero's name
 * picks the picture, and a click runs the caller's action with the card's object. Both sprites
 * arrive through callbacks, and the button is bound only once the picture's load has answered.
 */
#include "ui/widgets/UICommonHeroCardItem.h"

#include "config/TableLookup.h"
#include "core/assets/AaMgr.h"
#include "core/log/RyxDebug.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/widgets/Button.h"

void UICommonHeroCardItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("heroCard", heroCard);
    properties.Read("heroImg", heroImg);
    properties.Read("bgSprites", bgSprites);
    properties.Read("btn", btn);
}

void UICommonHeroCardItem::SetCardOf(int id, std::function<void(engine::SceneObject&)> action)
{
    tableId = id;
    // Stored before the lookup, so an unknown hero still replaces the previous id and action.
    mAction = std::move(action);
    const Table::HeroCfg* row = Table::Find<Table::TbHero>(id);
    if (!row) {
        RyxDebug::LogError("UICommonHeroCardItem: no hero " + std::to_string(id) + " in the hero table");
        return;
    }
    // The sprites are ordered by stars from LowestStar: a hero with two more stars than that takes
    // index 2.
    const int background = row->Star - LowestStar;
    if (background < 0 || background >= static_cast<int>(bgSprites.size())) {
        RyxDebug::LogError("UICommonHeroCardItem: hero " + std::to_string(id) + " has " + std::to_string(row->Star) +
                           " stars, for which there is no card background");
    } else {
        engine::Handle<engine::Image> card = heroCard;
        // Captures a handle instead of the card itself, since the image may be gone when the
        // sprite arrives.
        engine::SpriteSource::Resolve(bgSprites[background], [card](engine::SpritePtr sprite) {
            if (engine::Image* image = card.Get()) image->SetSprite(sprite);
        });
    }
    AaMgr::Instance()
        .LoadHeroSpriteAsync(ModelNameEnum::Battle, row->MagicName)
        .OnComplete(this, [this](const engine::Async<engine::SpritePtr>& op) {
            if (engine::Image* picture = heroImg.Get(); picture && op.Result()) picture->SetSprite(op.Result());
            engine::Button* button = btn.Get();
            // Filling the card again adds no second listener; the bound one reads mAction at the
            // click and so runs the newest action.
            if (!button || (clickListener && button->onClick.HasListener(clickListener))) return;
            clickListener = button->onClick.AddListener(this, [this] { OnClickHero(); });
        });
}

void UICommonHeroCardItem::OnClickHero()
{
    if (mAction) mAction(Object());
}

void UICommonHeroCardItem::OnDestroy()
{
    mAction = nullptr;
    if (engine::Button* button = btn.Get()) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}
