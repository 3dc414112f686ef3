/*
 * Exercises the shop part of the run screen by pressing its buttons and then reading the scene and
 * the run's state. Tests put offers straight into ShopManager, open the battle panel and let
 * frames run until the popups have loaded. Gold, remaining videos, gold bars, the ad-free pass and
 * the used-once flags live in singletons; together they decide which buttons a popup shows and
 * which route a purchase takes. Stock the offers before the panel opens, or push a refresh event
 * afterwards, so that the slots follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopItem.h"
#include "content/shop/ShopManager.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "net/AdManager.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/adsdk/AdNetwork.h"
#include "screens/run/popups/UIConfirmBuyBase.h"
#include "screens/run/popups/UIItemTipsPanel.h"
#include "screens/run/shop/ShopPlane.h"
#include "screens/run/shop/UIGoodsItem.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UILoaderInfo.h"
#include "ui/panels/UIManager.h"

namespace {

// Shop is built from Panel, so Panel has to stay defined first: constants of one source file are
// initialised in their order of definition.
const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
const std::string Shop = Panel + "/ShopPlane/Content";
const std::string Buy16 = "Canvas/3/UIConfirmBuyHeroPanel(Clone)/Window";
const std::string Buy19 = "Canvas/3/UIConfirmBuyItemPanel(Clone)/Window";
const std::string Confirm = "Canvas/4/UIConfirmPanel(Clone)/Window";

// The table id goes into both the HeroInfo and the offer, so the two name the same hero. The
// full-roster test also takes the heroInfo out of such an offer as a ready roster entry.
ShopItemPtr Hero(int32_t tableId, int32_t priceRate = 1)
{
    auto hero = std::make_shared<HeroInfo>();
    hero->tableId = tableId;
    auto item = std::make_shared<ShopItem>(tableId, EItemType::Hero);
    item->heroInfo = hero;
    item->SetPriceRate(priceRate);
    return item;
}

ShopItemPtr Soldier(int32_t cardId)
{
    auto item = std::make_shared<ShopItem>(cardId, EItemType::Solider);
    item->soliderCard = Card::Create(cardId);
    return item;
}

class ShopPlaneTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        // The base set-up resets the singletons, so the values below have to follow it. The run
        // starts in round 1 with 30 gold, which the purchase test subtracts its price from.
        RunScreenFixture::SetUp();
        StartLevelOne(1, 30, {1, 1, 1});
        BattleManager& run = BattleManager::Instance();
        for (int level = 0; level < LevelConfig::LevelCount; ++level) LevelConfig::bossArr[level] = {1, 2, 3};
        // True means that the offer has not been used in this run. A grant turns the flag to
        // false, and tests set it by hand to offer something again or to take it away.
        run.isAdJinNangPack = run.isAdZhenFaPack = run.isAdHeroPack = run.isAdLockPub = run.isAdShopBuy = true;
        run.isAdHeroAddMaxNum = run.isAdPubAddCount = run.isAdJinNangMaxNum = run.isAdPlayCardMaxNum = true;
        run.isAdRefreshPub = true;
        run.battlePlaneType = BattlePlaneType::Shop;
        // Three videos are left, the base for later counts such as 2 after one finished video.
        Global::advideoNum = 3;
        HeroCollect::Instance().HeroCardMaxNum = 5;
        ZhengLingCollect::Instance().Init();
        PlayerDataManager::Instance().SetPlayerId(1);
        // The recorder is a component in the scene, held through a handle, and listens to the
        // guide and package events so that tests can check what was pushed.
        recorder = engine::Handle<Recorder>(engine::SceneObject::Create("Recorder")->AddComponent<Recorder>());
        EventMgr::Instance().RegistEvent(EventEnum::OnStartGuide, EventBinding(recorder, &Recorder::OnGuide));
        EventMgr::Instance().RegistEvent(EventEnum::RefreshPackagePlane, EventBinding(recorder, &Recorder::OnPack));
    }

    class Recorder : public engine::Component {
    public:
        // Guide events are reduced to their first argument, while package events are kept whole,
        // so that a test can read each argument with its own type.
        std::vector<int> groups;
        std::vector<engine::Args> packs;
        void OnGuide(const engine::Args& args) { groups.push_back(args.Get<int>(0)); }
        void OnPack(const engine::Args& args) { packs.push_back(args); }
    };

    // Writes the offers into ShopManager without telling the screen. Packages or a decree left out
    // of the call become empty, so nothing of an earlier stock remains, and the refresh price goes
    // back to 3.
    void Stock(std::vector<ShopItemPtr> pub, std::vector<ShopItemPtr> packages = {}, ShopItemPtr decree = nullptr)
    {
        ShopManager& shop = ShopManager::Instance();
        shop.LtPub = std::move(pub);
        shop.LtPackage = std::move(packages);
        shop.BuyZhengLingItem = std::move(decree);
        shop.RefreshGold = 3;
    }
    void Open()
    {
        UIManager::Instance().Show(UIID::UIBattlePanel);
        Settle(0.5);
    }
    // Game time, then frames until no template the test opens is still loading (the catalogue
    // delivers in real time, which a loaded machine stretches), then a frame for layout.
    void Settle(double seconds)
    {
        driver->Seconds(seconds);
        const UIManager& ui = UIManager::Instance();
        auto loading = [&ui] {
            for (int id : {UIID::UIConfirmPanel, UIID::UIBattlePanel, UIID::UIConfirmBuyHeroPanel,
                           UIID::UIItemTipsPanel, UIID::UIConfirmBuyItemPanel})
                if (ui.IsLoading(id)) return true;
            return false;
        };
        // The cap of 5000 frames ends the wait without a failure of its own; a panel that has not
        // arrived by then shows up in the caller's checks.
        for (int frame = 0; frame < 5000 && loading(); ++frame) driver->Frames(1);
        driver->Frames(2);
    }
    // Call it only while the battle panel exists, as the lookup result is used at once.
    ShopPlane* Plane() const { return driver->Find(Panel + "/ShopPlane")->GetComponent<ShopPlane>(); }
    // bars is what the player owns and price what the gold-bar route asks. The button tests
    // compare the two, for example 5, 10, 11 or 50 bars against a price of 10.
    static void SetCoinBars(int64_t bars, int price)
    {
        PlayerDataManager::Instance().GlobalConfigSaveData()->CoinBar = bars;
        GameConfiguredMgr::Instance().freeAdIngot = price;
    }

    engine::Handle<Recorder> recorder;
};

}  // namespace

TEST_F(ShopPlaneTest, EnteringTheShopFillsTheDecreeSlotThePackageRowAndTheTavern)
{
    // Four offers and two packages are fewer than the slots, so the loops below meet both filled
    // and empty ones: Pub0 to Pub3 on and Pub4 off, Package0 and Package1 on and Package2 off. The
    // kinds also cover the three looks of a slot: Hero, Card and Good.
    Stock({Hero(1), Soldier(5), std::make_shared<ShopItem>(1, EItemType::JinNang),
           std::make_shared<ShopItem>(1, EItemType::ZhenTu)},
          {std::make_shared<ShopItem>(1, EItemType::Package), std::make_shared<ShopItem>(2, EItemType::ZhenTu)},
          std::make_shared<ShopItem>(3, EItemType::ZhengLing));
    Open();
    ASSERT_TRUE(driver->IsActive(Panel + "/ShopPlane"));
    EXPECT_TRUE(driver->IsActive(Shop + "/Decree/Slot0"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(driver->IsActive(Shop + "/Pub/Grid/Pub" + std::to_string(i)), i < 4) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(driver->IsActive(Shop + "/Package/Package" + std::to_string(i)), i < 2) << i;
    const ShopManager& shop = ShopManager::Instance();
    EXPECT_TRUE(driver->IsActive(Shop + "/Pub/Grid/Pub0/Hero"));
    EXPECT_FALSE(driver->IsActive(Shop + "/Pub/Grid/Pub0/Card"));
    EXPECT_TRUE(driver->IsActive(Shop + "/Pub/Grid/Pub1/Card"));
    EXPECT_FALSE(driver->IsActive(Shop + "/Pub/Grid/Pub1/Good"));
    // Names and prices are read from the stocked offers, so a change in the tables does not break
    // the check.
    EXPECT_EQ(driver->TextOf(Shop + "/Pub/Grid/Pub2/Good/Name"), shop.LtPub[2]->Name());
    EXPECT_EQ(driver->TextOf(Shop + "/Pub/Grid/Pub2/Price/Text"), std::to_string(shop.LtPub[2]->FinalPrice()));
    EXPECT_EQ(driver->TextOf(Shop + "/Decree/Slot0/Good/Name"), shop.BuyZhengLingItem->Name());
    EXPECT_EQ(driver->TextOf(Shop + "/Refresh/Price"), "3");
    const std::string deck = std::to_string(GameCore::Instance().SoldierCardNum());
    // The deck is untouched at this point, so both halves of the count show the same number.
    EXPECT_EQ(driver->TextOf(Shop + "/Deck/Count"), deck + "/" + deck);
    EXPECT_FLOAT_EQ(Plane()->pubRoot->Spacing().x, 15.f) << "four tavern offers";
    EXPECT_TRUE(driver->Screenshot(Shot("run_shop_plane.png")));
}

TEST_F(ShopPlaneTest, TavernSpacingFollowsTheOfferCountAndOtherCountsKeepIt)
{
    struct Case {
        int offers;
        float spacing;
    };
    // Two, three and four offers set a spacing of their own. One and five set none, so after four
    // they keep its 15. The closing three shows that the spacing can still change after those.
    for (const Case& c : std::vector<Case>{{2, 185.f}, {3, 100.f}, {4, 15.f}, {1, 15.f}, {5, 15.f}, {3, 100.f}}) {
        SCOPED_TRACE(c.offers);
        std::vector<ShopItemPtr> pub;
        for (int i = 0; i < c.offers; ++i) pub.push_back(std::make_shared<ShopItem>(1 + i, EItemType::JinNang));
        Stock(pub);
        // The panel is opened in the first case only. Later cases change the stock under the open
        // panel and announce it by the refresh event.
        if (!driver->Find(Panel)) Open();
        EventMgr::Instance().PushEvent(EventEnum::OnShopRefresh);
        EXPECT_FLOAT_EQ(Plane()->pubRoot->Spacing().x, c.spacing);
    }
}

TEST_F(ShopPlaneTest, TavernSlotsReplayTheirFrameEveryMinuteAndPackageSlotsNever)
{
    Stock({Hero(1)}, {std::make_shared<ShopItem>(1, EItemType::Package)});
    Open();
    UIGoodsItem* tavern = driver->Find(Shop + "/Pub/Grid/Pub0")->GetComponent<UIGoodsItem>();
    UIGoodsItem* package = driver->Find(Shop + "/Package/Package0")->GetComponent<UIGoodsItem>();
    // Opening may play the frame more than once, so the count is taken as a base and not assumed
    // to be 1.
    const int first = tavern->FramePlays();
    EXPECT_GE(first, 1);
    driver->Seconds(2);
    EXPECT_FALSE(driver->IsActive(Shop + "/Pub/Grid/Pub0/Frame")) << "hidden at the end of the animation";
    // 2 + 59 = 61 seconds pass the one-minute mark once, hence exactly one more play.
    driver->Seconds(59);
    EXPECT_EQ(tavern->FramePlays(), first + 1);
    EXPECT_EQ(package->FramePlays(), 0);
    EXPECT_FALSE(driver->IsActive(Shop + "/Package/Package0/Frame"));
}

TEST_F(ShopPlaneTest, ARefreshShortOfGoldToastsAndChangesNothing)
{
    Stock({Hero(1), Hero(5)});
    // 2 gold against the refresh price of 3 is one short. Set before opening, so the panel already
    // starts with it.
    BattleManager::Instance().CurrentTotalGold = 2;
    Open();
    // The copied list holds the same shared pointers. The comparison below is therefore by
    // identity and would fail even if a refresh brought in equal offers.
    const std::vector<ShopItemPtr> before = ShopManager::Instance().LtPub;
    ASSERT_TRUE(driver->Press(Shop + "/Refresh"));
    driver->Frames(3);
    EXPECT_TRUE(Toasted(ShopPlane::RefreshShortMessage));
    EXPECT_EQ(ShopManager::Instance().LtPub, before);
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, 2);
    EXPECT_EQ(driver->TextOf(Shop + "/Refresh/Price"), "3");
}

TEST_F(ShopPlaneTest, AHeroSlotOpensItsPopupAndThePriceBuysItTellingTheTutorialOnlyOnSuccess)
{
    Stock({Hero(1), Hero(5)});
    Open();
    // Read before the purchase, which takes the offer out of LtPub.
    const int32_t price = ShopManager::Instance().LtPub[0]->FinalPrice();
    ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/Pub0"));
    Settle(0.5);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIConfirmBuyHeroPanel));
    EXPECT_EQ(driver->TextOf(Buy16 + "/Buttons/PriceBuyBtn/Price"), std::to_string(price));
    // Guide events from opening the shop or the popup are dropped, which leaves just those of the
    // purchase.
    recorder->groups.clear();
    ASSERT_TRUE(driver->Press(Buy16 + "/Buttons/PriceBuyBtn"));
    Settle(0.5);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmBuyHeroPanel));
    EXPECT_EQ(HeroCollect::Instance().heroCardList.size(), 1u);
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, 30 - price);
    EXPECT_EQ(recorder->groups, (std::vector<int>{11, 17}));
    EXPECT_FALSE(driver->IsActive(Shop + "/Pub/Grid/Pub1")) << "the bought offer left the tavern";

    // The second offer has moved up into Pub0. Without gold and with the free purchase spent, no
    // other route can take over, so the price button itself has to meet the refusal.
    BattleManager::Instance().CurrentTotalGold = 0;
    BattleManager::Instance().isAdShopBuy = false;
    ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/Pub0"));
    Settle(0.5);
    recorder->groups.clear();
    ASSERT_TRUE(driver->Press(Buy16 + "/Buttons/PriceBuyBtn"));
    Settle(0.5);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmBuyHeroPanel)) << "closes whatever the shop said";
    EXPECT_EQ(HeroCollect::Instance().heroCardList.size(), 1u);
    EXPECT_TRUE(recorder->groups.empty()) << "a refused purchase is no step of the tutorial";
}

TEST_F(ShopPlaneTest, TheFreePurchaseButtonsFollowTheGrantRoutes)
{
    struct Case {
        const char* what;
        bool pass;
        int videos;
        int64_t bars;
        bool freeLeft;
        int gold;
        // panel 16, then panel 19
        bool free16, adFreeMark16, expend16, buyAndUse16;
        bool free19, adFreeMark19, expend19;
    };
    // With 30 gold, or with the free purchase used, the price remains and, in panel 16,
    // buy-and-use. When gold is short, panel 16 shows the free button under the pass or with
    // videos left, and gold bars otherwise. In panel 19 the pass changes only the mark: without
    // videos it turns to gold bars, where 50 cover the price of 10 and 5 leave neither button.
    const std::vector<Case> cases = {
        {"affordable: price only", false, 5, 0, true, 30, false, false, false, true, false, false, false},
        {"short, videos left", false, 5, 0, true, 0, true, false, false, false, true, false, false},
        {"short, pass", true, 5, 0, true, 0, true, true, false, false, true, true, false},
        {"short, pass, no videos, few bars", true, 0, 5, true, 0, true, true, false, false, false, false, false},
        {"short, pass, no videos, bars", true, 0, 50, true, 0, true, true, false, false, false, false, true},
        {"short, no videos, bars", false, 0, 50, true, 0, false, false, true, false, false, false, true},
        {"free purchase used", false, 5, 50, false, 0, false, false, false, true, false, false, false},
    };
    Stock({Hero(1), std::make_shared<ShopItem>(1, EItemType::JinNang)});
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleManager& run = BattleManager::Instance();
        run.adFreeBattle = c.pass;
        run.isAdShopBuy = c.freeLeft;
        run.CurrentTotalGold = c.gold;
        Global::advideoNum = c.videos;
        SetCoinBars(c.bars, 10);
        ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/Pub0"));
        Settle(0.3);
        EXPECT_EQ(driver->IsActive(Buy16 + "/Buttons/AdHeroFreeBtn"), c.free16);
        // The mark is a child of the button, so it can be judged only while the button shows.
        if (c.free16) {
            EXPECT_EQ(driver->IsActive(Buy16 + "/Buttons/AdHeroFreeBtn/AdFreeImage"), c.adFreeMark16);
        }
        EXPECT_EQ(driver->IsActive(Buy16 + "/Buttons/ExpendBtn"), c.expend16);
        // Buying and using at once also depends on the offer, so the case's value is joined with
        // the offer's own answer.
        EXPECT_EQ(driver->IsActive(Buy16 + "/Buttons/BuyAndUseBtn"),
                  c.buyAndUse16 && ShopManager::Instance().LtPub[0]->CanBuyAndUse());
        EXPECT_TRUE(driver->IsActive(Buy16 + "/Buttons/PriceBuyBtn"));
        // Closed before the next slot is pressed, so that the press reaches the slot and not the
        // popup over it.
        UIManager::Instance().Close(UIID::UIConfirmBuyHeroPanel);
        driver->Frames(2);
        ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/Pub1"));
        Settle(0.3);
        EXPECT_EQ(driver->IsActive(Buy19 + "/Buttons/AdItemFreeBtn"), c.free19);
        if (c.free19) {
            EXPECT_EQ(driver->IsActive(Buy19 + "/Buttons/AdItemFreeBtn/AdFreeImage"), c.adFreeMark19);
        }
        EXPECT_EQ(driver->IsActive(Buy19 + "/Buttons/ExpendBtn"), c.expend19);
        UIManager::Instance().Close(UIID::UIConfirmBuyItemPanel);
        driver->Frames(2);
    }
}

TEST_F(ShopPlaneTest, AFullBagOrRosterIsRefusedBeforeAnyVideoOrServerCall)
{
    BattleManager& run = BattleManager::Instance();
    const Table::GameCfg* cfg = Table::DataManager::Instance().GameConfig();
    ASSERT_NE(cfg, nullptr);
    // Fills the bag up to its limit, the table's BagMaxCount plus the run's bagAddCount. Together
    // with a roster of one hero under a limit of one, neither kind of offer has room.
    for (int i = 0; i < cfg->BagMaxCount + run.bagAddCount; ++i)
        run.LtBag.push_back(std::make_shared<ShopItem>(1, EItemType::ZhenTu));
    HeroCollect::Instance().HeroCardMaxNum = 1;
    HeroCollect::Instance().heroCardList = {Hero(9)->heroInfo};
    Stock({Hero(1), std::make_shared<ShopItem>(1, EItemType::JinNang)});
    // The free routes show only when the price cannot be paid, so the gold is taken away.
    run.CurrentTotalGold = 0;
    Open();
    struct Case {
        const char* slot;
        const char* panel;
        const char* button;
        int videos;
        const char* toast;
    };
    // With 3 videos the ad button is pressed; with 0 it is the gold-bar button, which 50 bars
    // against a price of 10 keep available. Both the item and the hero go through both routes.
    for (const Case& c : std::vector<Case>{
             {"Pub1", "Canvas/3/UIConfirmBuyItemPanel(Clone)/Window", "AdItemFreeBtn", 3, "背包已满!"},
             {"Pub1", "Canvas/3/UIConfirmBuyItemPanel(Clone)/Window", "ExpendBtn", 0, "背包已满!"},
             {"Pub0", "Canvas/3/UIConfirmBuyHeroPanel(Clone)/Window", "AdHeroFreeBtn", 3, "英雄数量达到上限!"},
             {"Pub0", "Canvas/3/UIConfirmBuyHeroPanel(Clone)/Window", "ExpendBtn", 0, "英雄数量达到上限!"}}) {
        SCOPED_TRACE(std::string(c.slot) + " " + c.button);
        Global::advideoNum = c.videos;
        SetCoinBars(50, 10);
        ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/" + c.slot));
        Settle(0.3);
        ASSERT_TRUE(driver->Press(std::string(c.panel) + "/Buttons/" + c.button));
        driver->Frames(3);
        EXPECT_TRUE(Toasted(c.toast));
        // A refusal must spend nothing: no video shown, no server timer started, the free purchase
        // still there and the video count as it was.
        EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, 0);
        EXPECT_FALSE(NetManager::Instance()->isStartInstageTimer);
        EXPECT_TRUE(run.isAdShopBuy);
        EXPECT_EQ(Global::advideoNum, c.videos);
        UIManager::Instance().CloseAllUI();
        UIManager::Instance().Show(UIID::UIBattlePanel);
        // The next case may expect the same text, and Toasted would accept a toast left over from
        // this one, so game time is run between them.
        driver->Seconds(2.5);
    }
}

TEST_F(ShopPlaneTest, AFreePurchaseByVideoBuysTheOfferAndUsesTheRunsFreePurchase)
{
    Stock({std::make_shared<ShopItem>(1, EItemType::JinNang)});
    // Without gold the popup offers the video. One finished video takes the count from 3 to 2 and
    // spends isAdShopBuy, while the gold stays at 0 and the offer lands in the bag.
    BattleManager::Instance().CurrentTotalGold = 0;
    Open();
    ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/Pub0"));
    Settle(0.3);
    ASSERT_TRUE(driver->Press(Buy19 + "/Buttons/AdItemFreeBtn"));
    driver->Frames(3);
    EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, 1);
    EXPECT_EQ(Global::advideoNum, 2);
    EXPECT_EQ(BattleManager::Instance().LtBag.size(), 1u);
    EXPECT_FALSE(BattleManager::Instance().isAdShopBuy);
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, 0);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmBuyItemPanel));
}

TEST_F(ShopPlaneTest, AdPacksOpenTheirPopupAndThenThePackByEachRoute)
{
    struct Case {
        const char* button;
        int32_t pack;
        bool pass;
        bool finishes;
        int videosAfter;
        int adsOpened;
        bool granted;
    };
    // Three outcomes: the pass grants without opening an ad and leaves 3 videos; a finished video
    // grants and leaves 2; a skipped one was opened but grants nothing and takes nothing from the
    // count.
    const std::vector<Case> cases = {
        {"AdJinNangPack", 4, true, true, 3, 0, true},
        {"AdZhenFaPack", 24, false, true, 2, 1, true},
        {"AdHeroPack", 13, false, false, 3, 1, false},
    };
    Stock({Hero(1)});
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        BattleManager::Instance().adFreeBattle = c.pass;
        Global::advideoNum = 3;
        // The counter lives in a singleton and would otherwise add up over the cases.
        AdSdk::AdNetwork::Instance().videosShown = 0;
        AdSdk::AdNetwork::Instance().script.end = c.finishes ? AdSdk::VideoEnd::Complete : AdSdk::VideoEnd::Skip;
        recorder->packs.clear();
        ASSERT_TRUE(driver->Press(Shop + "/Ads/" + c.button));
        Settle(0.3);
        ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIConfirmBuyItemPanel));
        EXPECT_FALSE(driver->IsActive(Buy19 + "/Buttons/PriceBuyBtn"));
        EXPECT_EQ(driver->IsActive(Buy19 + "/Buttons/AdItemFreeBtn/AdFreeImage"), c.pass);
        if (c.pack == 24) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_buy_item_panel.png")));
        }
        ASSERT_TRUE(driver->Press(Buy19 + "/Buttons/AdItemFreeBtn"));
        Settle(0.3);
        EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, c.adsOpened);
        EXPECT_EQ(Global::advideoNum, c.videosAfter);
        // Asserted rather than expected, because the first entry is read right after it.
        ASSERT_EQ(recorder->packs.size(), c.granted ? 1u : 0u);
        if (c.granted) {
            EXPECT_EQ(recorder->packs[0].Get<int32_t>(0), c.pack);
            EXPECT_EQ(recorder->packs[0].Get<int32_t>(1), 1);
            EXPECT_EQ(recorder->packs[0].Get<ESourceType>(2), ESourceType::AdVideo);
            EXPECT_TRUE(BattleManager::Instance().isPackPlane) << "the run screen took the pack";
            EXPECT_FALSE(HasError("wanted as")) << "the source is read as it is pushed";
        }
        // The event makes the shop look at its ad buttons again. A used one has to go, while the
        // one whose video was skipped stays for another try.
        EventMgr::Instance().PushEvent(EventEnum::RefreshShopPlane);
        Settle(0.3);
        EXPECT_EQ(driver->IsActive(Shop + "/Ads/" + c.button), !c.granted) << "used once per run";
        if (!c.granted) {
            EXPECT_TRUE(Toasted(AdManager::NotFinishedMessage));
        }
    }
}

TEST_F(ShopPlaneTest, AdButtonsHideWithoutVideosOrGoldBarsEvenUnderThePass)
{
    Stock({Hero(1)});
    BattleManager::Instance().adFreeBattle = true;
    Global::advideoNum = 0;
    // 10 bars against a price of 10 are not enough. The route wants strictly more than the price,
    // as the step to 11 below shows.
    SetCoinBars(10, 10);
    Open();
    for (const char* button : {"AdJinNangPack", "AdZhenFaPack", "AdHeroPack", "AdRefreshPub", "AdLockPub",
                               "AdHeroAddMaxNum", "AdPubCount", "AdJinNangMax", "AdPlayCardMax"})
        EXPECT_FALSE(driver->IsActive(Shop + "/Ads/" + button)) << button;
    SetCoinBars(11, 10);
    // The bars were changed without the panel knowing, so the event has to make it look again.
    // AdRefreshPub stays hidden even with enough bars.
    EventMgr::Instance().PushEvent(EventEnum::RefreshAdBtnShow);
    EXPECT_TRUE(driver->IsActive(Shop + "/Ads/AdLockPub"));
    EXPECT_FALSE(driver->IsActive(Shop + "/Ads/AdRefreshPub"));
}

TEST_F(ShopPlaneTest, TheTavernSlotOfferBuysTheNextDecreeAndABoughtOneIsRefusedBeforeAnyVideo)
{
    Stock({Hero(1)});
    Open();
    ASSERT_TRUE(driver->IsActive(Shop + "/Ads/AdPubCount"));
    // The popup names no decree; the check on decree 1 below shows which one the first grant buys.
    ASSERT_TRUE(driver->Press(Shop + "/Ads/AdPubCount"));
    Settle(0.3);
    ASSERT_TRUE(driver->Press(Confirm + "/DoubleButton2/AdConfirmBtn"));
    Settle(0.3);
    ZhengLingCollect& decrees = ZhengLingCollect::Instance();
    EXPECT_TRUE(decrees.HadBuyZhengLing(1));
    EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, 1);
    EXPECT_TRUE(Toasted("酒馆槽位添加成功"));
    EXPECT_FALSE(driver->IsActive(Shop + "/Ads/AdPubCount")) << "used once per run";

    // Decree 2 granted elsewhere while the offer still shows: it would grant nothing, so it is
    // refused before any video, dialog or server call.
    BattleManager::Instance().isAdPubAddCount = true;
    Plane()->RefreshAddPubCountBtn();
    ASSERT_TRUE(driver->IsActive(Shop + "/Ads/AdPubCount"));
    decrees.BuyZhengLing(2);
    // No videos and 50 bars would lead to the gold-bar route, so the checks look for its dialog
    // and its server timer. The video count is still the 1 from the first grant, and the flag
    // stays unused.
    Global::advideoNum = 0;
    SetCoinBars(50, 10);
    ASSERT_TRUE(driver->Press(Shop + "/Ads/AdPubCount"));
    Settle(0.3);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmPanel));
    EXPECT_FALSE(NetManager::Instance()->isStartInstageTimer);
    EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, 1);
    EXPECT_TRUE(BattleManager::Instance().isAdPubAddCount);
}

TEST_F(ShopPlaneTest, TheLockAndTheHeroSlotAreGrantedOnceAndSurviveAResume)
{
    BattleManager& run = BattleManager::Instance();
    ShopManager& shop = ShopManager::Instance();
    HeroCollect& heroes = HeroCollect::Instance();
    run.LoadGameData();  // a new run, with its records
    // Run, heroes and shop are loaded in the same order as at the resume below. The plane type is
    // set and the slot count is taken afterwards, since loading can replace what SetUp wrote.
    heroes.SetData();
    shop.Init();
    run.battlePlaneType = BattlePlaneType::Shop;
    ASSERT_TRUE(run.isAdLockPub && run.isAdHeroAddMaxNum) << "every offer is there at a new run";
    const int32_t slots = heroes.HeroCardMaxNum;
    Stock({Hero(1)});
    Open();
    ASSERT_TRUE(driver->Press(Shop + "/Ads/AdLockPub"));
    Settle(0.3);
    ASSERT_TRUE(driver->Press(Confirm + "/DoubleButton2/AdConfirmBtn"));
    Settle(0.5);
    ASSERT_TRUE(driver->Press(Shop + "/Ads/AdHeroAddMaxNum"));
    Settle(0.3);
    ASSERT_TRUE(driver->Press(Confirm + "/DoubleButton2/AdConfirmBtn"));
    Settle(0.3);
    EXPECT_TRUE(shop.adLockPub);
    EXPECT_EQ(heroes.HeroCardMaxNum, slots + 1);
    EXPECT_FALSE(driver->IsActive(Shop + "/Ads/AdLockPub"));
    EXPECT_FALSE(driver->IsActive(Shop + "/Ads/AdHeroAddMaxNum"));
    EXPECT_TRUE(Toasted("酒馆锁定成功"));
    EXPECT_TRUE(Toasted("英雄槽位增加成功"));

    // The state under test is spread over three managers: the offer flags in the run, the lock in
    // the shop and the slot limit in the heroes. Leaving out one of these saves would lose its
    // part.
    run.SaveData();
    shop.SaveData();
    heroes.SaveData();
    shop.Dispose();
    // The values in memory are spoilt on purpose, the flags back to true and the slot limit to 0,
    // so the expected ones can come only from the saved records.
    run.isAdLockPub = run.isAdHeroAddMaxNum = true;
    heroes.HeroCardMaxNum = 0;
    run.LoadGameData();
    heroes.SetData();
    shop.Init();
    EXPECT_FALSE(run.isAdLockPub);
    EXPECT_FALSE(run.isAdHeroAddMaxNum);
    // An offer that was not taken has to come back as unused, which shows that the resume does not
    // simply clear the flags.
    EXPECT_TRUE(run.isAdJinNangPack);
    EXPECT_TRUE(shop.adLockPub);
    EXPECT_EQ(heroes.HeroCardMaxNum, slots + 1);
    EventMgr::Instance().PushEvent(EventEnum::RefreshShopPlane);
    Settle(0.3);
    EXPECT_FALSE(driver->IsActive(Shop + "/Ads/AdLockPub"));
    EXPECT_FALSE(driver->IsActive(Shop + "/Ads/AdHeroAddMaxNum"));
    EXPECT_TRUE(driver->IsActive(Shop + "/Ads/AdJinNangPack"));
}

TEST_F(ShopPlaneTest, TheTipsBoxStaysInsideTheCanvasWhateverTheDevicePixels)
{
    struct Case {
        float anchor, box;
    };
    // The box is held within 340 units to either side of the centre: an anchor at -540 gives -340,
    // 200 stays 200 and 540 gives 340.
    for (const Case& c : std::vector<Case>{{-540, -340}, {-400, -340}, {0, 0}, {200, 200}, {330, 330}, {540, 340}})
        EXPECT_FLOAT_EQ(UIItemTipsPanel::BoxX(c.anchor, 340), c.box) << c.anchor;

    BattleManager& run = BattleManager::Instance();
    auto chart = std::make_shared<ShopItem>(1, EItemType::ZhenTu);
    // The bag is filled before the panel opens, so the slot shows without an event. The second
    // chart below arrives under the open panel and needs OnAddItemToBag.
    run.LtBag = {chart};
    Stock({Hero(1)});
    Open();
    engine::SceneObject* slot = driver->Find(Panel + "/Top/Bag/Bag0");
    ASSERT_TRUE(slot && slot->ActiveSelf());
    ASSERT_TRUE(driver->Press(Panel + "/Top/Bag/Bag0"));
    Settle(0.3);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIItemTipsPanel));
    const std::string tips = "Canvas/4/UIItemTipsPanel(Clone)";
    const engine::Vector2 box = driver->Find(tips + "/Box")->Rect().AnchoredPosition();
    // The first bag slot lies beyond the left limit, so the box stops at -340. Its pointer leans
    // toward the slot but must not go further left than -120.
    EXPECT_FLOAT_EQ(box.x, -340.f) << "a bag slot at the far left, on a screen " << engine::Screen::Width()
                                   << " pixels wide";
    EXPECT_GE(driver->Find(tips + "/Box/Pointer")->Rect().AnchoredPosition().x, -120.f);
    EXPECT_EQ(driver->TextOf(tips + "/Box/SellBtn/Price"), std::to_string(chart->SellPrice()));
    EXPECT_TRUE(driver->Screenshot(Shot("run_item_tips.png")));
    // Taken just before the sale, so the check is on the difference, which has to be the chart's
    // sell price.
    const int gold = run.CurrentTotalGold;
    ASSERT_TRUE(driver->Press(tips + "/Box/SellBtn"));
    Settle(0.3);
    EXPECT_TRUE(run.LtBag.empty());
    EXPECT_EQ(run.CurrentTotalGold, gold + chart->SellPrice());
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIItemTipsPanel));

    auto used = std::make_shared<ShopItem>(2, EItemType::ZhenTu);
    run.LtBag = {used};
    EventMgr::Instance().PushEvent(EventEnum::OnAddItemToBag);
    ASSERT_TRUE(driver->Press(Panel + "/Top/Bag/Bag0"));
    Settle(0.3);
    ASSERT_TRUE(driver->IsActive(tips + "/Box/UseBtn"));
    ASSERT_TRUE(driver->Press(tips + "/Box/UseBtn"));
    Settle(0.3);
    EXPECT_TRUE(run.LtBag.empty()) << "the chart was used";
}

TEST_F(ShopPlaneTest, AKeptBuyPopupTurnsItsGlowAtOneSpeedAtEveryOpening)
{
    const UILoaderInfo* info = UIManager::Instance().GetLoaderInfo(UIID::UIConfirmBuyHeroPanel);
    ASSERT_NE(info, nullptr);
    // The loader info is read-only, so a changed copy is pushed in its place. With IsDestroy off
    // the popup is kept when it closes and shown again, which the repeated openings rely on. The
    // push has to come before the first opening.
    UILoaderInfo kept = *info;
    kept.IsDestroy = false;
    UIManager::Instance().PushLoaderInfo(kept);
    Stock({Hero(1)});
    Open();
    // Measures the turn over one second of the driver's clock. The glow is looked up anew at each
    // call, so no pointer is held across openings.
    auto turnOverASecond = [&] {
        engine::SceneObject* glow = driver->Find(Buy16 + "/Glow");
        const float start = glow->Rect().LocalEulerAngles().z;
        driver->Seconds(1);
        return glow->Rect().LocalEulerAngles().z - start;
    };
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/Pub0"));
        Settle(0.3);
        ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIConfirmBuyHeroPanel));
        if (opening == 0) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_buy_hero_panel.png")));
        }
        // The glow turns 60 degrees a second at each opening. If an opening started another
        // rotation on top of the kept one, the second would read about 120 and the third about
        // 180.
        EXPECT_NEAR(turnOverASecond(), 60.f, 2.f);
        ASSERT_TRUE(driver->Press(Buy16 + "/CloseBtn"));
        Settle(0.3);
    }
}

// The buy popup's title sits on a ribbon, which a soldier offer (it has no name) leaves out.
TEST_F(ShopPlaneTest, TheBuyPopupShowsItsRibbonOnlyWithATitle)
{
    // Both offers use the same item popup, so the ribbon has to follow the offer at each opening:
    // off for the soldier, then on for the named item.
    Stock({Soldier(5), std::make_shared<ShopItem>(1, EItemType::JinNang)});
    Open();
    for (const auto& [slot, titled] : std::vector<std::pair<std::string, bool>>{{"Pub0", false}, {"Pub1", true}}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/" + slot));
        Settle(0.3);
        ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIConfirmBuyItemPanel));
        EXPECT_EQ(driver->TextOf(Buy19 + "/Ribbon/Title").empty(), !titled);
        EXPECT_EQ(driver->IsActive(Buy19 + "/Ribbon"), titled);
        if (!titled) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_buy_soldier_panel.png")));
        }
        ASSERT_TRUE(driver->Press(Buy19 + "/CloseBtn"));
        Settle(0.3);
    }
}

// A free grant by the pass or a video says what it gave, as a purchase shows its price taken (the
// gold-bar route's answer toasts the bars it took).
TEST_F(ShopPlaneTest, AFreeGrantToastsWhatItGave)
{
    struct Case {
        int slot;
        // Refers to one of the path constants at the top of the file, which outlive the case
        // table.
        const std::string& panel;
        const char* button;
        bool pass;
        int videos;
    };
    const std::vector<Case> cases = {
        {0, Buy19, "AdItemFreeBtn", true, 3},
        {0, Buy19, "AdItemFreeBtn", false, 3},
        {1, Buy16, "AdHeroFreeBtn", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + c.button);
        // Each case starts from closed panels, a new stock and a restored free purchase, because
        // the one before has used up its offer and the flag.
        UIManager::Instance().CloseAllUI();
        Stock({std::make_shared<ShopItem>(1, EItemType::JinNang), Hero(1)});
        // Holding the offer keeps it alive after the purchase takes it out of LtPub; its name is
        // still needed for the message.
        const ShopItemPtr offer = ShopManager::Instance().LtPub[c.slot];
        BattleManager& run = BattleManager::Instance();
        run.CurrentTotalGold = 0;
        run.isAdShopBuy = true;
        run.adFreeBattle = c.pass;
        Global::advideoNum = c.videos;
        // The gold-bar route could pay too, 50 against 10, but with videos left the free button is
        // the one that shows.
        SetCoinBars(50, 10);
        Open();
        ASSERT_TRUE(driver->Press(Shop + "/Pub/Grid/Pub" + std::to_string(c.slot)));
        Settle(0.3);
        ASSERT_TRUE(driver->Press(c.panel + "/Buttons/" + c.button));
        Settle(0.3);
        EXPECT_FALSE(run.isAdShopBuy) << "granted";
        // The expected text comes from the popup's own function, so it is first checked to contain
        // the offer's name. Without that, an empty or generic message could match itself.
        const std::string message = UIConfirmBuyBase::GrantedMessage(*offer);
        EXPECT_NE(message.find(offer->Name()), std::string::npos) << message;
        EXPECT_TRUE(Toasted(message));
        if (c.pass) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_shop_free_grant.png")));
        }
    }
}
