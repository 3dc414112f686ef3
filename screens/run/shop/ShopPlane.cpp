/*
 * Draws the shop's slot rows from ShopManager and turns taps into popups, shop calls and ad
 * offers. Init binds the buttons and events and Dispose undoes both, so the two lists must stay in
 * step. Event handlers redraw as little as they can: RefreshUI does the whole plane, OnShopRefresh
 * the tavern and refresh price, OnDiscount the prices alone. An ad tap builds a grant and hands it
 * to AdRoute::Pick, and what the offer gives happens inside that grant. Grants may run after the
 * plane is gone, so they hold a handle to it and change the singletons directly.
 */
#include "screens/run/shop/ShopPlane.h"

#include <utility>

#include "battle/hands/GameCore.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/shop/AdRoute.h"
#include "screens/run/shop/UIGoodsItem.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

constexpr int32_t JinNangPackId = 4;
constexpr int32_t ZhenFaPackId = 24;
constexpr int32_t HeroPackId = 13;
// Travels beside the pack id in the RefreshPackagePlane event that a granted pack pushes, and is
// written to the log with it.
constexpr int32_t PackIndex = 1;

// Called first by the tap handlers, so that an open tips panel does not stay over the popup or
// screen that follows.
void CloseTips()
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
}

void DefaultSound()
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect();
}

// Visits the slots that have an offer, min(slots, count) of them. A slot whose object is gone is
// skipped but still uses up its index, so i keeps matching offers[i]: with three slots, two offers
// and slot 0 gone, only slot 1 is visited, with i = 1.
template <class F>
void EachShownUpTo(const std::vector<engine::Handle<UIGoodsItem>>& slots, std::size_t count, F&& f)
{
    for (std::size_t i = 0; i < slots.size() && i < count; ++i)
        if (UIGoodsItem* slot = slots[i].Get()) f(*slot, i);
}

void HideAll(const std::vector<engine::Handle<UIGoodsItem>>& slots)
{
    for (const auto& slot : slots) SetActive(slot, false);
}

// Shows one slot per offer, in order, and fills it; a list longer than its slots is reported.
void Fill(const std::vector<engine::Handle<UIGoodsItem>>& slots, const std::vector<ShopItemPtr>& offers,
          ESourceType source, const char* row)
{
    // The overflow is logged and the fill goes on: with five offers for four slots the first four
    // are shown and the fifth has no slot to be bought from.
    if (offers.size() > slots.size())
        RyxDebug::LogError(std::string("ShopPlane: ") + row + " holds " + std::to_string(offers.size()) +
                           " offers for " + std::to_string(slots.size()) + " slots");
    EachShownUpTo(slots, offers.size(), [&](UIGoodsItem& slot, std::size_t i) {
        slot.Object().SetActive(true);
        slot.SetData(offers[i], source);
    });
}

}  // namespace

// The values follow DecreeOffer's field order: button, run flag, first and second decree, then the
// sprite index of each. Here decree 1 is offered with sprite 0, and once it is bought decree 2
// with sprite 1.
const ShopPlane::DecreeOffer ShopPlane::PubCountOffer{
    &ShopPlane::adPubCountBtn, &BattleManager::isAdPubAddCount, 1, 2, 0, 1};
// Sprite index 5 is the highest of the three offers, so the serialized sprites list needs six
// entries for each offer to find its icon.
const ShopPlane::DecreeOffer ShopPlane::JinNangMaxOffer{
    &ShopPlane::adJinNangMaxBtn, &BattleManager::isAdJinNangMaxNum, 9, 10, 4, 5};
const ShopPlane::DecreeOffer ShopPlane::PlayCardMaxOffer{
    &ShopPlane::adPlayCardMaxBtn, &BattleManager::isAdPlayCardMaxNum, 13, 14, 2, 3};

// The keys are strings matched against the saved scene data, so renaming a member here does not
// rename the key it is read from.
void ShopPlane::Deserialize(const engine::Properties& p)
{
    p.Read("nextBtn", nextBtn);
    p.Read("refreshBtn", refreshBtn);
    p.Read("cardInfoBtn", cardInfoBtn);
    p.Read("shopDiBtn", shopDiBtn);
    p.Read("adJinNangPackBtn", adJinNangPackBtn);
    p.Read("adZhenFaPackBtn", adZhenFaPackBtn);
    p.Read("adHeroPackBtn", adHeroPackBtn);
    p.Read("adRefreshPubBtn", adRefreshPubBtn);
    p.Read("adLockPubBtn", adLockPubBtn);
    p.Read("adPubCountBtn", adPubCountBtn);
    p.Read("adHeroAddMaxNumBtn", adHeroAddMaxNumBtn);
    p.Read("adJinNangMaxBtn", adJinNangMaxBtn);
    p.Read("adPlayCardMaxBtn", adPlayCardMaxBtn);
    p.Read("refreshCoinText", refreshCoinText);
    p.Read("cardInfoText", cardInfoText);
    p.Read("zhengLingItems", zhengLingItems);
    p.Read("baiHuoItems", baiHuoItems);
    p.Read("pubItems", pubItems);
    p.Read("pubRoot", pubRoot);
    p.Read("sprites", sprites);
}

// A button absent from the scene is skipped. The listener calls back through a raw this, so its id
// is kept in bindings for Dispose to remove before the plane goes away.
void ShopPlane::Bind(engine::Handle<engine::Button>& button, void (ShopPlane::*handler)())
{
    engine::Button* b = button.Get();
    if (!b) return;
    bindings.emplace_back(button, b->onClick.AddListener(this, [this, handler] { (this->*handler)(); }));
}

// Run once before each Dispose: a second run would append another set of listeners, and one tap
// would then call its handler twice.
void ShopPlane::Init()
{
    shopManager = &ShopManager::Instance();
    Bind(nextBtn, &ShopPlane::OpenLevelSelectUI);
    Bind(refreshBtn, &ShopPlane::OnRefreshBtn);
    Bind(cardInfoBtn, &ShopPlane::SoldierBtn);
    Bind(shopDiBtn, &ShopPlane::OnShopDiBtn);
    Bind(adJinNangPackBtn, &ShopPlane::AdJinNangPackBtn);
    Bind(adZhenFaPackBtn, &ShopPlane::AdZhenFaPackBtn);
    Bind(adHeroPackBtn, &ShopPlane::AdHeroPackBtn);
    Bind(adRefreshPubBtn, &ShopPlane::AdRefreshPubBtn);
    Bind(adLockPubBtn, &ShopPlane::AdLockPubBtn);
    Bind(adPubCountBtn, &ShopPlane::AdPubCountBtn);
    Bind(adHeroAddMaxNumBtn, &ShopPlane::AdHeroAddMaxNumBtn);
    Bind(adJinNangMaxBtn, &ShopPlane::AdJinNangMaxBtn);
    Bind(adPlayCardMaxBtn, &ShopPlane::AdPlayCardMaxBtn);
    // The decree offers start hidden because showing one depends on the bought decrees and the
    // shop's own decree slot, which RefreshDecreeOfferBtn checks.
    SetActive(adPubCountBtn, false);
    SetActive(adJinNangMaxBtn, false);
    SetActive(adPlayCardMaxBtn, false);

    EventMgr& events = EventMgr::Instance();
    engine::Handle<ShopPlane> self(this);
    // A purchase redraws everything through RefreshUI, because it can change the offers, the gold
    // price, the deck count and the ad offers at once. The other events go to narrower handlers.
    events.RegistEvent(EventEnum::OnShopRefresh, EventBinding(self, &ShopPlane::OnShopRefresh));
    events.RegistEvent(EventEnum::OnDiscount, EventBinding(self, &ShopPlane::OnDiscount));
    events.RegistEvent(EventEnum::OnShopBuy, EventBinding(self, &ShopPlane::RefreshUI));
    events.RegistEvent(EventEnum::RefreshCardPileBtnNum, EventBinding(self, &ShopPlane::RefreshCardPileBtnNum));
    events.RegistEvent(EventEnum::RefreshAdBtnShow, EventBinding(self, &ShopPlane::RefreshAdBtnShow));
}

// Slots are released first, since each holds its own timer and click listener, then the plane's
// buttons, then its events.
void ShopPlane::Dispose()
{
    for (const auto* list : {&zhengLingItems, &baiHuoItems, &pubItems})
        for (const auto& slot : *list)
            if (UIGoodsItem* item = slot.Get()) item->Dispose();
    for (auto& [button, id] : bindings)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
    // Emptied so that a second Dispose does not try to remove the same listener ids again.
    bindings.clear();
    EventMgr& events = EventMgr::Instance();
    engine::Handle<ShopPlane> self(this);
    // Each binding is rebuilt from the same handle and method that Init registered. An event added
    // in Init needs its matching removal here.
    events.RemoveEvent(EventEnum::OnShopRefresh, EventBinding(self, &ShopPlane::OnShopRefresh));
    events.RemoveEvent(EventEnum::OnDiscount, EventBinding(self, &ShopPlane::OnDiscount));
    events.RemoveEvent(EventEnum::OnShopBuy, EventBinding(self, &ShopPlane::RefreshUI));
    events.RemoveEvent(EventEnum::RefreshCardPileBtnNum, EventBinding(self, &ShopPlane::RefreshCardPileBtnNum));
    events.RemoveEvent(EventEnum::RefreshAdBtnShow, EventBinding(self, &ShopPlane::RefreshAdBtnShow));
}

void ShopPlane::StartGuide()
{
    // After 210 ms one callback pushes OnStartGuide twice, for group 9 and then group 16. It reads
    // static data only and touches no member of the plane.
    Timer::Instance().AddOnce(
        GuideDelayMs,
        [] {
            for (int group : GuideGroups)
                EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(group));
        },
        engine::Handle<ShopPlane>(this));
}

// Fewer cards are spread wider, by 85 units for each card less: 15 for four, 100 for three, 185
// for two. FillPub passes in the spacing now on the grid, so going from four offers to five stays
// at 15.
float ShopPlane::PubSpacing(int offers, float current)
{
    switch (offers) {
        case 2:
            return 185.f;
        case 3:
            return 100.f;
        case 4:
            return 15.f;
        default:
            return current;
    }
}

// The event arguments are ignored, so the same method serves the OnShopBuy event and a direct call
// with the default argument.
void ShopPlane::RefreshUI(const engine::Args&)
{
    ShopManager& shop = ShopManager::Instance();
    HideAll(zhengLingItems);
    // There is one decree on offer at a time and it goes into the front slot; the others stay
    // hidden, as they do when the decree is null or already gone.
    if (shop.BuyZhengLingItem && !zhengLingItems.empty()) {
        if (UIGoodsItem* slot = zhengLingItems.front().Get()) {
            slot->Object().SetActive(true);
            slot->SetData(shop.BuyZhengLingItem, ESourceType::ZhengLing);
        }
    }
    // Only the surplus slots are hidden here, because Fill switches on and overwrites the rest:
    // two offers in three slots hide index 2 alone. With as many offers as slots, or more, the
    // loop does not run.
    for (std::size_t i = shop.LtPackage.size(); i < baiHuoItems.size(); ++i) SetActive(baiHuoItems[i], false);
    Fill(baiHuoItems, shop.LtPackage, ESourceType::BaiHuo, "LtPackage");
    FillPub();
    SetText(refreshCoinText, std::to_string(shop.RefreshGold));
    RefreshCardPileBtnNum();
    RefreshAdBtnShow();
    RefreshAddPubCountBtn();
    RefreshAdJinNangMaxBtn();
}

void ShopPlane::FillPub()
{
    const ShopManager& shop = ShopManager::Instance();
    // All tavern slots go dark first, so that a shorter list than last time leaves no old card on
    // show.
    HideAll(pubItems);
    Fill(pubItems, shop.LtPub, ESourceType::Pub, "LtPub");
    if (engine::GridLayoutGroup* grid = pubRoot.Get()) {
        // Only the horizontal gap depends on the number of offers; the vertical one is read back
        // and written unchanged.
        const engine::Vector2 spacing = grid->Spacing();
        grid->SetSpacing({PubSpacing(static_cast<int>(shop.LtPub.size()), spacing.x), spacing.y});
    }
}

// A tavern refresh leaves the decree slot, the package row and the ad buttons as they are, so only
// the refresh price and the tavern cards are redrawn.
void ShopPlane::OnShopRefresh(const engine::Args&)
{
    SetText(refreshCoinText, std::to_string(ShopManager::Instance().RefreshGold));
    FillPub();
}

// Prices are rewritten in place, without SetData, so cards are not rebuilt and the tavern frame
// animation is not restarted. The counts keep it to slots that hold a current offer.
void ShopPlane::OnDiscount(const engine::Args&)
{
    const ShopManager& shop = ShopManager::Instance();
    if (shop.BuyZhengLingItem)
        EachShownUpTo(zhengLingItems, 1, [](UIGoodsItem& slot, std::size_t) { slot.OnDiscount(); });
    EachShownUpTo(baiHuoItems, shop.LtPackage.size(), [](UIGoodsItem& slot, std::size_t) { slot.OnDiscount(); });
    EachShownUpTo(pubItems, shop.LtPub.size(), [](UIGoodsItem& slot, std::size_t) { slot.OnDiscount(); });
}

void ShopPlane::RefreshCardPileBtnNum(const engine::Args&)
{
    // Both halves show the same number, so a deck of 20 cards reads 20/20.
    const std::string count = std::to_string(GameCore::Instance().SoldierCardNum());
    SetText(cardInfoText, count + "/" + count);
}

// A true flag means the offer is still unused in this run. The grants clear their flag before
// calling this, which is what makes the used button disappear.
void ShopPlane::RefreshAdBtnShow(const engine::Args&)
{
    const BattleManager& run = BattleManager::Instance();
    const bool affordable = AdRoute::Affordable();
    SetActive(adJinNangPackBtn, run.isAdJinNangPack && affordable);
    SetActive(adZhenFaPackBtn, run.isAdZhenFaPack && affordable);
    SetActive(adHeroPackBtn, run.isAdHeroPack && affordable);
    SetActive(adLockPubBtn, run.isAdLockPub && affordable);
    SetActive(adHeroAddMaxNumBtn, run.isAdHeroAddMaxNum && affordable);
    SetActive(adRefreshPubBtn, false);
}

// Shows an offer's button only if it still has a decree to give. It hides when the second decree
// is owned, as nothing is left, and when the shop's own slot holds either decree, so the two ways
// to get it do not compete.
void ShopPlane::RefreshDecreeOfferBtn(const DecreeOffer& offer)
{
    const ZhengLingCollect& decrees = ZhengLingCollect::Instance();
    const ShopItemPtr& offered = ShopManager::Instance().BuyZhengLingItem;
    const bool slotOffersIt = offered && (offered->ItemId() == offer.first || offered->ItemId() == offer.second);
    engine::Handle<engine::Button>& button = this->*offer.button;
    if (decrees.HadBuyZhengLing(offer.second) || slotOffersIt) {
        SetActive(button, false);
        return;
    }
    // The icon is the Image on the button's first child, so that child must stay first in the
    // scene. For PubCountOffer it is sprite 0 before decree 1 is bought and sprite 1 after.
    if (engine::Button* b = button.Get(); b && b->Object().ChildCount() > 0) {
        engine::Handle<engine::Image> icon(b->Object().GetChild(0)->GetComponent<engine::Image>());
        const int index = decrees.HadBuyZhengLing(offer.first) ? offer.secondSprite : offer.firstSprite;
        RunWidgets::SetSpriteAt(icon, sprites, index, "ShopPlane.sprites");
    }
    // Both member pointers come from the offer, which lets one method serve three buttons and
    // three run flags.
    SetActive(button, BattleManager::Instance().*offer.flag && AdRoute::Affordable());
}

void ShopPlane::RefreshAddPubCountBtn()
{
    RefreshDecreeOfferBtn(PubCountOffer);
}

void ShopPlane::RefreshAdJinNangMaxBtn()
{
    RefreshDecreeOfferBtn(JinNangMaxOffer);
}

void ShopPlane::RefreshAdPlayCardMaxBtn()
{
    RefreshDecreeOfferBtn(PlayCardMaxOffer);
}

void ShopPlane::OpenLevelSelectUI()
{
    CloseTips();
    DefaultSound();
    EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
}

void ShopPlane::OnRefreshBtn()
{
    CloseTips();
    DefaultSound();
    ShopManager& shop = ShopManager::Instance();
    // Gold equal to the price is enough: at a price of 5, a player with 5 may refresh and one with
    // 4 gets the message.
    if (BattleManager::Instance().CurrentTotalGold < shop.RefreshGold) {
        UIManager::Instance().ShowMessage(RefreshShortMessage);
        return;
    }
    // False marks the paid refresh; the ad grant in AdRefreshPubBtn passes true. Nothing is
    // redrawn here, as that waits for the OnShopRefresh event.
    shop.RefreshShop(false);
}

void ShopPlane::SoldierBtn()
{
    CloseTips();
    UIManager::Instance().Show(UIID::CardPileInfo);
}

void ShopPlane::OnShopDiBtn()
{
    CloseTips();
}

// Offers a pack through the item popup. The ShopItem is made just for this popup and is not one of
// ShopManager's offers. The flag is cleared in the grant, not on the tap, so closing the popup
// does not use up the offer.
void ShopPlane::AdPackBtn(int32_t packId, DifferentModelAd purpose, bool BattleManager::*flag)
{
    CloseTips();
    engine::Handle<ShopPlane> self(this);
    AdRoute::Grant grant = [self, packId, flag] {
        // Cleared before RefreshAdBtnShow, which reads it to hide the button. The flag, the sound
        // and the event do not need the plane, so the pack still opens if the plane is gone.
        BattleManager::Instance().*flag = false;
        if (ShopPlane* plane = self.Get()) plane->RefreshAdBtnShow();
        RyxDebug::Log("打开item展示：" + std::to_string(packId) + "，索引" + std::to_string(PackIndex));
        if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(AudioConst::Open_Card_Box);
        EventMgr::Instance().PushEvent(EventEnum::RefreshPackagePlane,
                                       engine::Args::Of(packId, PackIndex, ESourceType::AdVideo));
    };
    auto pack = std::make_shared<ShopItem>(packId, EItemType::Package);
    // The fifth argument carries the ad route. UIGoodsItem opens the same panel with null there,
    // for an ordinary purchase, so the order of the arguments must agree in both places.
    UIManager::Instance().Show(UIID::UIConfirmBuyItemPanel,
                               engine::Args::Of(pack, ESourceType::AdVideo, nullptr, nullptr,
                                                AdRoute::Pick(purpose, std::move(grant)), false));
}

// The grant is not run here: it is moved into the route picked by AdRoute and handed to the dialog
// as its confirm action.
void ShopPlane::AdConfirm(const std::string& text, DifferentModelAd purpose, std::function<void()> grant)
{
    CloseTips();
    UIManager::ShowConfirmPanel(EConfirmType::DoubleBtnAd, "提示", text, nullptr,
                                AdRoute::Pick(purpose, std::move(grant)), nullptr);
}

void ShopPlane::AdJinNangPackBtn()
{
    AdPackBtn(JinNangPackId, DifferentModelAd::JinNangPack, &BattleManager::isAdJinNangPack);
}

void ShopPlane::AdZhenFaPackBtn()
{
    AdPackBtn(ZhenFaPackId, DifferentModelAd::ZhenFaPack, &BattleManager::isAdZhenFaPack);
}

void ShopPlane::AdHeroPackBtn()
{
    AdPackBtn(HeroPackId, DifferentModelAd::HeroPack, &BattleManager::isAdHeroPack);
}

void ShopPlane::AdRefreshPubBtn()
{
    engine::Handle<ShopPlane> self(this);
    AdConfirm("免费刷新酒馆", DifferentModelAd::RefreshPub, [self] {
        BattleManager::Instance().isAdRefreshPub = false;
        if (ShopPlane* plane = self.Get()) plane->RefreshAdBtnShow();
        DefaultSound();
        ShopManager::Instance().RefreshShop(true);
    });
}

void ShopPlane::AdLockPubBtn()
{
    engine::Handle<ShopPlane> self(this);
    AdConfirm("锁定本回合酒馆", DifferentModelAd::RefreshPub, [self] {
        BattleManager::Instance().isAdLockPub = false;
        DefaultSound();
        ShopManager::Instance().adLockPub = true;
        if (ShopPlane* plane = self.Get()) plane->RefreshAdBtnShow();
        UIManager::Instance().ShowMessage("酒馆锁定成功");
    });
}

void ShopPlane::AdHeroAddMaxNumBtn()
{
    engine::Handle<ShopPlane> self(this);
    AdConfirm("英雄槽位<color=#ffa500ff>+1</color>", DifferentModelAd::ZhenFaPack, [self] {
        BattleManager::Instance().isAdHeroAddMaxNum = false;
        if (ShopPlane* plane = self.Get()) plane->RefreshAdBtnShow();
        DefaultSound();
        HeroCollect::Instance().SetHeroMaxNum(1);
        UIManager::Instance().ShowMessage("英雄槽位增加成功");
    });
}

// Offers the next decree of a pair. The choice is made on the tap: for PubCountOffer decree 1 if
// it is not owned yet, else decree 2.
void ShopPlane::AdDecreeBtn(const DecreeOffer& offer, DifferentModelAd purpose, void (ShopPlane::*refresh)(),
                            const std::string& text, const std::string& message)
{
    CloseTips();
    const ZhengLingCollect& decrees = ZhengLingCollect::Instance();
    const int32_t decree = decrees.HadBuyZhengLing(offer.first) ? offer.second : offer.first;
    // Refused before any video or server call: a bought or unusable decree would take the gold bars
    // and grant nothing. The check shows its own toast.
    if (!decrees.CanBuyZhengLing(decree)) return;
    engine::Handle<ShopPlane> self(this);
    // The flag pointer, decree and message are copied, because the grant runs long after this
    // call's arguments are gone. It keeps to the decree chosen on the tap.
    AdConfirm(text, purpose, [self, flag = offer.flag, decree, refresh, message] {
        ZhengLingCollect& owned = ZhengLingCollect::Instance();
        // Checked again because the player's decrees may have changed between tap and grant. A
        // refusal here leaves the run flag set.
        if (!owned.CanBuyZhengLing(decree)) return;
        // Flag and purchase both come before the refresh, since RefreshDecreeOfferBtn reads the
        // flag and the owned decrees to choose the button's state.
        BattleManager::Instance().*flag = false;
        owned.BuyZhengLing(decree);
        DefaultSound();
        if (ShopPlane* plane = self.Get()) (plane->*refresh)();
        UIManager::Instance().ShowMessage(message);
    });
}

void ShopPlane::AdPubCountBtn()
{
    AdDecreeBtn(PubCountOffer, DifferentModelAd::AdPubAddCount, &ShopPlane::RefreshAddPubCountBtn,
                "酒馆内卡牌槽位<color=#ffa500ff>+1</color>", "酒馆槽位添加成功");
}

void ShopPlane::AdJinNangMaxBtn()
{
    AdDecreeBtn(JinNangMaxOffer, DifferentModelAd::AdJinNangMaxNum, &ShopPlane::RefreshAdJinNangMaxBtn,
                "锦囊牌槽位<color=#ffa500ff>+1</color>", "锦囊牌槽位添加成功");
}

void ShopPlane::AdPlayCardMaxBtn()
{
    AdDecreeBtn(PlayCardMaxOffer, DifferentModelAd::AdPlayCardMaxNum, &ShopPlane::RefreshAdPlayCardMaxBtn,
                "每回合出战次数永久<color=#ffa500ff>+1</color>", "每回合出战次数添加成功");
}
