/*
 * Holds what the purchase confirmation panels share: reading the template, binding buttons,
 * checking for room and running the purchase. StoreArgs keeps the offer, its source and two
 * follow-up actions, and the button handlers work on these. The gold purchases buy, close the
 * panel and then run their action; the free button and the gold bar button go through AdRoute or
 * straight to the function built by FreePurchaseGrant. Init's listeners are recorded in bindings
 * so that Dispose can remove them.
 */
#include "screens/run/popups/UIConfirmBuyBase.h"

#include <utility>

#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/shop/AdRoute.h"
#include "ui/panels/UIManager.h"

// The free button's property name comes from the caller; the other names are fixed here.
void UIConfirmBuyBase::ReadShared(const engine::Properties& p, const char* freeButton)
{
    p.Read("guang", guang);
    p.Read("title", title);
    p.Read("content", content);
    p.Read("buyAndUsetPrice", buyAndUsetPrice);
    p.Read("price", price);
    p.Read("adImageObj", adImageObj);
    p.Read("adFreeImageObj", adFreeImageObj);
    p.Read(freeButton, freeBtn);
    p.Read("buyAndUseBtn", buyAndUseBtn);
    p.Read("priceBuyBtn", priceBuyBtn);
    p.Read("expendBtn", expendBtn);
    p.Read("closeBtn", closeBtn);
    p.Read("zuanShiImage", zuanShiImage);
    p.Read("coinImage", coinImage);
    p.Read("expendAssetTxt", expendAssetTxt);
    p.Read("expendTxt", expendTxt);
}

void UIConfirmBuyBase::Bind(const engine::Handle<engine::Button>& button, void (UIConfirmBuyBase::*handler)())
{
    engine::Button* b = button.Get();
    if (!b) return;
    // The listener's id is kept with its button for Dispose. The call goes through a member
    // pointer, so for a virtual handler the derived class's override runs.
    bindings.emplace_back(button, b->onClick.AddListener(this, [this, handler] { (this->*handler)(); }));
}

void UIConfirmBuyBase::Init()
{
    Bind(buyAndUseBtn, &UIConfirmBuyBase::OnBuyAndUse);
    Bind(priceBuyBtn, &UIConfirmBuyBase::OnPriceBuy);
    Bind(freeBtn, &UIConfirmBuyBase::OnFree);
    Bind(expendBtn, &UIConfirmBuyBase::OnExpend);
    Bind(closeBtn, &UIConfirmBuyBase::OnClose);
}

void UIConfirmBuyBase::Dispose()
{
    gungTween.Kill();
    for (auto& [button, id] : bindings)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
    // Emptied so that a later Init starts with no outdated ids.
    bindings.clear();
}

// Expects the offer, its source, the buy-and-use action and the buy action, in this order. An
// argument of another type becomes null, or ESourceType::Null for the source, so handlers must
// check the item before using it.
void UIConfirmBuyBase::StoreArgs(const engine::Args& args)
{
    item = args.Is<ShopItemPtr>(0) ? args.Get<ShopItemPtr>(0) : nullptr;
    eType = args.Is<ESourceType>(1) ? args.Get<ESourceType>(1) : ESourceType::Null;
    const auto* buyAndUse = std::any_cast<Action>(&args.At(2));
    const auto* priceBuy = std::any_cast<Action>(&args.At(3));
    buyAndUseAction = buyAndUse ? *buyAndUse : nullptr;
    priceBuyAction = priceBuy ? *priceBuy : nullptr;
}

void UIConfirmBuyBase::StartGlow()
{
    gungTween.Kill();
    engine::SceneObject* glow = guang.Get();
    if (!glow) return;
    // The turn ends 360 degrees past the start, for example from 30 to 390, which looks the same,
    // so the endless loops join without a jump.
    const engine::Vector3 start = glow->Rect().LocalEulerAngles();
    gungTween = engine::Tween::LocalRotate(guang, {start.x, start.y, start.z + 360.f}, GlowSecondsPerTurn,
                                           engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental);
}

void UIConfirmBuyBase::ShowGoldBarTexts()
{
    RunWidgets::SetActive(zuanShiImage, false);
    RunWidgets::SetActive(coinImage, true);
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    RunWidgets::SetText(expendAssetTxt, std::to_string(GameConfiguredMgr::Instance().freeAdIngot));
    // A missing wallet counts as 0 gold bars.
    RunWidgets::SetText(expendTxt, CoinBarPrefix + std::to_string(wallet ? wallet->CoinBar : 0));
}

void UIConfirmBuyBase::SetTitle(const std::string& text)
{
    engine::Text* label = title.Get();
    if (!label) return;
    label->SetText(text);
    // The label's parent is switched along with the text, so an empty title leaves no bare ribbon.
    if (engine::SceneObject* ribbon = label->Object().Parent()) ribbon->SetActive(!text.empty());
}

// Kinds without a limit here pass. A full bag or hero list shows its own message, while a refused
// ZhengLing returns false with none from this method.
bool UIConfirmBuyBase::HasRoomFor(const ShopItem& offer, ESourceType source)
{
    const EItemType kind = offer.ItemType();
    if (kind == EItemType::JinNang || kind == EItemType::ZhenTu) {
        const BattleManager& run = BattleManager::Instance();
        const Table::GameCfg* cfg = Table::DataManager::Instance().GameConfig();
        // With a BagMaxCount of 2 and a bagAddCount of 1 the bag holds 3, so a third item fits and
        // a fourth is refused because 3 >= 3.
        const int64_t capacity = static_cast<int64_t>(cfg ? cfg->BagMaxCount : 0) + run.bagAddCount;
        if (static_cast<int64_t>(run.LtBag.size()) >= capacity) {
            UIManager::Instance().ShowMessage("背包已满!");
            return false;
        }
    }
    if (kind == EItemType::Hero && !HeroCollect::Instance().CanAddHero(offer.heroInfo)) {
        UIManager::Instance().ShowMessage("英雄数量达到上限!");
        return false;
    }
    if (kind == EItemType::ZhengLing && source == ESourceType::ZhengLing &&
        !ZhengLingCollect::Instance().CanBuyZhengLing(offer.ItemId()))
        return false;
    return true;
}

std::string UIConfirmBuyBase::GrantedMessage(const ShopItem& offer)
{
    const std::string name = offer.Name();
    return name.empty() ? "获取成功" : "获得" + name;
}

// Gold equal to the price is enough: 5 gold for a price of 5 is not short.
bool UIConfirmBuyBase::Short(const ShopItem& offer)
{
    return BattleManager::Instance().CurrentTotalGold < offer.FinalPrice();
}

bool UIConfirmBuyBase::GoldBarsEnough()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    return GameConfiguredMgr::Instance().freeAdIngot < (wallet ? wallet->CoinBar : 0);
}

void UIConfirmBuyBase::PushGuide(int group, uint32_t delayMs)
{
    if (delayMs == 0) {
        EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(group));
        return;
    }
    // Only the group number is captured, so the delayed event does not depend on this panel still
    // being there.
    Timer::Instance().AddOnce(
        delayMs, [group] { EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(group)); });
}

bool UIConfirmBuyBase::BuyAndUse()
{
    const bool bought = ShopManager::Instance().BuyAndUseItem(eType, item);
    // Copied before CloseUI, because closing may change or end the panel; after that only locals
    // are used. The panel closes even when the purchase fails, but the action then does not run.
    const Action action = buyAndUseAction;
    CloseUI(true);
    if (bought && action) action();
    return bought;
}

bool UIConfirmBuyBase::PriceBuy()
{
    const bool bought = ShopManager::Instance().BuyItem(eType, item, false);
    const Action action = priceBuyAction;
    CloseUI(true);
    if (bought && action) action();
    return bought;
}

void UIConfirmBuyBase::OnBuyAndUse()
{
    BuyAndUse();
}

void UIConfirmBuyBase::OnPriceBuy()
{
    PriceBuy();
}

// Builds the function that grants the offer once it has been paid for by other means than gold. It
// captures no pointer to the panel, and it dereferences the offer, so callers check item first.
std::function<void()> UIConfirmBuyBase::FreePurchaseGrant(bool announce) const
{
    // Taken by value: a server answer may come after the panel closed.
    const ShopItemPtr offer = item;
    const ESourceType source = eType;
    const Action action = priceBuyAction;
    const int id = uiID;
    return [offer, source, action, id, announce] {
        // A failed purchase ends here, with the panel still open and no message, event or action
        // from this function.
        if (!ShopManager::Instance().BuyItem(source, offer, true)) return;
        BattleManager::Instance().isAdShopBuy = false;
        if (announce) UIManager::Instance().ShowMessage(GrantedMessage(*offer));
        EventMgr::Instance().PushEvent(EventEnum::RefreshAdBtnShow);
        UIManager& ui = UIManager::Instance();
        // Closed by id and only if open, since the player may have closed the panel while waiting.
        if (ui.IsOpening(id)) ui.Close(id);
        if (action) action();
    };
}

void UIConfirmBuyBase::OnFree()
{
    // Room is checked before the video, so nobody watches one for an item that cannot be taken.
    if (!item || !HasRoomFor(*item, eType)) return;
    // With adFreeBattle set the grant runs at once; otherwise it is handed to AdRoute::Video,
    // whose returned function is called right away.
    if (BattleManager::Instance().adFreeBattle)
        FreePurchaseGrant(true)();
    else
        AdRoute::Video(DifferentModelAd::ShopBuy, FreePurchaseGrant(true))();
}

void UIConfirmBuyBase::OnExpend()
{
    if (!item || !HasRoomFor(*item, eType)) return;
    // The same grant as for the free button, but without the message that names the item.
    AdRoute::GoldBars(FreePurchaseGrant(false))();
}

void UIConfirmBuyBase::OnClose()
{
    CloseUI(true);
}
