#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroEffectFixture.h"
#include "ShopTables.h"
#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/ShopManager.h"

namespace {

using M = MagicEventEnum;

constexpr int32_t PlayEnd = static_cast<int32_t>(M::PlayCardEnd);
constexpr int32_t OnCards = static_cast<int32_t>(M::CardScoring);
constexpr int32_t OnBuy = static_cast<int32_t>(M::Buy);

// Game rows: the two copiers and heroes to copy, with and without Compatible.
enum Row : int32_t {
    Left = 2001,
    Right,
    Four,          // FourRate at PlayCardEnd, may be copied
    FourNoCopy,    // FourRate at PlayCardEnd, Compatible 0
    FourFront,     // FourRate in the SettlementFront pass only
    Twos,          // ScoreAdd on the cards and after them
    HandOne,       // CardCountOne when bought
    Destroy,       // DestroyHero, sold when ready
    DestroyWaits,  // DestroyHero waiting 2 shops
    Bringer,       // TwoHeros when bought
};

std::vector<nlohmann::json> RosterRows()
{
    const int32_t copierMask = PlayEnd | OnCards | OnBuy | static_cast<int32_t>(M::IntoShop);
    nlohmann::json waits = HeroEffectTest::GameRow(DestroyWaits, "DestroyHero", 128 | 8, 0);
    waits["data"] = 2;
    return {HeroEffectTest::GameRow(Left, "LeftAgain", copierMask),
            HeroEffectTest::GameRow(Right, "RightAgain", copierMask),
            HeroEffectTest::GameRow(Four, "FourRate", PlayEnd),
            HeroEffectTest::GameRow(FourNoCopy, "FourRate", PlayEnd, 0),
            HeroEffectTest::GameRow(FourFront, "FourRate", static_cast<int32_t>(M::SettlementFront)),
            HeroEffectTest::GameRow(Twos, "ScoreAdd", OnCards | PlayEnd),
            HeroEffectTest::GameRow(HandOne, "CardCountOne", OnBuy),
            HeroEffectTest::GameRow(Destroy, "DestroyHero", 128 | 8, 0),
            waits,
            HeroEffectTest::GameRow(Bringer, "TwoHeros", OnBuy, 0)};
}

class RosterEffectsTest : public HeroEffectTest {
protected:
    RosterEffectsTest() : HeroEffectTest({{"tbhero", RosterRows()}, {"tbgameconfig", {ShopTables::Settings()}}})
    {
        SeedCollect::Instance().SetSeed(7);
        SeedCollect::Instance().SetSeedLevel(1);
        HeroCollect::Instance().Init();
    }
    static std::vector<HeroInfoPtr> Roster(const std::vector<int32_t>& rows)
    {
        HeroCollect& heroes = HeroCollect::Instance();
        heroes.heroCardList.clear();
        for (int32_t row : rows) heroes.heroCardList.push_back(std::make_shared<HeroInfo>(row));
        return heroes.heroCardList;
    }
    static HeroInfoPtr Buy(int32_t row)
    {
        auto hero = std::make_shared<HeroInfo>(row);
        HeroCollect::Instance().AddHeroListId(hero, true);
        return hero;
    }
    // Through the roster's dispatch, as the fight calls a hero.
    static RoundDataPtr Dispatch(const HeroInfoPtr& hero, M moment, const std::string& cards = "5s")
    {
        return HeroCollect::Instance().HeroSkill(Context(moment, hero, cards));
    }
};

TEST_F(RosterEffectsTest, CopiersRunTheEffectOfTheHeroAtTheirEnd)
{
    struct Case {
        const char* what;
        std::vector<int32_t> roster;
        size_t copier;  // the hero that runs
        const char* skill;
        int64_t mult;
        const char* shown;
    };
    const Case cases[] = {
        {"left copies the leftmost", {Four, Left}, 1, "LeftAgain", 4, "可复制"},
        {"right copies the rightmost", {Right, Four}, 0, "RightAgain", 4, "可复制"},
        {"left in the leftmost slot", {Left, Four}, 0, "LeftAgain", 0, "不可复制"},
        {"right in the rightmost slot", {Four, Right}, 1, "RightAgain", 0, "不可复制"},
        {"alone", {Left}, 0, "LeftAgain", 0, "不可复制"},
        {"a hero that may not be copied", {FourNoCopy, Left}, 1, "LeftAgain", 0, "不可复制"},
        // Handed PlayCardEnd, a SettlementFront-only hero is not called: copyable, but not now.
        {"a hero of another moment", {FourFront, Left}, 1, "LeftAgain", 0, "可复制"},
        {"left through right to the rightmost", {Right, Left, Four}, 1, "LeftAgain", 4, "可复制"},
        {"right through left to the leftmost", {Four, Right, Left}, 1, "RightAgain", 4, "可复制"},
        {"two copiers facing each other", {Right, Four, Left}, 2, "LeftAgain", 0, "不可复制"},
        {"the same pair, from the right", {Right, Four, Left}, 0, "RightAgain", 0, "不可复制"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<HeroInfoPtr> heroes = Roster(c.roster);
        const HeroInfoPtr copier = heroes[c.copier];
        const RoundDataPtr data = Dispatch(copier, M::PlayCardEnd);
        EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(c.mult));
        EXPECT_EQ(data->IsTakeEffect, c.mult > 0);
        EXPECT_EQ(Show(std::string("Show") + c.skill, copier), c.shown);
    }
}

// The copied handler counts on the copied hero's own counter, so it grows twice as fast.
TEST_F(RosterEffectsTest, ACopyGrowsTheCopiedHerosCounter)
{
    const std::vector<HeroInfoPtr> heroes = Roster({Twos, Left});
    for (const HeroInfoPtr& hero : heroes) {
        RoundDataPtr data = Context(M::CardScoring, hero, "2s");
        data->currentCard = data->CardArrOrigin.front();
        EXPECT_TRUE(HeroCollect::Instance().HeroSkill(data)->IsTakeEffect);
    }
    EXPECT_EQ(heroes[0]->data, 16);
    EXPECT_EQ(heroes[1]->data, 0);
    EXPECT_EQ(Dispatch(heroes[1], M::PlayCardEnd)->CardTypeBaseScoreGain, 16);
}

TEST_F(RosterEffectsTest, ADisabledHeroStillActsThroughItsCopier)
{
    const std::vector<HeroInfoPtr> heroes = Roster({Four, Left});
    GameControl* fight = StartFight();
    fight->disabledHeroList.push_back(heroes[0]);
    EXPECT_FALSE(Dispatch(heroes[0], M::PlayCardEnd)->IsTakeEffect);
    EXPECT_EQ(Dispatch(heroes[1], M::PlayCardEnd)->CardTypeBaseRateGain, engine::BigInteger(4));
    // A disabled copier copies nothing.
    fight->disabledHeroList = {heroes[1]};
    EXPECT_FALSE(Dispatch(heroes[1], M::PlayCardEnd)->IsTakeEffect);
    EndFight();
}

// What a hero changes when it joins only its own removal takes back; a copier joining next to it does
// not copy the join, so buying and selling the copier leaves the hand as it was.
TEST_F(RosterEffectsTest, ACopierDoesNotCopyAJoin)
{
    BattleManager& run = BattleManager::Instance();
    const int32_t camp = run.PlayerCardNumber();
    const HeroInfoPtr hand = Buy(HandOne);
    EXPECT_EQ(run.PlayerCardNumber(), camp + 1);
    const HeroInfoPtr left = Buy(Left);
    EXPECT_EQ(run.PlayerCardNumber(), camp + 1);
    EXPECT_EQ(Show("ShowLeftAgain", left), "可复制");
    HeroCollect::Instance().RemoveHeroListId(left);
    EXPECT_EQ(run.PlayerCardNumber(), camp + 1);
    HeroCollect::Instance().RemoveHeroListId(hand);
    EXPECT_EQ(run.PlayerCardNumber(), camp);
}

// Sold when ready, DestroyHero leaves a copy that joins once the sale has removed it.
TEST_F(RosterEffectsTest, DestroyHeroLeavesACopyThroughTheSale)
{
    HeroCollect& heroes = HeroCollect::Instance();
    HeroData& heroData = HeroData::Instance();
    const std::vector<HeroInfoPtr> owned = Roster({PlainHero, Destroy});
    owned[0]->addPrice = 5;
    owned[0]->data = 7;
    const HeroInfoPtr seller = owned[1];
    EXPECT_TRUE(Dispatch(seller, M::PlayCardEnd)->IsTakeEffect);  // ready: shows itself
    auto item = std::make_shared<ShopItem>(Destroy, EItemType::Hero);
    item->heroInfo = seller;
    ShopManager::Instance().SellItem(item);

    EXPECT_TRUE(heroData.PangTong);
    EXPECT_TRUE(heroData.HeroAddList.empty());
    ASSERT_EQ(heroes.heroCardList.size(), 2u);
    EXPECT_EQ(heroes.heroCardList[0], owned[0]);
    const HeroInfoPtr copy = heroes.heroCardList[1];
    EXPECT_NE(copy, seller);
    EXPECT_NE(copy, owned[0]);
    // Whichever was drawn, the copy carries its counter, sell bonus and price.
    const HeroInfoPtr& original = copy->tableId == PlainHero ? owned[0] : seller;
    EXPECT_EQ(copy->tableId, original->tableId);
    EXPECT_EQ(copy->data, original->data);
    EXPECT_EQ(copy->addPrice, original->addPrice);
    EXPECT_EQ(copy->price, original->price);
    EXPECT_EQ(copy->Discount, original->Discount);
}

TEST_F(RosterEffectsTest, DestroyHeroAloneCopiesItselfAndNeverHero103)
{
    HeroCollect& heroes = HeroCollect::Instance();
    HeroData& heroData = HeroData::Instance();
    const HeroInfoPtr alone = Roster({Destroy})[0];
    Run("DestroyHero", Context(M::Sell, alone));
    ASSERT_EQ(heroData.HeroAddList.size(), 1u);
    EXPECT_EQ(heroData.HeroAddList[0]->tableId, Destroy);
    heroData.HeroAddList.clear();

    // Only hero 103 to draw: nothing is copied, yet the flag that hides it from the offers is set.
    const std::vector<HeroInfoPtr> only103 = Roster({103});
    heroData.PangTong = false;
    Run("DestroyHero", Context(M::Sell, only103[0]));
    EXPECT_TRUE(heroData.HeroAddList.empty());
    EXPECT_TRUE(heroData.PangTong);

    // 103 beside it is passed over whenever drawn.
    for (int round = 0; round < 5; ++round) {
        BattleManager::Instance().BattleRoundCount = round;
        const std::vector<HeroInfoPtr> pair = Roster({103, Destroy});
        Run("DestroyHero", Context(M::Sell, pair[1]));
        for (const HeroInfoPtr& copy : heroData.HeroAddList) EXPECT_EQ(copy->tableId, Destroy);
        heroData.HeroAddList.clear();
    }
    heroes.heroCardList.clear();
}

TEST_F(RosterEffectsTest, DestroyHeroWaitsItsShopsBeforeItCopies)
{
    HeroData& heroData = HeroData::Instance();
    const HeroInfoPtr hero = Roster({PlainHero, DestroyWaits})[1];
    EXPECT_EQ(Show("ShowDestroyHero", hero), "2");
    EXPECT_FALSE(Run("DestroyHero", Context(M::Sell, hero))->IsTakeEffect);
    EXPECT_TRUE(heroData.HeroAddList.empty());
    EXPECT_FALSE(heroData.PangTong);
    EXPECT_FALSE(Run("DestroyHero", Context(M::IntoShop, hero))->IsTakeEffect);
    EXPECT_EQ(hero->data, 1);
    EXPECT_TRUE(Run("DestroyHero", Context(M::IntoShop, hero))->IsTakeEffect);
    EXPECT_EQ(hero->data, 0);
    Run("DestroyHero", Context(M::IntoShop, hero));
    EXPECT_EQ(hero->data, 0);
    EXPECT_EQ(Show("ShowDestroyHero", hero), "0");
    Run("DestroyHero", Context(M::Sell, hero));
    EXPECT_EQ(heroData.HeroAddList.size(), 1u);
}

// It brings as many three-star heroes not owned as there are free slots, at most two.
TEST_F(RosterEffectsTest, TwoHerosFillsUpToTwoFreeSlots)
{
    struct Case {
        int owned;  // heroes before it joins
        size_t after;
        const char* logged;
    };
    HeroCollect& heroes = HeroCollect::Instance();
    for (const Case& c : {Case{0, 3, "获取hero数量:2"}, Case{3, 5, "获取hero数量:1"}, Case{4, 5, nullptr}}) {
        SCOPED_TRACE(c.owned);
        heroes.heroCardList.clear();
        log.lines.clear();
        for (int i = 0; i < c.owned; ++i) OwnRow(PlainHero);
        const HeroInfoPtr bringer = Buy(Bringer);
        EXPECT_EQ(heroes.heroCardList.size(), c.after);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        for (size_t i = static_cast<size_t>(c.owned) + 1; i < heroes.heroCardList.size(); ++i) {
            const Table::HeroCfg* row = heroes.GetHero(heroes.heroCardList[i]->tableId);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Star, 3);
            EXPECT_NE(heroes.heroCardList[i]->tableId, PlainHero);
        }
    }
    // Joining into the last slot, it finds none free and asks for nothing.
    EXPECT_FALSE(log.Contains("获取hero数量:"));
}

}  // namespace
