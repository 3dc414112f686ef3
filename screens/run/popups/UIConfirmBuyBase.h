#pragma once
// What the two buy popups share (panel 16 for a hero offer, 19 for any other): the price texts, the
// buttons (buy and use, price, the run's one free purchase by ad-free pass or video, the same for
// gold bars, close), the turning glow and the gold-bar texts.
//
// The free purchase is offered once per run, only for an offer the gold does not cover. Before any
// video or server call the grant is checked (bag room, a hero slot, a decree still to buy), so gold
// bars and the free purchase are never spent on a grant that would do nothing. The tutorial hears of
// a purchase only when the shop accepted it.
#include <functional>
#include <string>

#include "content/shop/ShopItem.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIConfirmBuyBase : public UIBase {
public:
    using Action = std::function<void()>;
    static constexpr float GlowSecondsPerTurn = 6.f;
    static constexpr const char* CoinBarPrefix = "当前：";
    // The toast of a grant that took no gold, which has no price to show it happened.
    static std::string GrantedMessage(const ShopItem& offer);

    engine::Handle<engine::SceneObject> guang;
    engine::Handle<engine::Text> title, content, buyAndUsetPrice, price;
    engine::Handle<engine::SceneObject> adImageObj, adFreeImageObj;
    engine::Handle<engine::Button> freeBtn, buyAndUseBtn, priceBuyBtn, expendBtn, closeBtn;
    engine::Handle<engine::SceneObject> zuanShiImage, coinImage;
    engine::Handle<engine::Text> expendAssetTxt, expendTxt;
    Action buyAndUseAction, priceBuyAction;
    ShopItemPtr item;
    ESourceType eType = ESourceType::Null;
    engine::TweenHandle gungTween;

    void Init() override;
    // The glow stops with the panel, so a kept panel shown again turns at its own speed.
    void Hide() override { gungTween.Kill(); }
    void Dispose() override;

    // The grant of the offer would deliver something; shows the refusal otherwise.
    static bool HasRoomFor(const ShopItem& offer, ESourceType source);
    // The offer costs more gold than the run holds.
    static bool Short(const ShopItem& offer);
    // More gold bars than one video costs.
    static bool GoldBarsEnough();

    virtual void OnBuyAndUse();
    virtual void OnPriceBuy();
    virtual void OnFree();
    virtual void OnExpend();
    virtual void OnClose();

protected:
    void ReadShared(const engine::Properties& properties, const char* freeButton);
    void StoreArgs(const engine::Args& args);
    // Buy through the shop, close whatever it answered, then the opener's action only on success;
    // true when the shop delivered.
    bool BuyAndUse();
    bool PriceBuy();
    void StartGlow();
    void ShowGoldBarTexts();
    // The title on its ribbon; no title, no ribbon.
    void SetTitle(const std::string& text);
    // The free purchase of the shown offer; the run's free purchase is used only when the shop
    // delivered it.
    // announce: toast what was granted (the gold-bar route's answer already toasts the bars it took,
    // and two toasts would stand on one another).
    std::function<void()> FreePurchaseGrant(bool announce) const;
    // Pushes the tutorial group after the delay (0: at once); it outlives the closed panel.
    static void PushGuide(int group, uint32_t delayMs = 0);

    void Bind(const engine::Handle<engine::Button>& button, void (UIConfirmBuyBase::*handler)());

private:
    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
};
