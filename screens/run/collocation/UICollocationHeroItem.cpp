/*
 * Draws one hero card and turns its taps into an event. SetCard picks the frame at once from the
 * star count and requests the picture; the load's callback sets the picture and connects the tap.
 * drawRequest ties a callback to the SetCard that started it, and clickListener keeps the button
 * to one listener until OnDestroy removes it.
 */
#include "screens/run/collocation/UICollocationHeroItem.h"

#include <utility>

#include "config/ContentRecords.h"
#include "content/heroes/HeroCollect.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"

void UICollocationHeroItem::Deserialize(const engine::Properties& p)
{
    p.Read("heroCard", heroCard);
    p.Read("heroImg", heroImg);
    p.Read("bgSprites", bgSprites);
    p.Read("btn", btn);
}

void UICollocationHeroItem::SetCard(HeroInfoPtr hero)
{
    heroInfo = std::move(hero);
    const Table::HeroCfg* row = heroInfo ? HeroCollect::Instance().GetHero(heroInfo->tableId) : nullptr;
    if (!row) return;
    // The frames begin at three stars, so a five-star hero takes index 2; a count outside the list
    // is logged and leaves the frame as it was.
    RunWidgets::SetSpriteAt(heroCard, bgSprites, row->Star - LowestFrameStar, "UICollocationHeroItem.bgSprites");
    const int request = ++drawRequest;
    engine::Handle<UICollocationHeroItem> self(this);
    AaMgr::Instance()
        .LoadHeroSpriteAsync(ModelNameEnum::Battle, row->MagicName)
        .OnComplete(this, [self, request](const engine::Async<engine::SpritePtr>& op) {
            UICollocationHeroItem* card = self.Get();
            // If a second SetCard raised drawRequest from 1 to 2, the picture of request 1 is
            // dropped here.
            if (!card || request != card->drawRequest) return;
            if (engine::Image* image = card->heroImg.Get(); image && op.Result()) image->SetSprite(op.Result());
            engine::Button* button = card->btn.Get();
            // Zero means not yet connected. The listener reads heroInfo when tapped, so a reused
            // card reports its latest hero through the same listener.
            if (button && card->clickListener == 0)
                card->clickListener = button->onClick.AddListener(card, [self] {
                    if (UICollocationHeroItem* tapped = self.Get()) tapped->OnShowHeroInfo();
                });
        });
}

void UICollocationHeroItem::OnShowHeroInfo()
{
    EventMgr::Instance().PushEvent(EventEnum::ShowCollocationHeroInfo,
                                   engine::Args::Of(heroInfo, engine::Handle<engine::SceneObject>(&Object())));
}

void UICollocationHeroItem::OnDestroy()
{
    if (engine::Button* button = btn.Get(); button && clickListener != 0) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}
