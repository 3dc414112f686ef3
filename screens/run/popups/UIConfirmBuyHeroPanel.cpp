/*
 * Fills the popup for a hero offer and decides which purchase buttons it gets. Show stores the
 * arguments, finds the hero's table row, and from it sets the card, portrait, weapon, stars and
 * texts before ShowButtons picks the buttons. StoreArgs has to run before anything reads item.
 * Purchases go through the shared base, and OnPriceBuy only adds tutorial steps after a successful
 * one.
 */
#include "screens/run/popups/UIConfirmBuyHeroPanel.h"

#include <algorithm>

#include "battle/run/BattleManager.h"
#include "content/helpers/GameUtilsContent.h"
#include "content/heroes/HeroCollect.h"
#include "core/assets/AaMgr.h"
#include "core/settings/Global.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/popups/ItemTexts.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

// Star count that maps to the first entry of bgSprites. With four sprites, 3 stars gives index 0,
// 5 stars gives 2, and 7 stars is clamped to 3.
constexpr int LowestFrameStar = 3;
// Weapon id that maps to the first entry of weaponSprites, so id 7 reads index 2.
constexpr int FirstWeaponId = 5;

void Enable(const engine::Handle<engine::Image>& image, bool on)
{
    if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

}  // namespace

void UIConfirmBuyHeroPanel::Deserialize(const engine::Properties& p)
{
    ReadShared(p, "adHeroFreeBtn");
    p.Read("starRoot", starRoot);
    p.Read("heroCard", heroCard);
    p.Read("heroImg", heroImg);
    p.Read("heroBoxImg", heroBoxImg);
    p.Read("heroWeaponImg", heroWeaponImg);
    p.Read("bgSprites", bgSprites);
    p.Read("weaponSprites", weaponSprites);
}

void UIConfirmBuyHeroPanel::Show(const engine::Args& args)
{
    PushGuide(10, GuideDelayMs);
    StoreArgs(args);
    const int request = ++showRequest;
    // With no item or no heroInfo there is no row, so the card, texts and buttons stay as they
    // were and only the glow and gold-bar texts are refreshed.
    const Table::HeroCfg* row =
        item && item->heroInfo ? HeroCollect::Instance().GetHero(item->heroInfo->tableId) : nullptr;
    if (row) {
        if (!bgSprites.empty()) {
            const int frame = std::clamp(row->Star - LowestFrameStar, 0, static_cast<int>(bgSprites.size()) - 1);
            RunWidgets::SetSprite(heroCard, bgSprites[static_cast<std::size_t>(frame)]);
        }
        Enable(heroCard, true);
        Enable(heroBoxImg, true);
        engine::Handle<UIConfirmBuyHeroPanel> self(this);
        AaMgr::Instance()
            .LoadHeroSpriteAsync(ModelNameEnum::Battle, row->MagicName)
            .OnComplete(this, [self, request](const engine::Async<engine::SpritePtr>& op) {
                UIConfirmBuyHeroPanel* panel = self.Get();
                // The load can finish after the panel is gone or has been shown again. Every Show
                // raises showRequest, so a portrait asked for by an earlier one no longer matches
                // and is dropped.
                if (!panel || request != panel->showRequest) return;
                if (engine::Image* picture = panel->heroImg.Get(); picture && op.Result())
                    picture->SetSprite(op.Result());
            });
        const int32_t weapon = item->heroInfo->weaponId;
        // Weapon id 0 means no weapon. The image is hidden and the sprite lookup skipped, since 0
        // would give index -5.
        Enable(heroWeaponImg, weapon != 0);
        if (weapon != 0)
            RunWidgets::SetSpriteAt(heroWeaponImg, weaponSprites, weapon - FirstWeaponId,
                                    "UIConfirmBuyHeroPanel.weaponSprites");
        SetActive(starRoot, true);
        if (engine::SceneObject* stars = starRoot.Get(); stars && HeroCollect::Instance().GetHero(item->ItemId())) {
            const int starOfRow = HeroCollect::Instance().GetHero(item->ItemId())->Star;
            for (int i = 0; i < stars->ChildCount(); ++i) stars->GetChild(i)->SetActive(i < starOfRow);
        }
        SetTitle(GameUtils::GetHeroQualityName(*item->heroInfo));
        SetText(content, ItemTexts::HeroDescription(*item));
        const std::string cost = std::to_string(item->FinalPrice());
        SetText(buyAndUsetPrice, cost);
        SetText(price, cost);
        ShowButtons();
    }
    StartGlow();
    ShowGoldBarTexts();
}

void UIConfirmBuyHeroPanel::ShowButtons()
{
    const BattleManager& run = BattleManager::Instance();
    // Both the free purchase and the gold bars depend on this, so an offer the gold covers shows
    // neither.
    const bool offerFree = run.isAdShopBuy && Short(*item);
    const bool adFree = run.adFreeBattle;
    SetActive(priceBuyBtn, true);
    // The ad-free pass is tested before the video count, so its holder gets the free button even
    // with no videos left.
    if (adFree && offerFree) {
        SetActive(adFreeImageObj, true);
        SetActive(adImageObj, false);
        SetActive(freeBtn, true);
        SetActive(buyAndUseBtn, false);
        SetActive(expendBtn, false);
    } else if (Global::advideoNum > 0 && offerFree) {
        SetActive(adFreeImageObj, false);
        SetActive(adImageObj, true);
        SetActive(freeBtn, true);
        SetActive(buyAndUseBtn, false);
        SetActive(expendBtn, false);
    } else {
        SetActive(freeBtn, false);
        // Gold bars come up only when neither the pass nor a video applies. Across the branches at
        // most one of free, gold bars and buy-and-use is visible, while the price button always
        // stays.
        const bool goldBars = GoldBarsEnough() && offerFree;
        SetActive(expendBtn, goldBars);
        SetActive(buyAndUseBtn, !goldBars && item->CanBuyAndUse());
    }
}

void UIConfirmBuyHeroPanel::OnPriceBuy()
{
    // A refused purchase pushes no tutorial step. After a delivered one, group 11 comes at once
    // and group 17 after GuideDelayMs.
    if (!PriceBuy()) return;
    PushGuide(11);
    PushGuide(17, GuideDelayMs);
}
