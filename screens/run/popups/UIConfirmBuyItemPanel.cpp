/*
 * Shows an offer in one of two modes. When Show receives an ad route, the free and gold-bar
 * buttons run that route and the buying buttons are hidden; otherwise price, gold, videos and gold
 * bars decide what is visible. The overridden click handlers test adShowAction to tell the modes
 * apart, so Show sets it before ShowButtons runs. The route is used up by the first click that
 * runs it, or dropped on closing.
 */
#include "screens/run/popups/UIConfirmBuyItemPanel.h"

#include <utility>

#include "battle/run/BattleManager.h"
#include "core/assets/AaMgr.h"
#include "core/settings/Global.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/shop/ItemIcon.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

constexpr int CloseGuideGroup = 13;
constexpr int BuyAndUseGuideGroup = 18;

}  // namespace

void UIConfirmBuyItemPanel::Deserialize(const engine::Properties& p)
{
    ReadShared(p, "adItemFreeBtn");
    p.Read("itemIcon", itemIcon);
    p.Read("bgImg", bgImg);
    p.Read("confirmBtn", confirmBtn);
    p.Read("cardui", cardui);
}

void UIConfirmBuyItemPanel::Init()
{
    UIConfirmBuyBase::Init();
    // The pointer names the base method, but the call is virtual, so the confirm button reaches
    // this class's OnClose, tutorial step included.
    Bind(confirmBtn, &UIConfirmBuyBase::OnClose);
}

void UIConfirmBuyItemPanel::Show(const engine::Args& args)
{
    StoreArgs(args);
    // The pointer form of any_cast gives null instead of throwing when the argument holds no
    // Action. The member is then cleared, so a route from an earlier show cannot leak into a plain
    // offer.
    const auto* route = std::any_cast<Action>(&args.At(4));
    adShowAction = route ? *route : nullptr;
    // Without a true flag the alpha goes back to 0, which undoes the dimming of an earlier show.
    const bool dim = args.Is<bool>(5) && args.Get<bool>(5);
    if (engine::Image* backdrop = bgImg.Get()) backdrop->SetColor({0, 0, 0, dim ? DimAlpha : 0.f});
    // Everything below dereferences item. The route and the backdrop are already updated at this
    // point.
    if (!item) return;
    SetActive(cardui, false);
    SetActive(itemIcon, false);
    SetTitle(item->Name());
    SetText(content, item->Desc());
    const std::string cost = std::to_string(item->FinalPrice());
    SetText(buyAndUsetPrice, cost);
    SetText(price, cost);
    ShowButtons();
    StartGlow();
    ShowPicture();
    // Soldiers are drawn by the card widget and all other kinds by the icon, so exactly one of the
    // two ends up active.
    const bool soldier = item->ItemType() == EItemType::Solider;
    SetActive(cardui, soldier);
    SetActive(itemIcon, !soldier);
    ShowGoldBarTexts();
}

void UIConfirmBuyItemPanel::ShowButtons()
{
    const BattleManager& run = BattleManager::Instance();
    if (adShowAction) {
        const bool pass = run.adFreeBattle;
        // In ad-route mode the free and gold-bar buttons are exact opposites: gold bars appear
        // only without the pass and with no video left.
        const bool goldBarsOnly = !pass && Global::advideoNum < 1;
        SetActive(adFreeImageObj, pass);
        SetActive(adImageObj, !pass);
        SetActive(freeBtn, !goldBarsOnly);
        SetActive(expendBtn, goldBarsOnly);
        SetActive(priceBuyBtn, false);
        SetActive(confirmBtn, false);
        SetActive(buyAndUseBtn, false);
        return;
    }
    // A GongPin offer swaps the price button for the confirm button, which only closes the panel.
    const bool tribute = item->ItemType() == EItemType::GongPin;
    SetActive(priceBuyBtn, !tribute);
    SetActive(confirmBtn, tribute);
    const bool offerFree = run.isAdShopBuy && Short(*item);
    // Videos are tried first, then gold bars, then plain buy-and-use. An offer of 8 gold with 5 in
    // hand can reach the first two; with 10 in hand it falls to the last.
    if (Global::advideoNum > 0 && offerFree) {
        SetActive(freeBtn, true);
        SetActive(adFreeImageObj, run.adFreeBattle);
        SetActive(adImageObj, !run.adFreeBattle);
        SetActive(buyAndUseBtn, false);
        SetActive(expendBtn, false);
    } else if (GoldBarsEnough() && offerFree) {
        SetActive(expendBtn, true);
        SetActive(freeBtn, false);
        SetActive(buyAndUseBtn, false);
    } else {
        SetActive(freeBtn, false);
        SetActive(expendBtn, false);
        SetActive(buyAndUseBtn, item->CanBuyAndUse());
    }
}

void UIConfirmBuyItemPanel::ShowPicture()
{
    const EItemType kind = item->ItemType();
    if (kind == EItemType::Solider) {
        if (SoldierCardUI* card = cardui.Get()) card->SetCard(item->soliderCard, true, false);
        return;
    }
    if (kind == EItemType::FaShu) {
        // The callback holds the icon's handle and resolves it again when the sprite arrives, so a
        // destroyed image or a failed load changes nothing.
        engine::Handle<engine::Image> icon = itemIcon;
        AaMgr::Instance()
            .LoadFaShuSpriteAsync(ModelNameEnum::Battle, item->Icon())
            .OnComplete(this, [icon](const engine::Async<engine::SpritePtr>& op) {
                if (engine::Image* image = icon.Get(); image && op.Result()) image->SetSprite(op.Result());
            });
    }
    ItemIcon::Load(kind, item->Icon(), itemIcon);
}

void UIConfirmBuyItemPanel::OnBuyAndUse()
{
    // The tutorial group follows only when the shop delivered; a refusal pushes nothing.
    if (BuyAndUse()) PushGuide(BuyAndUseGuideGroup, BuyAndUseGuideDelayMs);
}

void UIConfirmBuyItemPanel::RunAdRoute()
{
    // The member is emptied before the route runs, so another click cannot start the same route
    // twice.
    Action route = std::exchange(adShowAction, nullptr);
    if (route) route();
    CloseUI(true);
}

void UIConfirmBuyItemPanel::OnFree()
{
    if (adShowAction) return RunAdRoute();
    UIConfirmBuyBase::OnFree();
}

void UIConfirmBuyItemPanel::OnExpend()
{
    if (adShowAction) return RunAdRoute();
    UIConfirmBuyBase::OnExpend();
}

void UIConfirmBuyItemPanel::OnClose()
{
    // Dropping the route also releases whatever its closure holds, so nothing stays alive with a
    // kept panel.
    adShowAction = nullptr;
    CloseUI(true);
    PushGuide(CloseGuideGroup);
}
