/*
 * Uses strategy cards through JinNangCollect and checks their effects on cards, heroes, gold and
 * bag, along with the list of used cards. A successful use adds an entry such as "JinNang:2" to
 * that list, runs the hero hooks and raises JinNangUseCount; a refused one does none of this.
 * ZhenTuCollect writes its charts to the same list, and the repeat card YuZhe reads the last
 * entry, so the order of uses matters. The counters, roster and bag live in singletons, so the
 * loops reset whatever their checks read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ItemEffectFixture.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/fight/BattleEvents.h"
#include "battle/fight/RoundData.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/strategy/JinNangCollect.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/JinNangSaveData.h"

namespace {

using namespace ItemRows;

// Adds a counting hero effect and short ways to use a card, fill the bag and read refresh events.
// The references lead to singletons, so changes made through them outlast a single case.
class StrategyCardsTest : public ItemEffectTest {
public:
    StrategyCardsTest()
    {
        // The lambda captures this to count its calls, so it may only run while the fixture object
        // lives. It marks the effect as taken, and a test below expects a HeroCardScoreShow event
        // for each such run.
        RegisterHeroEffect("CardWatcher", [this](RoundDataPtr data) {
            ++hooked;
            data->IsTakeEffect = true;
            return data;
        });
    }
    bool Use(const std::string& skill) { return cards.Execute(CardId(skill)); }
    // Replaces the bag outright, without events or limit checks. The filler items are spells, so
    // they can't be mistaken for the cards and charts that the drawing cards add.
    void FillBag(int items)
    {
        run.LtBag.clear();
        for (int i = 0; i < items; ++i) run.LtBag.push_back(std::make_shared<ShopItem>(9, EItemType::FaShu));
    }
    // An index past the recorded events gives an empty list, so a missing event fails the
    // comparison instead of reading out of range.
    std::vector<int32_t> Refreshed(size_t index = 0) const
    {
        const auto seen = Seen(EventEnum::InvertSoldierRefreshShow);
        return index < seen.size() ? seen[index].Get<std::vector<int32_t>>(0) : std::vector<int32_t>{};
    }
    // Keeps the order of the cards, so a comparison with Refreshed checks the order in the event
    // too.
    static std::vector<int32_t> Ids(const std::vector<CardPtr>& cards)
    {
        std::vector<int32_t> ids;
        for (const CardPtr& card : cards) ids.push_back(card->CardValue);
        return ids;
    }

    int hooked = 0;
    JinNangCollect& cards = JinNangCollect::Instance();
    BattleManager& run = BattleManager::Instance();
    HeroCollect& heroes = HeroCollect::Instance();
};

TEST_F(StrategyCardsTest, RefusalsShowTheirMessageKeepTheCardAndChangeNothing)
{
    struct Case {
        const char* skill;
        std::function<void(StrategyCardsTest&)> setUp;
        const char* message;  // empty: refused without a message
    };
    // Captures by value, because the parameters are gone when the returned lambda runs. The words
    // pointer stays valid since it points to a string literal.
    auto select = [](const char* words, std::vector<size_t> picked) {
        return [=](StrategyCardsTest& t) { t.Table(words, picked); };
    };
    // The suit cards are refused below and above three cards. BianPai is refused with one card, as
    // it needs a pair, while RaiseCardNum also takes a single card, as a later test shows.
    const std::vector<Case> cases = {
        {"ToBeS", select("5s 9h", {}), "需要选择3张牌"},
        {"ToBeD", select("5s 9h Kd 2c", {0, 1, 2, 3}), "需要选择3张牌"},
        {"RaiseCardNum", select("5s 9h Kd", {0, 1, 2}), "请选择2张牌"},
        {"GongjiQianghua", select("5s 9h Kd", {0, 1, 2}), "请选择两张牌"},
        {"GuWuShiqi", select("5s", {}), "请选择两张牌"},
        {"LostCard", select("5s 9h Kd", {0, 1, 2}), "请选择两张牌!"},
        {"LuckCard", select("5s 9h Kd", {0, 1, 2}), "请选择2张牌"},
        {"LianRen", select("5s 9h", {0, 1}), "请选择1张牌"},
        {"GangTie", select("5s 9h", {0, 1}), "请选择1张牌"},
        {"BoLi", select("5s", {}), "请选择1张牌"},
        {"GoldCard", select("5s 9h", {0, 1}), "请选择1张牌"},
        {"ShiTou", select("5s 9h", {0, 1}), "请选择1张牌"},
        {"BaiZhan", select("5s 9h", {0, 1}), "请选择1张牌"},
        {"BianPai", select("5s 9h", {0}), "请选择2张牌"},
        {"AddWeapon", select("5s 9h", {0, 1}), "请选择1张牌"},
        {"AddWeapon", [](StrategyCardsTest& t) { t.Table("5s", {0})[0]->Weapon = 2; }, "士兵已有武器!"},
        {"HandCardsStrength", select("5s 6s 7s 8s 9s 10s", {0, 1, 2, 3, 4, 5}), "请选择5张牌"},
        {"RasieCardValue", select("5s 9h Kd", {0, 1, 2}), "请选择2张牌"},
        {"ZhaohuanYingxiong",
         [](StrategyCardsTest& t) {
             // These five join the hook hero kept from the start, so the roster is at its limit.
             for (int i = 0; i < 5; ++i) t.Hero(ThreeStarA);
         },
         "超出英雄上限!"},
        {"JiaWuQi", [](StrategyCardsTest& t) { t.Hero(ThreeStarA, 2); }, "没有不带武器的英雄"},
        {"YuZhe", [](StrategyCardsTest&) {}, "尚未使用任何锦囊或阵图"},
        {"YuZhe",
         [](StrategyCardsTest& t) {
             // The list isn't empty, but its last entry is YuZhe itself, id 15, which can't repeat
             // itself.
             t.cards.usedJinNangList = {"ZhenTu:3", "JinNang:15"};
         },
         "上一张卡也是接二连三"},
        {"YuZhe",
         [](StrategyCardsTest& t) {
             // The last entry could be repeated; it is the two items, a full bag in these tests,
             // that stop it.
             t.cards.usedJinNangList = {"JinNang:3"};
             t.FillBag(2);
         },
         "背包已满！"},
        {"Wuzhongshengyou", [](StrategyCardsTest& t) { t.FillBag(2); }, ""},
        {"Libingmoma", [](StrategyCardsTest& t) { t.FillBag(2); }, ""},
    };
    // The hook hero carries a weapon on purpose: a bare one would give JiaWuQi a target, and that
    // row would no longer be refused.
    Hero(JinNangHook, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + ": " + c.message);
        // Keeps the hook hero, first in the roster, and drops the heroes added by the row before.
        heroes.heroCardList.resize(1);
        cards.usedJinNangList.clear();
        FillBag(0);
        ClearToasts();
        c.setUp(*this);
        hooked = 0;
        // Taken after setUp, so that the prepared table, bag or roster doesn't count as a change.
        const State before = Snapshot();
        EXPECT_FALSE(Use(c.skill));
        // Tests the first character: an empty message means the two drawing cards, which are
        // refused on a full bag without the toast that YuZhe shows.
        if (*c.message) {
            EXPECT_TRUE(ToastShown(c.message));
        } else {
            EXPECT_FALSE(ToastShown("背包已满！"));
        }
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(hooked, 0) << "a refused card runs no hero hook";
    }
}

TEST_F(StrategyCardsTest, OnlyASuccessfulUseIsRecordedHookedAndCounted)
{
    const HeroInfoPtr watcher = Hero(JinNangHook);
    Hero(ThreeStarA);
    // One selected card suits LianRen but not BianPai, so of the three uses below the middle one
    // fails and must leave no trace.
    Table("5s 9h", {0});
    EXPECT_TRUE(Use("LianRen"));
    EXPECT_FALSE(Use("BianPai"));
    EXPECT_TRUE(Use("Rijindoujin"));
    // The list holds the two successes in order of use, each with its family name and id.
    EXPECT_EQ(cards.UsedJinNangList(), (std::vector<std::string>{"JinNang:" + std::to_string(CardId("LianRen")),
                                                                 "JinNang:" + std::to_string(CardId("Rijindoujin"))}));
    EXPECT_EQ(HeroData::Instance().JinNangUseCount, 2);
    EXPECT_EQ(hooked, 2);
    const auto shown = Seen(EventEnum::HeroCardScoreShow);
    ASSERT_EQ(shown.size(), 2u);
    const HeroEffectShown* first = PayloadOf<EventEnum::HeroCardScoreShow>(shown[0]);
    ASSERT_TRUE(first);
    // The event must name the hero with the hook, not the other one on the roster.
    EXPECT_EQ(first->hero, watcher);

    // An id without a row and a row whose skill has no handler are logged differently, but both
    // return false and leave the count at 2.
    EXPECT_FALSE(cards.Execute(99));
    EXPECT_TRUE(log.Contains("锦囊Id不对:99"));
    EXPECT_FALSE(cards.Execute(40));
    EXPECT_TRUE(log.Contains("锦囊技能不对:40"));
    EXPECT_EQ(HeroData::Instance().JinNangUseCount, 2);
}

TEST_F(StrategyCardsTest, FromTheBagAUsedCardLeavesAndARefusedOneComesBack)
{
    // With nothing selected LianRen is refused, while Rijindoujin works without a selection.
    Table("5s 9h", {});
    const auto used = std::make_shared<ShopItem>(CardId("Rijindoujin"), EItemType::JinNang);
    const auto refused = std::make_shared<ShopItem>(CardId("LianRen"), EItemType::JinNang);
    run.LtBag = {refused, used};
    EXPECT_FALSE(run.UsetItem(refused, false));
    EXPECT_TRUE(run.UsetItem(used, false));
    // Comparing the whole bag shows both halves at once: the used card is gone and the refused one
    // is back as the same object.
    EXPECT_EQ(run.LtBag, std::vector<ShopItemPtr>{refused});
    EXPECT_EQ(cards.GetOwnJinNangList(), std::vector<int32_t>{CardId("LianRen")});
}

TEST_F(StrategyCardsTest, EnhancementCardsSetTheirEnhancementWithCountersAndRefresh)
{
    struct Case {
        const char* skill;
        size_t selected;
        StrengCardTypeEnum type;
    };
    for (const Case& c :
         {Case{"GongjiQianghua", 2, StrengCardTypeEnum::JiangLi}, Case{"GuWuShiqi", 1, StrengCardTypeEnum::BeiLv},
          Case{"LuckCard", 2, StrengCardTypeEnum::XingYun}, Case{"LianRen", 1, StrengCardTypeEnum::WanNeng},
          Case{"GangTie", 1, StrengCardTypeEnum::GangTie}, Case{"BoLi", 1, StrengCardTypeEnum::BoLi},
          Case{"GoldCard", 1, StrengCardTypeEnum::HuangJin}, Case{"ShiTou", 1, StrengCardTypeEnum::ShiTou},
          Case{"BaiZhan", 1, StrengCardTypeEnum::BaiZhan}}) {
        SCOPED_TRACE(c.skill);
        itemEvents.clear();
        HeroData& data = HeroData::Instance();
        // The counters live in a singleton, so without this each pass would add to the sums of the
        // last.
        data.QiangHua = data.GangTie = data.ShiTou = 0;
        std::vector<size_t> picked;
        for (size_t i = 0; i < c.selected; ++i) picked.push_back(i);
        const auto table = Table("5s 9h 3d", picked);
        EXPECT_TRUE(Use(c.skill));
        // The picked cards are always the first ones, so this prefix is the selection; 3d at
        // position 2 is never picked and must stay plain.
        std::vector<CardPtr> changed(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(c.selected));
        for (const CardPtr& card : changed) EXPECT_EQ(card->statusEnum, c.type);
        EXPECT_EQ(table[2]->statusEnum, StrengCardTypeEnum::Null);
        EXPECT_EQ(Refreshed(), Ids(changed));
        // QiangHua counts enhanced cards, not uses: GongjiQianghua with two cards adds 2. GangTie
        // and ShiTou have a counter of their own on top.
        EXPECT_EQ(data.QiangHua, static_cast<int32_t>(c.selected));
        EXPECT_EQ(data.GangTie, c.type == StrengCardTypeEnum::GangTie ? 1 : 0);
        EXPECT_EQ(data.ShiTou, c.type == StrengCardTypeEnum::ShiTou ? 1 : 0);
    }
}

TEST_F(StrategyCardsTest, RankCardsWrapKeepTheChipsAndCountNines)
{
    struct Case {
        const char* skill;
        const char* words;
        std::vector<int32_t> ranks;
        int32_t ninesBefore;
        int32_t ninesAfter;
    };
    // RaiseCardNum adds 1 and RasieCardValue adds 2, both wrapping after 13: K becomes 1 by one
    // step, Q becomes 1 and K becomes 2 by two. NineToMoney follows the nines: 8 to 9 adds one and
    // 9 to 10 takes one off, though never below 0. With 7d 9c one nine comes and one goes, so 2
    // stays 2.
    for (const Case& c : {Case{"RaiseCardNum", "Ks 8h", {1, 9}, 0, 1}, Case{"RaiseCardNum", "9s", {10}, 1, 0},
                          Case{"RaiseCardNum", "9s", {10}, 0, 0}, Case{"RasieCardValue", "Qs Kh", {1, 2}, 0, 0},
                          Case{"RasieCardValue", "7d 9c", {9, 11}, 2, 2}, Case{"RasieCardValue", "Js", {13}, 0, 0}}) {
        SCOPED_TRACE(std::string(c.skill) + " " + c.words);
        itemEvents.clear();
        std::vector<size_t> all;
        for (size_t i = 0; i < c.ranks.size(); ++i) all.push_back(i);
        const auto table = Table(c.words, all);
        HeroData::Instance().NineToMoney = c.ninesBefore;
        // Noted before the use, because the chips must not follow the rank: an 8 raised to 9 still
        // scores 8.
        std::vector<int32_t> chips;
        for (const CardPtr& card : table) chips.push_back(card->score);
        EXPECT_TRUE(Use(c.skill));
        for (size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i]->CardNum, c.ranks[i]);
            EXPECT_EQ(table[i]->score, chips[i]) << "the chips stay";
        }
        EXPECT_EQ(HeroData::Instance().NineToMoney, c.ninesAfter);
        EXPECT_EQ(Refreshed(), Ids(table));
        // The two cards differ here: only RaiseCardNum sends the removal event itself.
        EXPECT_EQ(Seen(EventEnum::OnRemoveItemFromBag).size(), std::string(c.skill) == "RaiseCardNum" ? 1u : 0u);
    }
}

TEST_F(StrategyCardsTest, BianPaiCopiesTheSecondCardOntoTheFirstAndAnimatesBoth)
{
    const auto table = Table("9s Qh", {0, 1});
    const CardPtr first = table[0], second = table[1];
    // The second card gets a weapon, an enhancement and a seal, and the first a different seal, so
    // the checks show that old values are overwritten and not just gaps filled.
    second->Weapon = 2;
    second->SetStrengCardTypeEnum(StrengCardTypeEnum::BoLi, true);
    second->AddWaxSeal(EWaxSealType::Blue);
    first->AddWaxSeal(EWaxSealType::Gold);
    // The first card is the one nine counted; turning it into a queen must bring this back to 0.
    HeroData::Instance().NineToMoney = 1;
    EXPECT_TRUE(Use("BianPai"));
    EXPECT_EQ(first->CardNum, 12);
    EXPECT_EQ(first->score, 11) << "BianPai copies the chips with the rank";
    EXPECT_EQ(first->CardColor, "h");
    EXPECT_EQ(first->Weapon, 2);
    EXPECT_EQ(first->statusEnum, StrengCardTypeEnum::BoLi);
    EXPECT_EQ(first->waxSealType, EWaxSealType::Blue);
    ASSERT_TRUE(first->CurWaxSeal);
    EXPECT_EQ(first->CurWaxSeal->CurWaxSealType(), EWaxSealType::Blue);
    EXPECT_EQ(HeroData::Instance().NineToMoney, 0);
    const auto seen = Seen(EventEnum::InvertSoldierRefreshShow);
    // The overwritten card and its model are announced separately. The first event has the card
    // list alone; the second has a further argument, which is false.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Get<std::vector<int32_t>>(0), std::vector<int32_t>{first->CardValue});
    EXPECT_EQ(seen[0].Size(), 1u);
    EXPECT_EQ(seen[1].Get<std::vector<int32_t>>(0), std::vector<int32_t>{second->CardValue});
    ASSERT_EQ(seen[1].Size(), 2u);
    EXPECT_FALSE(seen[1].Get<bool>(1));

    // Copying from a card without a seal must remove the seal of the target, both the colour and
    // the object.
    second->AddWaxSeal(EWaxSealType::None);
    // The order decides the direction: the first selected card is overwritten with the second.
    Fight().selectedCardList = {first, second};
    EXPECT_TRUE(Use("BianPai"));
    EXPECT_EQ(first->waxSealType, EWaxSealType::None);
    EXPECT_FALSE(first->CurWaxSeal);
}

TEST_F(StrategyCardsTest, SuitCardsRecolourTheSelectionAndLostCardHandsItToThePackPlane)
{
    for (const auto& [skill, suit] : std::vector<std::pair<std::string, std::string>>{
             {"ToBeS", "s"}, {"ToBeH", "h"}, {"ToBeC", "c"}, {"ToBeD", "d"}}) {
        SCOPED_TRACE(skill);
        itemEvents.clear();
        // Three of the four cards are selected, so 2c must keep its suit and stay out of the
        // refresh event.
        const auto table = Table("5s 9h 3d 2c", {0, 1, 2});
        EXPECT_TRUE(Use(skill));
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(table[i]->CardColor, suit);
        EXPECT_EQ(table[3]->CardColor, "c");
        EXPECT_EQ(Refreshed(), Ids({table[0], table[1], table[2]}));
        EXPECT_EQ(Seen(EventEnum::OnRemoveItemFromBag).size(), 1u);
    }
    const auto table = Table("5s 9h", {0, 1});
    // LostCard itself removes nothing: it only sends the ids on, so the deck has to be the same
    // size afterwards.
    const size_t deck = GameCore::Instance().allCardDic.size();
    EXPECT_TRUE(Use("LostCard"));
    const auto lost = Seen(EventEnum::IDDestroySolider);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].Get<std::vector<int32_t>>(0), Ids(table));
    EXPECT_EQ(GameCore::Instance().allCardDic.size(), deck) << "the pack plane destroys them";
}

TEST_F(StrategyCardsTest, GoldCardsPayTheirCappedValuesAndTheirDescriptionsShowThem)
{
    struct Case {
        int32_t gold;
        int32_t heroes;  // each sells for 10
        int32_t goldCard;
        int32_t heroCard;
    };
    // Rijindoujin pays the gold held, up to 20: 35 pays 20, 12 pays 12, 0 pays 0. Duoduoyishan
    // pays the sale value of the roster, up to 40: one hero gives 10, five would give 50 and are
    // cut to 40.
    for (const Case& c : {Case{35, 0, 20, 0}, Case{12, 1, 12, 10}, Case{0, 5, 0, 40}}) {
        SCOPED_TRACE(c.gold);
        heroes.heroCardList.clear();
        for (int i = 0; i < c.heroes; ++i) Hero(ThreeStarA)->addPrice = 9;
        const int32_t heroValue = c.heroCard;
        run.CurrentTotalGold = c.gold;
        // The description has to be read before the use, since it follows the current gold: at 12
        // it says 12, but once paid there are 24 and it would say 20.
        EXPECT_EQ(cards.JinNangDes(2), "Rijindoujin" + std::to_string(c.goldCard) + "!");
        EXPECT_EQ(cards.JinNangDes(1), "Duoduoyishan" + std::to_string(heroValue) + "!");
        EXPECT_TRUE(Use("Rijindoujin"));
        EXPECT_EQ(run.CurrentTotalGold, c.gold + c.goldCard);
        // Read again because the first card has already changed the gold.
        const int32_t gold = run.CurrentTotalGold;
        EXPECT_TRUE(Use("Duoduoyishan"));
        EXPECT_EQ(run.CurrentTotalGold, gold + heroValue);
    }
    EXPECT_EQ(cards.JinNangDes(CardId("LianRen")), "LianRen");
    EXPECT_EQ(cards.JinNangDes(77), "");
    EXPECT_TRUE(log.Contains("锦囊Id错误：77"));
}

TEST_F(StrategyCardsTest, TheRepeatCardNamesAndRepeatsTheLastUsedCardOrChart)
{
    EXPECT_EQ(cards.JinNangDes(15), "YuZhe尚未使用任何锦囊或阵图!");
    struct Case {
        std::vector<std::string> used;
        std::string description;
        EItemType kind;
        int32_t id;
    };
    // Only the last entry counts. After "ZhenTu:4", "JinNang:3" the card names and returns
    // strategy card 3; with the chart last, it is chart 5.
    for (const Case& c : {Case{{"ZhenTu:4", "JinNang:3"}, "YuZhe锦囊3!", EItemType::JinNang, 3},
                          Case{{"JinNang:3", "ZhenTu:5"}, "YuZhe阵图5!", EItemType::ZhenTu, 5}}) {
        SCOPED_TRACE(c.description);
        FillBag(0);
        cards.usedJinNangList = c.used;
        EXPECT_EQ(cards.JinNangDes(15), c.description);
        EXPECT_TRUE(Use("YuZhe"));
        ASSERT_EQ(run.LtBag.size(), 1u);
        EXPECT_EQ(run.LtBag[0]->ItemType(), c.kind);
        EXPECT_EQ(run.LtBag[0]->ItemId(), c.id);
        // The repeat is recorded as well, so a second YuZhe straight after it would be refused.
        EXPECT_EQ(cards.UsedJinNangList().back(), "JinNang:15");
    }
    // An entry whose id has no row is logged, and the description then leaves out the name.
    cards.usedJinNangList = {"ZhenTu:88"};
    EXPECT_EQ(cards.JinNangDes(15), "YuZhe!");
    EXPECT_TRUE(log.Contains("阵图Id错误：88"));

    // A chart used after the repeat card can be repeated: the record holds both families.
    FillBag(0);
    cards.usedJinNangList.clear();
    // Goes through the chart collection instead of writing the list by hand, to show that charts
    // land in the list YuZhe reads.
    ZhenTuCollect::Instance().UseZhenTuCard(6, false);
    EXPECT_TRUE(Use("YuZhe"));
    ASSERT_EQ(run.LtBag.size(), 1u);
    EXPECT_EQ(run.LtBag[0]->ItemType(), EItemType::ZhenTu);
    EXPECT_EQ(run.LtBag[0]->ItemId(), 6);
}

TEST_F(StrategyCardsTest, DrawingCardsFillTheBagWhileItHasRoom)
{
    struct Case {
        const char* skill;
        int bagItems;
        size_t added;
        bool toast;  // the second offer finds the bag full
        EItemType kind;
    };
    // The bag holds two here. Starting with one item, the first offer fits and the second meets a
    // full bag; the toast appears, but the card still counts as used.
    for (const Case& c :
         {Case{"Wuzhongshengyou", 0, 2, false, EItemType::JinNang},
          Case{"Wuzhongshengyou", 1, 1, true, EItemType::JinNang}, Case{"Libingmoma", 0, 2, false, EItemType::ZhenTu},
          Case{"Libingmoma", 1, 1, true, EItemType::ZhenTu}}) {
        SCOPED_TRACE(std::string(c.skill) + " " + std::to_string(c.bagItems));
        FillBag(c.bagItems);
        ClearToasts();
        EXPECT_TRUE(Use(c.skill));
        ASSERT_EQ(run.LtBag.size(), c.bagItems + c.added);
        // Starts behind the filler items, so only the newly added ones are checked for their kind.
        for (size_t i = c.bagItems; i < run.LtBag.size(); ++i) EXPECT_EQ(run.LtBag[i]->ItemType(), c.kind);
        EXPECT_EQ(ToastShown("背包已满！"), c.toast);
    }
}

TEST_F(StrategyCardsTest, ZhaohuanYingxiongCallsAHeroFromTheOffer)
{
    Hero(ThreeStarA);
    EXPECT_TRUE(Use("ZhaohuanYingxiong"));
    ASSERT_EQ(heroes.HeroCardList().size(), 2u);
    // The called hero is appended behind the one already there and must have a real table id.
    EXPECT_NE(heroes.HeroCardList()[1]->tableId, 0);
    EXPECT_EQ(Seen(EventEnum::OnRemoveItemFromBag).size(), 1u);
}

TEST_F(StrategyCardsTest, JiaWuQiTriesTheFirstWeaponlessHeroAndIsUsedEitherWay)
{
    int successes = 0;
    // Success is a matter of chance, so the test repeats forty times, half of them with Lucky set,
    // and expects at least one success and one failure.
    for (int attempt = 0; attempt < 40; ++attempt) {
        SCOPED_TRACE(attempt);
        heroes.heroCardList.clear();
        itemEvents.clear();
        HeroData::Instance().Lucky = attempt % 2 == 0;
        const HeroInfoPtr armed = Hero(ThreeStarA, 2);
        const HeroInfoPtr first = Hero(ThreeStarB);
        // A second bare hero shows that only the first is tried: it must stay without a weapon
        // even when the roll for the first fails.
        const HeroInfoPtr second = Hero(ThreeStarC);
        EXPECT_TRUE(Use("JiaWuQi"));
        EXPECT_EQ(second->weaponId, 0);
        EXPECT_EQ(armed->weaponId, 2);
        if (first->weaponId != 0) {
            ++successes;
            EXPECT_TRUE(first->weaponId == 5 || first->weaponId == 6 || first->weaponId == 8) << first->weaponId;
            const auto flipped = Seen(EventEnum::InvertHeroRefreshShow);
            ASSERT_EQ(flipped.size(), 1u);
            EXPECT_EQ(flipped[0].Get<std::vector<HeroInfoPtr>>(0), std::vector<HeroInfoPtr>{first});
        } else {
            EXPECT_TRUE(Seen(EventEnum::InvertHeroRefreshShow).empty());
        }
    }
    EXPECT_GT(successes, 0);
    EXPECT_LT(successes, 40);
    // The toasts are not cleared inside the loop, so both messages must have appeared somewhere in
    // the forty tries.
    EXPECT_TRUE(ToastShown("添加武器成功"));
    EXPECT_TRUE(ToastShown("添加武器失败"));
}

TEST_F(StrategyCardsTest, AddWeaponAndHandCardsStrengthDrawFromTheTables)
{
    // The weapon roll is unseeded: lucky, a third of the tries succeed, so 60 tries all but surely arm.
    HeroData::Instance().Lucky = true;
    bool armedOnce = false;
    // Stops at the first success. Each try lays a new card, since a card that already has a weapon
    // is refused.
    for (int attempt = 0; attempt < 60 && !armedOnce; ++attempt) {
        const auto table = Table("5s", {0});
        EXPECT_TRUE(Use("AddWeapon")) << "a failed roll still uses the card";
        armedOnce = table[0]->Weapon != 0;
        if (armedOnce) {
            EXPECT_GE(table[0]->Weapon, 1);
            EXPECT_LE(table[0]->Weapon, 3);
        }
    }
    EXPECT_TRUE(armedOnce);

    const auto table = Table("5s 6s 7s 8s 9s", {0, 1, 2, 3, 4});
    EXPECT_TRUE(Use("HandCardsStrength"));
    for (const CardPtr& card : table) EXPECT_NE(card->statusEnum, StrengCardTypeEnum::Null);
    // One per card; the weapon tries before it have added nothing to this counter.
    EXPECT_EQ(HeroData::Instance().QiangHua, 5);
}

TEST_F(StrategyCardsTest, TheUsedListIsSavedAndComesBackWithAResumedRun)
{
    PlayerDataManager& saves = PlayerDataManager::Instance();
    ASSERT_TRUE(saves.HasRecord(PlayerDataConst::JinNangSaveData)) << "a new run stores an empty record";
    EXPECT_TRUE(saves.LoadFromJsonEx<JinNangSaveData>(PlayerDataConst::JinNangSaveData)->UsedJinNangList.empty());
    EXPECT_TRUE(Use("Rijindoujin"));
    // Adds a chart outside JinNangCollect, so the saved list has to hold both families in order of
    // use.
    ZhenTuCollect::Instance().UseZhenTuCard(4, false);
    cards.SaveData();
    const std::vector<std::string> expected = {"JinNang:2", "ZhenTu:4"};
    EXPECT_EQ(saves.LoadFromJsonEx<JinNangSaveData>(PlayerDataConst::JinNangSaveData)->UsedJinNangList, expected);

    // Dispose empties the list in memory only; Init then reads the saved record, and YuZhe again
    // knows chart 4 as the last use.
    cards.Dispose();
    EXPECT_TRUE(cards.UsedJinNangList().empty());
    cards.Init();
    EXPECT_EQ(cards.UsedJinNangList(), expected);
    EXPECT_EQ(cards.JinNangDes(15), "YuZhe阵图4!");

    // The list in memory is still filled at this point, so SaveData itself has to notice the
    // cleared run, or the old list would return with the next one.
    saves.ClearGameData();
    cards.SaveData();
    EXPECT_FALSE(saves.HasRecord(PlayerDataConst::JinNangSaveData)) << "a cleared run is not written back";
}

}  // namespace
