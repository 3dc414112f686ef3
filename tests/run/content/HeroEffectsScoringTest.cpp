#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/heroes/HeroCollect.h"
#include "content/heroes/effects/HeroEffectTable.h"
#include "run/battle/FightFixture.h"

namespace {

using engine::BigInteger;

// The fight's scoring pipeline with heroes of the game's own effects.
class HeroEffectsScoringTest : public FightTest {
protected:
    HeroEffectsScoringTest()
    {
        for (const char* name : {"FourRate", "RateDZDouble", "ScoreAll", "ScoreAdd"})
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

}  // namespace
