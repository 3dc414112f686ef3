/*
 * Exercises the shop as a whole: drawing the decree, pack and tavern offers, refreshing, buying,
 * using at once, selling, and saving. The fixture loads small tables with flat prices, starts the
 * collectors and the shop, and gives the run 100 gold, so most sums below can be followed from
 * that figure. EnterShop fills the offer lists, BuyItem and BuyAndUseItem take an offer out of
 * them, and NextRound moves the run on so that the next visit draws again. Offers are compared as
 * pointers where identity matters and as text where a reload creates new objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopItemCodec.h"
#include "content/shop/ShopManager.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/ShopSaveData.h"
#include "engine/Preferences.h"

namespace {

using ShopTables::LevelWeight;
using ShopTables::Row;

// Only hero 30 gets this hook, so a sale of another hero runs no skill.
constexpr int kSellHook = static_cast<int>(MagicEventEnum::Sell);

// Ids run from 1 to count, and the maker receives the id, which lets it single out one row.
std::vector<nlohmann::json> Rows(int count, const std::function<nlohmann::json(int)>& make)
{
    std::vector<nlohmann::json> rows;
    for (int id = 1; id <= count; ++id) rows.push_back(make(id));
    return rows;
}

// Rows 1 to 6 carry the same weight text, so a test that moves the run on keeps drawing under the
// same weights.
std::vector<nlohmann::json> Weights(const std::string& weight)
{
    std::vector<nlohmann::json> rows;
    for (int round = 1; round <= 6; ++round) rows.push_back(LevelWeight(round, weight));
    return rows;
}

// Free means a price rate of 0, not a low price. An empty list counts as free too.
bool AllFree(const std::vector<ShopItemPtr>& items)
{
    return std::all_of(items.begin(), items.end(), [](const ShopItemPtr& i) { return i->PriceRate() == 0; });
}

class ShopManagerTest : public ShopTest {
protected:
    ShopManagerTest() { Load(); }
    // The tutorial's shop of level 1, round 1 is set-up 5; it applies once UseGuideSetUps takes it.
    void Load()
    {
        // The package and pub texts hold one offer per part: "11:12" puts heroes 11 and 12 in the
        // tavern, in that order.
        const nlohmann::json guide = Row<Table::GuidePeizhiCfg>({{"id", 5},
                                                                 {"type", 3},
                                                                 {"level", 1},
                                                                 {"round", 1},
                                                                 {"zhengLing", 2},
                                                                 {"package", "6:2"},
                                                                 {"pub", "11:12"}});
        LoadTables(
            {{"tbgameconfig", {ShopTables::Settings()}},
             {"tbhero", Rows(30,
                             [](int id) {
                                 return ContentTables::HeroRow(id, 3, id == 30 ? "Seller" : "",
                                                               id == 30 ? kSellHook : 0);
                             })},
             {"tbjinnang",
              Rows(12,
                   [](int id) {
                       // No handler is built for this skill name, which the refused-purchase test
                       // needs for a card that cannot be used.
                       return Row<Table::JinNangCfg>({{"id", id}, {"star", 1}, {"buy", 4}, {"skill", "NotBuilt"}});
                   })},
             {"tbzhentu", Rows(13,
                               [](int id) {
                                   // A chart costs 3 and so sells for 1, the figures behind the
                                   // gold sums in the buying and selling tests.
                                   return Row<Table::ZhenTuCfg>({{"id", id}, {"star", 1}, {"buy", 3}});
                               })},
             {"tbcard",
              Rows(8,
                   [](int id) {
                       return Row<Table::CardCfg>({{"id", id}, {"value", id}, {"color_type", 1}, {"price", 2}});
                   })},
             {"tbpackage",
              {Row<Table::PackageCfg>({{"id", 4}, {"buy", 5}}), Row<Table::PackageCfg>({{"id", 5}, {"buy", 5}})}},
             {"tbzhengling",
              {Row<Table::ZhengLingCfg>({{"id", 1},
                                         {"star", 1},
                                         {"unlock", 2},
                                         {"show", 1},
                                         {"buy", 6},
                                         {"function", "AddPlayCardMaxCount"},
                                         {"param1", "1"}}),
               Row<Table::ZhengLingCfg>(
                   {{"id", 2}, {"star", 1}, {"unlock", 0}, {"show", 1}, {"buy", 6}, {"function", "BuyUnlock"}}),
               Row<Table::ZhengLingCfg>(
                   {{"id", 7}, {"star", 1}, {"unlock", 8}, {"show", 1}, {"function", "BuyUnlock"}}),
               Row<Table::ZhengLingCfg>(
                   {{"id", 8}, {"star", 1}, {"unlock", 0}, {"show", 1}, {"function", "BuyUnlock"}})}},
             {"tblevelhero", Weights("3:100")},
             {"tblevelzhentu", Weights("1:100")},
             {"tbleveljinnang", Weights("1:100")},
             {"tblevelpackage", Weights("4:50|5:50")},
             {"tblevelzhenling", Weights("1:100")},
             {"tbguidepeizhi", std::vector<nlohmann::json>{guide}}});
        // Room for five heroes; the refusal test sets this to 0 to close the list.
        HeroCollect::Instance().HeroCardMaxNum = 5;
        PackageCollect::Instance().Init();
        ZhengLingCollect::Instance().Init();
        // Comes after the tables and both collectors, because the shop draws on them. Init also
        // writes the first save record.
        shop.Init();
        run.SetCurrentTotalGold(100);
    }
    // A level has three rounds: from level 1, round 3 this goes to level 2, round 1.
    // BattleRoundCount keeps counting and does not start over.
    void NextRound()
    {
        run.BattleRoundCount += 1;
        if (++run.Round > 3) {
            run.Round = 1;
            run.Level += 1;
        }
    }
    ShopItemPtr First(std::vector<ShopItemPtr>& items, EItemType type)
    {
        auto found =
            std::find_if(items.begin(), items.end(), [type](const ShopItemPtr& i) { return i->ItemType() == type; });
        return found == items.end() ? nullptr : *found;
    }

    // Member references are bound before the constructor body, which matters because Load uses
    // both.
    ShopManager& shop = ShopManager::Instance();
    BattleManager& run = BattleManager::Instance();
};

TEST_F(ShopManagerTest, TheTavernDrawSplitsItsRangeByWeight)
{
    struct Case {
        int draw;
        EPubType slot;
    };
    // The upper bounds are included. Heroes hold 0 to 100, then the two weights of 50 are stacked
    // on top: strategy cards up to 150, charts up to 200, and soldiers take what is left.
    for (const Case& c : std::vector<Case>{{0, EPubType::Hero},
                                           {100, EPubType::Hero},
                                           {101, EPubType::JinNang},
                                           {150, EPubType::JinNang},
                                           {151, EPubType::ZhenTu},
                                           {200, EPubType::ZhenTu},
                                           {201, EPubType::Card},
                                           {239, EPubType::Card}})
        EXPECT_EQ(ShopManager::PubSlotOf(c.draw, 50, 50), c.slot) << c.draw;

    const std::vector<ShopItemPtr> tavern = shop.GetPubItems(0);
    ASSERT_EQ(tavern.size(), 5u);
    std::vector<EItemType> kinds;
    for (const ShopItemPtr& item : tavern) kinds.push_back(item->ItemType());
    EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end(), [](EItemType a, EItemType b) {
        // Soldiers fall into the last rank, and equal ranks pass, so a tavern without some of the
        // kinds is still in order.
        auto rank = [](EItemType t) {
            return t == EItemType::Hero ? 0 : t == EItemType::JinNang ? 1 : t == EItemType::ZhenTu ? 2 : 3;
        };
        return rank(a) < rank(b);
    }));
    // A hero or soldier offer already carries its finished hero or card when drawn; buying hands
    // over that object.
    for (const ShopItemPtr& item : tavern) {
        if (item->ItemType() == EItemType::Hero) {
            EXPECT_TRUE(item->heroInfo);
        }
        if (item->ItemType() == EItemType::Solider) {
            EXPECT_TRUE(item->soliderCard);
        }
    }
    // Puts the draw state back to where it was before the first call. With the same seed and the
    // same state, the tavern must come out with the same ids in the same places.
    run.refreshCount->Clear();
    run.heroPubList->clear();
    run.jinNangPubList->clear();
    run.zhenTuPubList->clear();
    std::vector<ShopItemPtr> again = shop.GetPubItems(0);
    ASSERT_EQ(again.size(), tavern.size());
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i]->ItemId(), tavern[i]->ItemId());

    shop.LtPub = tavern;
    // Adds one offer to the five on show instead of drawing the row again. The single refresh
    // event also shows that the two GetPubItems calls pushed none.
    shop.AddCardSlotGetNewItem();
    EXPECT_EQ(shop.LtPub.size(), 6u);
    EXPECT_EQ(Seen(EventEnum::OnShopRefresh).size(), 1u);
}

TEST_F(ShopManagerTest, EnteringTheShopDrawsOncePerRoundAndRedrawsOnlyEmptyRows)
{
    shop.EnterShop();
    ASSERT_TRUE(shop.BuyZhengLingItem);
    EXPECT_EQ(shop.LtPackage.size(), 3u);
    // The index is the pack's place in the row and is sent along when the pack is opened.
    for (size_t i = 0; i < shop.LtPackage.size(); ++i) EXPECT_EQ(shop.LtPackage[i]->itemIndex, static_cast<int>(i));
    EXPECT_EQ(shop.LtPub.size(), 5u);
    const std::vector<ShopItemPtr> tavern = shop.LtPub;
    const ShopItemPtr decree = shop.BuyZhengLingItem;

    shop.EnterShop();  // a resumed visit
    // Compares pointers, so these are the very same offers and not a new draw that happens to look
    // alike.
    EXPECT_EQ(shop.LtPub, tavern);
    EXPECT_EQ(shop.BuyZhengLingItem, decree);
    // An emptied row is filled again within the same round.
    shop.LtPub.clear();
    shop.EnterShop();
    EXPECT_EQ(shop.LtPub.size(), 5u);

    NextRound();
    shop.EnterShop();
    // The tavern is drawn anew in round 2, but the level is still 1 and the decree stays.
    EXPECT_EQ(shop.BuyZhengLingItem, decree) << "one decree per level";
    EXPECT_NE(shop.LtPub, tavern);
    // Forces a new decree within the level; the visit uses the mark up, so it works once.
    shop.mustAddZhengLing = true;
    shop.EnterShop();
    EXPECT_NE(shop.BuyZhengLingItem, decree);
    EXPECT_FALSE(shop.mustAddZhengLing);
}

TEST_F(ShopManagerTest, ALockedTavernIsKeptAndToppedUpAndTheFreeMarkFreesOneEntry)
{
    shop.EnterShop();
    // Leaves two offers so that the next draw has something to keep and something to add.
    shop.LtPub.resize(2);
    const std::vector<ShopItemPtr> kept = shop.LtPub;
    shop.adLockPub = true;
    run.initData = true;  // the new slot comes with the next draw, not as an extra offer now
    // One more place makes the tavern 5 + 1 = 6 offers at the next draw.
    run.SetPubAddCount(1);
    NextRound();
    shop.startCardPackFree = true;
    shop.EnterShop();
    ASSERT_EQ(shop.LtPub.size(), 6u);
    // The locked offers keep their objects and their place at the front; the four new ones follow.
    EXPECT_EQ(std::vector<ShopItemPtr>(shop.LtPub.begin(), shop.LtPub.begin() + 2), kept);
    // The lock is spent by this draw, so a later round draws freely unless it is set again.
    EXPECT_FALSE(shop.adLockPub);
    // The mark covers one visit: kept and new tavern offers and the packs get rate 0, and the mark
    // is cleared.
    EXPECT_TRUE(AllFree(shop.LtPub));
    EXPECT_TRUE(AllFree(shop.LtPackage));
    EXPECT_FALSE(shop.startCardPackFree);

    // With the lock and the mark both gone, the next round asks for prices again.
    NextRound();
    shop.EnterShop();
    EXPECT_FALSE(AllFree(shop.LtPub));
}

TEST_F(ShopManagerTest, TheTutorialSetsTheShopOfItsRound)
{
    // Has to come before EnterShop; without it the guide row in the table is ignored and the
    // normal draw applies.
    UseGuideSetUps({5});
    shop.EnterShop();
    ASSERT_TRUE(shop.BuyZhengLingItem);
    EXPECT_EQ(shop.BuyZhengLingItem->ItemId(), 2);
    // The two parts of "6:2" replace the usual three offers in this row.
    ASSERT_EQ(shop.LtPackage.size(), 2u);
    EXPECT_EQ(shop.LtPackage[0]->ItemType(), EItemType::ZhenTu);
    EXPECT_EQ(shop.LtPackage[1]->ItemId(), 2);
    ASSERT_EQ(shop.LtPub.size(), 2u);
    EXPECT_EQ(shop.LtPub[1]->heroInfo->tableId, 12);
    EXPECT_TRUE(log.Contains("设置新手引导配置商店酒馆英雄数据 : HeroId = 11"));
}

TEST_F(ShopManagerTest, RefreshPrices)
{
    shop.EnterShop();
    // With false the player pays the current price: 100 - 5 = 95, and the next refresh costs 6.
    shop.RefreshShop(false);
    EXPECT_EQ(run.CurrentTotalGold, 95);
    EXPECT_EQ(shop.RefreshGold, 6);
    // With true neither the gold nor the price changes, but both counters still go up, to 2.
    shop.RefreshShop(true);
    EXPECT_EQ(run.CurrentTotalGold, 95);
    EXPECT_EQ(shop.RefreshGold, 6);
    EXPECT_EQ(shop.RefreshTavernSum, 2);
    EXPECT_EQ(shop.refreshCount, 2);
    EXPECT_EQ(Seen(EventEnum::OnShopRefresh).size(), 2u);

    ZhengLingCollect& decrees = ZhengLingCollect::Instance();
    ASSERT_TRUE(decrees.BuyZhengLing(7));
    ASSERT_TRUE(decrees.BuyZhengLing(8));
    // With both decrees owned, setting 3 leaves a price of 0. Passing true sets the 3 as given.
    shop.SetRefreshGold(3, false);
    EXPECT_EQ(shop.RefreshGold, 0);
    shop.SetRefreshGold(3, true);
    EXPECT_EQ(shop.RefreshGold, 3);
    // The price stops at 0: 3 - 5 would be -2.
    shop.AddRefreshGold(-5);
    EXPECT_EQ(shop.RefreshGold, 0);
}

TEST_F(ShopManagerTest, BuyingFromEachSourceDeliversAndTakesTheOfferItself)
{
    // Two charts of the same id, told apart by their rate alone. Buying the second shows that the
    // shop removes the object it was given rather than the first match by id.
    shop.LtPub = {std::make_shared<ShopItem>(3, EItemType::ZhenTu), std::make_shared<ShopItem>(3, EItemType::ZhenTu)};
    shop.LtPub[1]->SetPriceRate(0);
    const ShopItemPtr firstChart = shop.LtPub[0];
    ASSERT_TRUE(shop.BuyItem(ESourceType::Pub, shop.LtPub[1], false));
    EXPECT_EQ(shop.LtPub, std::vector<ShopItemPtr>{firstChart}) << "the bought one leaves, not its twin";
    // The bought twin had rate 0, so the gold is untouched while the chart is in the bag.
    EXPECT_EQ(run.CurrentTotalGold, 100);
    EXPECT_EQ(run.LtBag.size(), 1u);

    auto hero = std::make_shared<ShopItem>(4, EItemType::Hero);
    hero->heroInfo = std::make_shared<HeroInfo>(4);
    shop.LtPub.push_back(hero);
    ASSERT_TRUE(shop.BuyItem(ESourceType::Pub, hero, false));
    EXPECT_EQ(run.CurrentTotalGold, 100 - hero->FinalPrice());
    ASSERT_EQ(HeroCollect::Instance().HeroCardList().size(), 1u);
    // The hero of the offer itself joins the list, so state set on it before the purchase is kept.
    EXPECT_EQ(HeroCollect::Instance().HeroCardList()[0], hero->heroInfo);

    auto soldier = std::make_shared<ShopItem>(2, EItemType::Solider);
    soldier->soliderCard = Card::Create(2);
    shop.LtPub.push_back(soldier);
    // Measured first, since the loaded card rows may already have put cards in the deck.
    const int32_t deckBefore = GameCore::Instance().GetAllCardCount();
    ASSERT_TRUE(shop.BuyItem(ESourceType::Pub, soldier, false));
    EXPECT_EQ(GameCore::Instance().GetAllCardCount(), deckBefore + 1);

    auto pack = std::make_shared<ShopItem>(5, EItemType::Package);
    // The pack is alone at position 0 but has index 2, so the event below must carry the offer's
    // own index and not its place in the list.
    pack->itemIndex = 2;
    shop.LtPackage = {pack};
    ASSERT_TRUE(shop.BuyItem(ESourceType::BaiHuo, pack, false));
    EXPECT_TRUE(shop.LtPackage.empty());
    const auto opened = Seen(EventEnum::RefreshPackagePlane);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Get<int32_t>(0), 5);
    EXPECT_EQ(opened[0].Get<int32_t>(1), 2);
    EXPECT_EQ(opened[0].Get<ESourceType>(2), ESourceType::BaiHuo);
    // Chart, hero, soldier and pack: one event per purchase, whatever the source.
    EXPECT_EQ(Seen(EventEnum::OnShopBuy).size(), 4u);
}

TEST_F(ShopManagerTest, ADecreeIsBoughtOnceAndAnOwnedOneTakesNoGold)
{
    shop.BuyZhengLingItem = std::make_shared<ShopItem>(1, EItemType::ZhengLing);
    ASSERT_TRUE(shop.BuyItem(ESourceType::ZhengLing, shop.BuyZhengLingItem, false));
    // Decree 1 costs 6, so 100 becomes 94, and the offer slot is emptied.
    EXPECT_EQ(run.CurrentTotalGold, 94);
    EXPECT_FALSE(shop.BuyZhengLingItem);
    EXPECT_TRUE(ZhengLingCollect::Instance().HadBuyZhengLing(1));

    // A separate offer for the same decree: the refusal goes by owned id, not by the offer object,
    // and comes before any gold is taken.
    auto again = std::make_shared<ShopItem>(1, EItemType::ZhengLing);
    EXPECT_FALSE(shop.BuyItem(ESourceType::ZhengLing, again, false));
    EXPECT_TRUE(Toasted("政令已购买!"));
    EXPECT_EQ(run.CurrentTotalGold, 94);
}

TEST_F(ShopManagerTest, RefusedPurchasesToastAndKeepTheGold)
{
    auto chart = std::make_shared<ShopItem>(3, EItemType::ZhenTu);
    // One gold short of the chart's price of 3.
    run.SetCurrentTotalGold(2);
    EXPECT_FALSE(shop.BuyItem(ESourceType::Pub, chart, false));
    EXPECT_TRUE(Toasted("金币不足!"));
    EXPECT_TRUE(shop.BuyItem(ESourceType::Pub, chart, true)) << "a video pays";
    // Plenty of gold again, so the refusals below can come only from the full bag and the full
    // hero list.
    run.SetCurrentTotalGold(100);
    // The chart paid by video is already in the bag; two more fill its three places.
    for (int i = 0; i < 2; ++i) run.LtBag.push_back(std::make_shared<ShopItem>(1, EItemType::ZhenTu));
    EXPECT_FALSE(shop.BuyItem(ESourceType::Pub, std::make_shared<ShopItem>(4, EItemType::ZhenTu), false));
    EXPECT_TRUE(Toasted("背包已满!"));
    HeroCollect::Instance().HeroCardMaxNum = 0;
    auto hero = std::make_shared<ShopItem>(4, EItemType::Hero);
    hero->heroInfo = std::make_shared<HeroInfo>(4);
    EXPECT_FALSE(shop.BuyItem(ESourceType::Pub, hero, false));
    EXPECT_TRUE(Toasted("英雄数量达到上限!"));
    EXPECT_EQ(run.CurrentTotalGold, 100);

    // A strategy card whose effect is not built is not used, so it is not paid for.
    run.LtBag.clear();
    // A failed use leaves both the gold and the offer as they were.
    auto card = std::make_shared<ShopItem>(1, EItemType::JinNang);
    shop.LtPub = {card};
    EXPECT_FALSE(shop.BuyAndUseItem(ESourceType::Pub, card));
    EXPECT_EQ(run.CurrentTotalGold, 100);
    EXPECT_EQ(shop.LtPub.size(), 1u);

    auto usable = std::make_shared<ShopItem>(5, EItemType::ZhenTu);
    shop.LtPub = {usable};
    EXPECT_TRUE(shop.BuyAndUseItem(ESourceType::Pub, usable));
    // The chart costs 3, so 100 becomes 97; payment follows only because the use succeeded.
    EXPECT_EQ(run.CurrentTotalGold, 97);
    EXPECT_TRUE(shop.LtPub.empty());
    EXPECT_TRUE(run.LtBag.empty()) << "used at once, never in the bag";
}

TEST_F(ShopManagerTest, SellingPaysTheSellPriceExceptForAForeverHero)
{
    auto chart = std::make_shared<ShopItem>(3, EItemType::ZhenTu);
    run.LtBag = {chart};
    shop.SellItem(chart);
    EXPECT_TRUE(run.LtBag.empty());
    // The chart's 3 is halved and cut to 1.
    EXPECT_EQ(run.CurrentTotalGold, 101);

    HeroCollect& heroes = HeroCollect::Instance();
    auto forever = std::make_shared<ShopItem>(2, EItemType::Hero);
    forever->heroInfo = std::make_shared<HeroInfo>(2);
    // A forever hero stays in the list, so the refused sale still counts as one owned hero in the
    // checks further down.
    forever->heroInfo->SetHeroType(EHeroType::Forever);
    heroes.AddHeroListId(forever->heroInfo, false);
    shop.SellItem(forever);
    EXPECT_TRUE(Toasted("永恒英雄不能出售!"));
    EXPECT_EQ(heroes.HeroCardList().size(), 1u);
    EXPECT_EQ(run.CurrentTotalGold, 101);

    int sellHooks = 0;
    // The fixture does not initialise HeroCollect, so the handler table may not exist yet and is
    // made here before a handler is added.
    if (!heroes.heroSkillDic) heroes.heroSkillDic = std::make_unique<HandlerTable<HeroCollect::SkillHandle>>();
    heroes.heroSkillDic->Add("Seller", [&](RoundDataPtr data) {
        // Counts calls for the sell event only, and passes the data on unchanged.
        sellHooks += data->EvenType == MagicEventEnum::Sell;
        return data;
    });
    auto seller = std::make_shared<ShopItem>(30, EItemType::Hero);
    seller->heroInfo = std::make_shared<HeroInfo>(30);
    heroes.AddHeroListId(seller->heroInfo, false);
    // A hero waiting in HeroAddList moves in when the sale frees a place: the list goes from
    // forever, seller to forever, joining.
    auto joining = std::make_shared<HeroInfo>(7);
    HeroData::Instance().HeroAddList = {joining};
    HeroData::Instance().SellHeroRate = 0;
    GameControl* fight = StartFight();
    // Sets the fight's card effect both in the fight and in the stored preference; one sale has to
    // clear the flag, the weakened cards and the stored value together.
    fight->saleHeroReplyCard = true;
    fight->weakenCardList = {3, 4};
    engine::Preferences::SetInt("saleHeroReplyCard", 1);
    // Read before the sale, while the hero and its price are still as offered.
    const int32_t price = seller->SellPrice();
    shop.SellItem(seller);
    EXPECT_EQ(sellHooks, 1);
    EXPECT_EQ(run.CurrentTotalGold, 101 + price);
    EXPECT_EQ(HeroData::Instance().SellHeroRate, 4);
    EXPECT_TRUE(HeroData::Instance().HeroAddList.empty());
    ASSERT_EQ(heroes.HeroCardList().size(), 2u);
    EXPECT_EQ(heroes.HeroCardList()[1], joining);
    EXPECT_FALSE(fight->saleHeroReplyCard);
    EXPECT_TRUE(fight->weakenCardList.empty());
    // The default is 1, so a missing key would fail as well: the sale has to store 0.
    EXPECT_EQ(engine::Preferences::GetInt("saleHeroReplyCard", 1), 0);
}

TEST_F(ShopManagerTest, TheShopRecordBringsBackTheOffersAndCounters)
{
    auto saved = PlayerDataManager::Instance().LoadFromJsonEx<ShopSaveData>(PlayerDataConst::ShopSaveData);
    // Init alone has to write the record; the shop has not been entered yet.
    ASSERT_TRUE(saved) << "a new run writes its record at once";
    EXPECT_EQ(*saved, ShopSaveData(5, -1, 0, 100, "", "", "", 0, 0, 0, 0, 1, 0, false));

    shop.EnterShop();
    shop.RefreshShop(false);
    // Takes 20 off the full 100, so the Discount read back below is 80.
    shop.SetDiscount(20);
    shop.adLockPub = true;
    // The lock and the zero rate are set after the last shop action, so they come back only if
    // Dispose writes them to the record.
    shop.LtPub[0]->SetPriceRate(0);
    // Kept as text because the reload builds new offer objects, whose pointers could not match.
    const std::string pub = ClassExtend::ListToString(shop.LtPub);
    const std::string packages = ClassExtend::ListToString(shop.LtPackage);
    const int32_t decree = shop.BuyZhengLingItem->ItemId();
    shop.Dispose();
    // The lists are really emptied, so what is found after Init must come from the record.
    EXPECT_TRUE(shop.LtPub.empty());

    shop.Init();
    EXPECT_EQ(ClassExtend::ListToString(shop.LtPub), pub);
    EXPECT_EQ(ClassExtend::ListToString(shop.LtPackage), packages);
    ASSERT_TRUE(shop.BuyZhengLingItem);
    EXPECT_EQ(shop.BuyZhengLingItem->ItemId(), decree);
    // The starting price 5 plus 1 for the one paid refresh; both counters below come back as 1 for
    // the same reason.
    EXPECT_EQ(shop.RefreshGold, 6);
    EXPECT_EQ(shop.Discount, 80);
    EXPECT_EQ(shop.RefreshTavernSum, 1);
    EXPECT_EQ(shop.refreshCount, 1);
    EXPECT_EQ(shop.curLevel, 1);
    EXPECT_TRUE(shop.adLockPub);
    EXPECT_EQ(shop.LtPub[0]->PriceRate(), 0);
}

}  // namespace
