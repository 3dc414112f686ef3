#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectTable.h"
#include "content/shop/ShopManager.h"
#include "run/battle/FightFixture.h"

namespace {

using engine::BigInteger;

// The fight's scoring pipeline with heroes of the game's own effects.
class HeroEffectsScoringTest : public FightTest {
protected:
    HeroEffectsScoringTest()
    {
        for (const char* name : {"FourRate", "RateDZDouble", "ScoreAll", "ScoreAdd", "TwoAgain", "InvalidTwoAgain",
                                 "CardCountOne", "InvalidCardCountOne", "MoneyMore", "LeftAgain"})
            RegisterHeroEffect(name, HeroEffectTable::SkillHandler(name));
    }
};

// A pair of 5s with a 9 and a king at level 1: the pair's base is 10 chips and 2 mult.
TEST_F(HeroEffectsScoringTest, APairWithFourRateRateDZDoubleAndScoreAllScoresAsWorkedOutByHand)
{
    AddHero(FightHeroes::FourRate);
    AddHero(FightHeroes::RateDZDouble);
    AddHero(FightHeroes::ScoreAll);
    Play("5s 5h 9c Kd");
    // ScoreAll acts before the cards: all four score, 10 + 5 + 5 + 9 + 11 = 40 chips.
    // After the cards FourRate gives 2 + 4 = 6, then RateDZDouble doubles it to 12.
    EXPECT_EQ(totals, (std::vector<BigInteger>{40 * 12}));
}

TEST_F(HeroEffectsScoringTest, TheLineUpsOrderDecidesWhatTheFactorDoubles)
{
    AddHero(FightHeroes::RateDZDouble);
    AddHero(FightHeroes::FourRate);
    Play("5s 5h 9c Kd");
    // Only the pair scores: 10 + 5 + 5 = 20 chips; mult 2 doubled to 4, then + 4.
    EXPECT_EQ(totals, (std::vector<BigInteger>{20 * 8}));
}

// The pass before the cards hands its heroes the PlayCardEnd moment, so such a hero acts in both passes.
TEST_F(HeroEffectsScoringTest, AHeroWithBothScoringPassesActsTwiceInOnePlay)
{
    AddHero(FightHeroes::FourRateTwice);
    Play("5s 5h");
    EXPECT_EQ(totals, (std::vector<BigInteger>{20 * (2 + 4 + 4)}));
    EXPECT_EQ(EventCount(EventEnum::HeroCardScoreShow), 2);
}

TEST_F(HeroEffectsScoringTest, AGrowingCounterFillsOnTheCardsAndPaysAfterThem)
{
    const HeroInfoPtr hero = AddHero(FightHeroes::ScoreAddBoth);
    Play("2s 2h");
    EXPECT_EQ(hero->data, 16);
    // 10 + 2 + 2 chips, + 16 after the cards; mult 2.
    EXPECT_EQ(totals, (std::vector<BigInteger>{30 * 2}));
    Play("2d 2c");
    EXPECT_EQ(hero->data, 32);
    EXPECT_EQ(totals.back(), BigInteger((14 + 32) * 2));
}

TEST_F(HeroEffectsScoringTest, ACardScoringOnlyMaskGrowsTheCounterButAppliesNoChipsOrMultiplier)
{
    const HeroInfoPtr hero = AddHero(FightHeroes::ScoreAddOnCards);
    Play("2s 2h");
    EXPECT_EQ(hero->data, 16);
    EXPECT_EQ(totals, (std::vector<BigInteger>{14 * 2}));
}

// Heroes of every family in one roster, bought and sold through the shop, scored by the fight:
// a fixed bonus, a growing counter, a hand-size change, gold per card, a repeat flag and a copier.
TEST_F(HeroEffectsScoringTest, ARosterOfEveryFamilyBoughtScoredAndSoldThroughTheShop)
{
    BattleManager& run = BattleManager::Instance();
    HeroCollect& heroes = HeroCollect::Instance();
    ShopManager& shop = ShopManager::Instance();
    heroes.HeroCardMaxNum = 6;
    run.CurrentTotalGold = 100;
    const int32_t hand = run.PlayerCardNumber();
    std::vector<ShopItemPtr> bought;
    for (int32_t id : {FightHeroes::CopyableFourRate, FightHeroes::ScoreAddBoth, FightHeroes::GameCardCountOne,
                       FightHeroes::GameMoneyMore, FightHeroes::GameTwoAgain, FightHeroes::GameLeftAgain}) {
        auto item = std::make_shared<ShopItem>(id, EItemType::Hero);
        item->heroInfo = std::make_shared<HeroInfo>(id);
        ASSERT_TRUE(shop.BuyItem(ESourceType::Pub, item, false)) << id;
        bought.push_back(item);
    }
    ASSERT_EQ(heroes.heroCardList.size(), 6u);
    EXPECT_EQ(run.PlayerCardNumber(), hand + 1);
    EXPECT_TRUE(HeroData::Instance().TwoAgain);

    const int32_t gold = run.CurrentTotalGold;
    Play("2d 2h");
    // Each 2 scores twice (TwoAgain): 10 + 4 × 2 = 18 chips, and ScoreAdd grows 8 at each: 32.
    // After the cards: FourRate 2 + 4, ScoreAdd + 32 chips, MoneyMore 1 gold for the diamond,
    // LeftAgain copies FourRate: + 4. 50 × 10.
    EXPECT_EQ(bought[1]->heroInfo->data, 32);
    EXPECT_EQ(totals, (std::vector<BigInteger>{50 * 10}));
    EXPECT_EQ(run.CurrentTotalGold, gold + 1);

    shop.SellItem(bought[4]);  // TwoAgain
    shop.SellItem(bought[2]);  // CardCountOne
    EXPECT_FALSE(HeroData::Instance().TwoAgain);
    EXPECT_EQ(run.PlayerCardNumber(), hand);
    ASSERT_EQ(heroes.heroCardList.size(), 4u);

    NewFight();
    Play("2d 2h");
    // No repeats now: 14 chips, the counter 48; mult 2 + 4 + 4.
    EXPECT_EQ(bought[1]->heroInfo->data, 48);
    EXPECT_EQ(totals.back(), BigInteger((14 + 48) * 10));
}

}  // namespace
