/*
 * Checks the multiplier and chip gains that scoring heroes give, largely through tables of cases.
 * Context builds the round data, Run passes it through the named handler, and the result holds the
 * gains, the shown factor and whether the effect took. Heroes that depend on gold, counts, the
 * roster or the deck read these from singletons when they act, so that state must be set before
 * Run and reset between rows. Heroes that act by chance are played over many rounds or repeats,
 * and their range or repeatability is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "HeroEffectFixture.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectKit.h"

namespace {

using M = MagicEventEnum;

class FixedScoringEffectsTest : public HeroEffectTest {};

// One play and its expected result. In this table a factor shows up in the gain as the running
// multiplier times the factor, less the multiplier itself: factor 4 on 10 gives 40 - 10 = 30. Flat
// bonuses leave the factor at 0.
struct Case {
    const char* skill;
    const char* cards;
    int64_t rate;   // multiplier gain with a running multiplier of 10
    int64_t chips;  // chips gain
    double factor;  // the factor shown (0: none)
    bool take;
};

// Every handler acts at whatever moment its row names; the scoring passes are the usual one.
TEST_F(FixedScoringEffectsTest, CardAndHandTypeBonusesGiveTheirGainsOnTheScoringCards)
{
    // A dash after a card means that it is played but does not score: "2s 3s 4h 5s-" has two
    // scoring spades, so FourRateS gives 2 × 4 = 8. DoubleMinRate likewise passes over the 2c- and
    // doubles the 4. Card order can matter too: AllToRate fails with two scoring clubs in front,
    // but passes when the second club comes last.
    const Case cases[] = {
        {"FourRate", "", 4, 0, 0, true},
        {"RateFour", "", 30, 0, 4, true},
        {"RateAdd", "", 10, 0, 2, true},
        {"RateTwenty", "2s 3s 4s", 20, 0, 0, true},
        {"RateTwenty", "2s 3s 4s 5s", 0, 0, 0, false},
        {"RateTwenty", "", 0, 0, 0, false},
        {"FourRateS", "2s 3s 4h 5s-", 8, 0, 0, true},
        {"FourRateS", "4h", 0, 0, 0, false},
        {"FourRateH", "4h 7h 9d", 8, 0, 0, true},
        {"FourRateC", "4c", 4, 0, 0, true},
        {"FourRateD", "4d 5d 6d", 12, 0, 0, true},
        {"EightRateC", "2c 3c 3h", 16, 0, 0, true},
        {"FifteenScoreS", "2s 2h", 0, 50, 0, true},
        {"EliteFourRate", "As Kh 5d", 8, 0, 0, true},
        {"EliteFourRate", "5d 10d", 0, 0, 0, false},
        {"EliteScore30", "Js 5d", 0, 30, 0, true},
        {"EliteRateDouble", "Qs Qh", 10, 0, 2, true},
        {"EliteRateDouble", "5s Qh-", 0, 0, 0, false},
        {"KQRate", "Ks Qh 5d", 30, 0, 4, true},
        {"KQRate", "Js", 0, 0, 0, false},
        {"DoubleMinRate", "9s 4h 7d 2c-", 8, 0, 0, true},
        {"DoubleMinRate", "", 0, 0, 0, false},
        {"FourRateEven", "2s 4h 5d", 8, 0, 0, true},
        {"Score30Odd", "2s 5d 7h", 0, 60, 0, true},
        {"EightRatePrime", "As 2h 3d 5c 8s 9s", 40, 0, 0, true},
        {"RateScoreTwentyFour", "As Ah", 8, 40, 0, true},
        {"RateScoreTenFour", "10s 4h 5d", 8, 20, 0, true},
        {"DunToRate", "2c 5h", 10, 0, 2, true},
        {"DunToRate", "2c 3c", 0, 0, 0, false},
        {"DunToRate", "2c 5h-", 0, 0, 0, false},
        {"AllToRate", "2c 3c 4d 5s 6h", 0, 0, 0, false},
        {"AllToRate", "2c 4d 5s 6h 7c", 20, 0, 3, true},
        {"AllToRate", "2c 3c- 4d 5s 6h", 20, 0, 3, true},
        {"RateDZ", "Ks Kh", 8, 0, 0, true},
        {"RateDZ", "5s 5h 5d Ks Kh", 8, 0, 0, true},  // a full house contains a pair
        {"RateDZ", "2s 5h", 0, 0, 0, false},
        {"RateST", "5s 5h 5d", 12, 0, 0, true},
        {"RateSiT", "5s 5h 5d 5c", 10, 0, 0, true},
        {"RateSZ", "2s 3h 4d 5c 6s", 12, 0, 0, true},
        {"RateTH", "2s 5s 7s 9s Js", 10, 0, 0, true},
        {"RateDZDouble", "Ks Kh", 10, 0, 2, true},
        {"RateSTTriple", "5s 5h 5d", 20, 0, 3, true},
        {"RateSiTFour", "5s 5h 5d 5c", 30, 0, 4, true},
        {"RateSZTriple", "2s 3h 4d 5c 6s", 20, 0, 3, true},
        {"RateTHDouble", "2s 5s 7s 9s Js", 10, 0, 2, true},
        {"RateTHDouble", "2s 3h 4d 5c 6s", 0, 0, 0, false},
        {"ScoreDZ", "Ks Kh", 0, 50, 0, true},
        {"ScoreST", "5s 5h 5d", 0, 100, 0, true},
        {"ScoreSiT", "5s 5h 5d 5c", 0, 80, 0, true},
        {"ScoreSZ", "2s 3h 4d 5c 6s", 0, 100, 0, true},
        {"ScoreTH", "2s 5s 7s 9s Js", 0, 80, 0, true},
    };
    // The roster is not cleared here, so heroes pile up from row to row. A skill whose result
    // depends on the roster belongs in a test that clears it first.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + " with [" + c.cards + "]");
        const HeroInfoPtr hero = Own(c.skill);
        const RoundDataPtr data = Run(c.skill, Context(M::PlayCardEnd, hero, c.cards));
        EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(c.rate));
        EXPECT_EQ(data->CardTypeBaseScoreGain, c.chips);
        EXPECT_DOUBLE_EQ(data->multipliRate, c.factor);
        EXPECT_EQ(data->IsTakeEffect, c.take);
    }
}

// The 5 and the 7 now count as elite for 30 chips each, 60 in all. The 9 still gives nothing
// because it does not score.
TEST_F(FixedScoringEffectsTest, ChangeEliteMakesEveryRankElite)
{
    HeroData::Instance().ChangeElite = true;
    const RoundDataPtr data = Run("EliteScore30", Context(M::PlayCardEnd, Own("EliteScore30"), "5s 7h 9d-"));
    EXPECT_EQ(data->CardTypeBaseScoreGain, 60);
}

TEST_F(FixedScoringEffectsTest, RunStateBonusesReadTheRunWhenTheyAct)
{
    BattleManager& run = BattleManager::Instance();
    HeroCollect& roster = HeroCollect::Instance();
    // A row for a hero whose result depends on the run. The set-up is stored as a function because
    // it must act inside the loop, after the state left by the row before has been reset.
    struct RunCase {
        const char* skill;
        std::function<void()> setUp;
        int64_t rate;
        int64_t chips;
        double factor;
        bool take;
        const char* show;  // the display handler's text after the set-up ("" when it has none)
        const char* showName;
    };
    // The hero under test counts as part of the roster: with two plain heroes ThreeRateHero sees
    // three and gives 3 × 3 = 9. The MoneyRate rows fit a factor of 1 plus 0.3 for each full ten
    // gold, so 57 gives 2.5 and a gain of 25 - 10 = 15, while 9 gives factor 1, which takes effect
    // with no gain.
    const RunCase cases[] = {
        {"RateLastThree", [&] { run.SetCurPlayCount(3); }, 20, 0, 3, true, "", ""},
        {"RateLastThree", [&] { run.SetCurPlayCount(2); }, 0, 0, 0, false, "", ""},
        {"RateLastFifteen", [&] { run.SetCurFoldCount(3); }, 15, 0, 0, true, "", ""},
        {"RateLastFifteen", [&] { run.SetCurFoldCount(1); }, 0, 0, 0, false, "", ""},
        {"ScoreLast", [&] { run.SetCurFoldCount(1); }, 0, 80, 0, true, "", ""},
        {"ScoreLast", [&] { run.SetCurFoldCount(3); }, 0, 0, 0, false, "", ""},
        {"RateByMoney", [&] { run.SetCurrentTotalGold(23); }, 8, 0, 0, true, "", ""},
        {"ScoreMoney", [&] { run.SetCurrentTotalGold(23); }, 0, 46, 0, true, "", ""},
        {"MoneyRate", [&] { run.SetCurrentTotalGold(9); }, 0, 0, 1, true, "1", "ShowMoneyRate"},
        {"MoneyRate", [&] { run.SetCurrentTotalGold(57); }, 15, 0, 2.5, true, "2.5", "ShowMoneyRate"},
        {"MoneyRate", [&] { run.SetCurrentTotalGold(100); }, 30, 0, 4, true, "4", "ShowMoneyRate"},
        {"ThreeRateHero", [&] { OwnRow(PlainHero), OwnRow(PlainHero); }, 9, 0, 0, true, "9", "ShowThreeRateHero"},
        {"DoubleEmptyHero", [&] { OwnRow(PlainHero); }, 30, 0, 4, true, "4", "ShowDoubleEmptyHero"},
        {"DoubleEmptyHero",
         [&] {
             // Together with the hero under test this makes five heroes. The factor falls to 1,
             // where a roster of two gave 4, and the effect still counts as taken.
             for (int i = 0; i < 4; ++i) OwnRow(PlainHero);
         },
         0, 0, 1, true, "1", "ShowDoubleEmptyHero"},
        {"DoubleStarRate", [&] { OwnRow(FourStarHero), OwnRow(FourStarHero), OwnRow(PlainHero); }, 30, 0, 3, true, "3",
         "ShowDoubleStarRate"},
        {"DoubleStarRate", [&] { OwnRow(FourStarHero); }, 15, 0, 1.5, true, "1.5", "ShowDoubleStarRate"},
        {"DoubleStarRate", [] {}, 0, 0, 0, false, "1", "ShowDoubleStarRate"},
        {"SellRateHero", [] {}, 0, 0, 0, false, "0", "ShowSellRateHero"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.skill);
        // The singletons last for the whole test, so roster, counts and gold are put back before
        // each row. Otherwise gold or heroes from one row would change the next.
        roster.heroCardList.clear();
        run.SetCurPlayCount(0);
        run.SetCurFoldCount(0);
        run.SetCurrentTotalGold(0);
        const HeroInfoPtr hero = Own(c.skill);
        // Runs after Own, so the heroes it adds stand to the right of the one under test.
        // SellRateHero, which looks to its left, depends on that order.
        c.setUp();
        const RoundDataPtr data = Run(c.skill, Context(M::PlayCardEnd, hero, "Ks Kh"));
        EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(c.rate));
        EXPECT_EQ(data->CardTypeBaseScoreGain, c.chips);
        EXPECT_DOUBLE_EQ(data->multipliRate, c.factor);
        EXPECT_EQ(data->IsTakeEffect, c.take);
        // The display text is worked out apart from the effect and exists even when the effect
        // does not act: DoubleStarRate with no four-star hero shows "1" though its factor in the
        // round data stays 0.
        if (*c.showName) {
            EXPECT_EQ(Show(c.showName, hero), c.show);
        }
    }
}

TEST_F(FixedScoringEffectsTest, MoneyHeroesSpeakWhenTheyPay)
{
    // Four gold is too little for RateByMoney to gain anything, yet the effect still counts as
    // taken and the hero speaks. With ScoreMoney that makes two talks.
    BattleManager::Instance().SetCurrentTotalGold(4);
    const RoundDataPtr data = Run("RateByMoney", Context(M::PlayCardEnd, Own("RateByMoney")));
    EXPECT_TRUE(data->IsTakeEffect);
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(0));
    Run("ScoreMoney", Context(M::PlayCardEnd, Own("ScoreMoney")));
    EXPECT_EQ(Talks(), 2);
}

TEST_F(FixedScoringEffectsTest, SellRateHeroSumsTheSellPricesOfTheHeroesToItsLeft)
{
    OwnRow(PlainHero, 4);  // sells for 2
    OwnRow(PlainHero, 6);  // sells for 3
    const HeroInfoPtr hero = Own("SellRateHero");
    // Bought after the hero, so it stands to its right and its price must not enter the sum, which
    // stays 2 + 3 = 5.
    OwnRow(PlainHero, 20);
    EXPECT_EQ(HeroCollect::Instance().GetAllLeftSellMoney(), 5);
    const RoundDataPtr data = Run("SellRateHero", Context(M::PlayCardEnd, hero));
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(5));
    EXPECT_TRUE(data->IsTakeEffect);
    EXPECT_EQ(Show("ShowSellRateHero", hero), "5");

    // The first hero is copied into the braced list before the assignment replaces the roster, so
    // reading from the same container is fine.
    HeroCollect::Instance().heroCardList = {HeroCollect::Instance().heroCardList[0]};
    EXPECT_EQ(HeroCollect::Instance().GetAllLeftSellMoney(), 2) << "the whole roster without a SellRateHero hero";
    HeroCollect::Instance().heroCardList.clear();
    EXPECT_EQ(HeroCollect::Instance().GetAllLeftSellMoney(), 0);
}

// The factor is the size of the roster, the hero included. Alone it gives factor 1, taken but
// without gain; with two more it gives 3, so the gain is 10 × 3 - 10 = 20.
TEST_F(FixedScoringEffectsTest, HeroRateCountsTheRosterAndMayLeaveOnTheRoundsDraw)
{
    const HeroInfoPtr hero = Own("HeroRate");
    RoundDataPtr data = Run("HeroRate", Context(M::PlayCardEnd, hero));
    EXPECT_TRUE(data->IsTakeEffect);
    EXPECT_DOUBLE_EQ(data->multipliRate, 1);
    EXPECT_EQ(Show("ShowHeroRate", hero), "1");
    OwnRow(PlainHero);
    OwnRow(PlainHero);
    data = Run("HeroRate", Context(M::PlayCardEnd, hero));
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(20));
    EXPECT_DOUBLE_EQ(data->multipliRate, 3);
    EXPECT_EQ(Show("ShowHeroRate", hero), "3");
}

// The draw is seeded by the round: every play of a round decides alike, and some rounds remove the
// hero while others keep it.
TEST_F(FixedScoringEffectsTest, SeededRemovalDrawsDecideAlikeWithinARound)
{
    BattleManager& run = BattleManager::Instance();
    for (const char* skill : {"RateFifteen", "HeroRate"}) {
        SCOPED_TRACE(skill);
        // A set of bool holds at most two values, so a size of 2 at the end proves that both
        // outcomes came up.
        std::set<bool> outcomes;
        for (int32_t round = 0; round < 60; ++round) {
            run.BattleRoundCount = round;
            // The list and the roster are emptied so that a removal noted in an earlier round
            // cannot be taken for this round's result.
            HeroData::Instance().HeroRemoveList.clear();
            HeroCollect::Instance().heroCardList.clear();
            const HeroInfoPtr hero = Own(skill);
            const RoundDataPtr first = Run(skill, Context(M::PlayCardEnd, hero));
            const bool leaves = Leaving(hero);
            for (int play = 0; play < 3; ++play) {
                // Cleared before each replay, so Leaving reports what this play decided and not a
                // mark left by the play before.
                HeroData::Instance().HeroRemoveList.clear();
                Run(skill, Context(M::PlayCardEnd, hero));
                EXPECT_EQ(Leaving(hero), leaves) << "round " << round;
            }
            outcomes.insert(leaves);
            EXPECT_TRUE(first->IsTakeEffect);
        }
        EXPECT_EQ(outcomes.size(), 2u) << "some rounds remove the hero, others keep it";
    }
}

TEST_F(FixedScoringEffectsTest, AForeverHeroNeverRemovesItself)
{
    BattleManager& run = BattleManager::Instance();
    // These are the same 60 rounds in which the test above expects RateFifteen to remove an
    // ordinary hero at least once, so staying through all of them shows that the type blocks the
    // removal.
    for (int32_t round = 0; round < 60; ++round) {
        run.BattleRoundCount = round;
        const HeroInfoPtr hero = Own("RateFifteen", 0, EHeroType::Forever);
        Run("RateFifteen", Context(M::PlayCardEnd, hero));
        EXPECT_FALSE(Leaving(hero));
    }
}

TEST_F(FixedScoringEffectsTest, RandomRatesStayInTheirRanges)
{
    // The draw differs from pass to pass, so the test checks just the bounds, 1 and 23 both
    // allowed.
    for (int i = 0; i < 200; ++i) {
        const RoundDataPtr data = Run("RandomRate", Context(M::PlayCardEnd, Own("RandomRate")));
        EXPECT_GE(data->CardTypeBaseRateGain, engine::BigInteger(1));
        EXPECT_LE(data->CardTypeBaseRateGain, engine::BigInteger(23));
    }
    // Each success doubles the running multiplier; the shown factor is the product.
    std::set<double> factors;
    for (int32_t round = 0; round < 40; ++round) {
        BattleManager::Instance().BattleRoundCount = round;
        // Three hearts allow up to three doublings, hence the factors 2, 4 and 8. The spade adds
        // no chance of a 16.
        const RoundDataPtr data = Run("RandomRateH", Context(M::PlayCardEnd, Own("RandomRateH"), "2h 3h 4h 5s", 10));
        if (!data->IsTakeEffect) {
            EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(0));
            continue;
        }
        factors.insert(data->multipliRate);
        // Gain plus the running 10 must equal the product: factor 4 means a gain of 30. The cast
        // loses nothing because these factors are whole numbers.
        EXPECT_EQ(data->CardTypeBaseRateGain + engine::BigInteger(10),
                  engine::BigInteger(10 * static_cast<int64_t>(data->multipliRate)));
    }
    // Guards the loop below, which would pass without checking anything if no round had succeeded.
    EXPECT_FALSE(factors.empty());
    for (double factor : factors) EXPECT_TRUE(factor == 2 || factor == 4 || factor == 8) << factor;
}

TEST_F(FixedScoringEffectsTest, RepeatTypeRateTriplesAHandTypeRepeatedInTheSameRoundAndSlot)
{
    BattleManager::Instance().BattleRoundCount = 4;  // LevelSum 5
    const HeroInfoPtr hero = Own("RepeatTypeRate");
    auto play = [&](int32_t slot, PlayCardTypeEnum type) {
        RoundDataPtr data = Context(M::PlayCardEnd, hero);
        data->heroIndex = slot;
        data->CardTypeOrigin = type;
        return Run("RepeatTypeRate", data);
    };
    EXPECT_FALSE(play(2, PlayCardTypeEnum::YiDui)->IsTakeEffect);
    // The first play pays nothing but is remembered under the round count plus one, the slot and
    // the hand type. The second play finds this key and triples 10, a gain of 20.
    EXPECT_TRUE(HeroData::Instance().RepeatTypeRate.Contains("5_2_YiDui"));
    const RoundDataPtr again = play(2, PlayCardTypeEnum::YiDui);
    EXPECT_TRUE(again->IsTakeEffect);
    EXPECT_EQ(again->CardTypeBaseRateGain, engine::BigInteger(20));
    EXPECT_FALSE(play(1, PlayCardTypeEnum::YiDui)->IsTakeEffect) << "another slot";
    EXPECT_FALSE(play(2, PlayCardTypeEnum::SanTiao)->IsTakeEffect) << "another hand type";
    // The round is part of the key, so the pair remembered in the round before no longer counts.
    BattleManager::Instance().BattleRoundCount = 5;
    EXPECT_FALSE(play(2, PlayCardTypeEnum::YiDui)->IsTakeEffect) << "a later round";
}

TEST_F(FixedScoringEffectsTest, CardTypeTimesCountsEarlierPlaysOfTheHandType)
{
    const HeroInfoPtr hero = Own("CardTypeTimes");
    BattleManager& run = BattleManager::Instance();
    RoundDataPtr data = Context(M::PlayCardEnd, hero);
    data->CardTypeOrigin = PlayCardTypeEnum::YiDui;
    EXPECT_FALSE(Run("CardTypeTimes", data)->IsTakeEffect) << "never played";
    // The first number is how often the hand type was played, with the current play already in it.
    // A count of 1 therefore means no earlier play, and 4 gives a gain of 3.
    run.DicPlayCardTypeInfo.Set(PlayCardTypeEnum::YiDui, PlayCardTypeInfo{1, 1});
    EXPECT_FALSE(Run("CardTypeTimes", data)->IsTakeEffect) << "this play only";
    run.DicPlayCardTypeInfo.Set(PlayCardTypeEnum::YiDui, PlayCardTypeInfo{4, 1});
    data = Run("CardTypeTimes", data);
    EXPECT_TRUE(data->IsTakeEffect);
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(3));
}

TEST_F(FixedScoringEffectsTest, ScoreAllMarksEveryPlayedCardWithoutTakingEffect)
{
    // The last three cards start as not scoring, so a change of IsScoring on them can come from
    // the hero alone.
    const RoundDataPtr data = Context(M::PlayCardEnd, Own("ScoreAll"), "Ks Kh- 5d- 2c-");
    // A value of 0 keeps the card out: it must stay unscored while the two before it are switched
    // on.
    data->CardArrOrigin[3]->CardValue = 0;  // not a deck card
    Run("ScoreAll", data);
    EXPECT_FALSE(data->IsTakeEffect);
    EXPECT_TRUE(data->CardArrOrigin[1]->IsScoring);
    EXPECT_TRUE(data->CardArrOrigin[2]->IsScoring);
    EXPECT_FALSE(data->CardArrOrigin[3]->IsScoring);
}

TEST_F(FixedScoringEffectsTest, GetBaseScoreRaisesTheScoredCardForGood)
{
    const HeroInfoPtr hero = Own("GetBaseScore");
    RoundDataPtr data = Context(M::CardScoring, hero, "7s");
    // The handler works on currentCard, which must be set by hand here. The play at the end leaves
    // it unset and expects no effect and no added score.
    data->currentCard = data->CardArrOrigin[0];
    data = Run("GetBaseScore", data);
    EXPECT_TRUE(data->IsTakeEffect);
    EXPECT_DOUBLE_EQ(data->addScore, 5);
    // The bonus is kept on the card itself as well as in the round data, so the card's own score
    // is now 7 + 5 = 12.
    EXPECT_EQ(data->currentCard->HeroScore, 5);
    EXPECT_EQ(data->currentCard->GetScore(false), 12);

    const RoundDataPtr without = Run("GetBaseScore", Context(M::CardScoring, hero, "7s"));
    EXPECT_FALSE(without->IsTakeEffect) << "no current card";
    EXPECT_DOUBLE_EQ(without->addScore, 0);
}

TEST_F(FixedScoringEffectsTest, DeckHeroesCountTheCardsLeft)
{
    GameCore& deck = GameCore::Instance();
    // The values are all zero because the expected results follow the length of the list. With 40
    // cards, 12 short of 52, the gain is 12 × 4 = 48; at 52 nothing is missing and the effect does
    // not take.
    deck.cardValueList.assign(40, 0);
    const HeroInfoPtr hero = Own("AllSoldiers");
    RoundDataPtr data = Run("AllSoldiers", Context(M::PlayCardEnd, hero));
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(48));
    EXPECT_EQ(Show("ShowAllSoldiers", hero), "48");
    deck.cardValueList.assign(52, 0);
    data = Run("AllSoldiers", Context(M::PlayCardEnd, hero));
    EXPECT_FALSE(data->IsTakeEffect);
    EXPECT_EQ(Show("ShowAllSoldiers", hero), "0");

    deck.cardValueList.assign(30, 0);
    // With 30 cards and 12 played, 18 are left, and the expected 36 chips agree with two for each
    // of them.
    BattleManager::Instance().SetPlayCardTotal(12);
    const HeroInfoPtr rest = Own("RestSoldier");
    data = Run("RestSoldier", Context(M::PlayCardEnd, rest));
    EXPECT_EQ(data->CardTypeBaseScoreGain, 36);
    EXPECT_EQ(Show("ShowRestSoldier", rest), "36");
}

// Needs no fixture because no run state is read. In binary floating point 0.1 + 0.2 is slightly
// more than 0.3, so the text must be rounded; whole numbers lose their decimals, and negative zero
// must not show its sign.
TEST(HeroEffectText, NumbersShowAsTheCardPrintsThem)
{
    EXPECT_EQ(HeroEffectKit::ShowNumber(2.5), "2.5");
    EXPECT_EQ(HeroEffectKit::ShowNumber(3.0), "3");
    EXPECT_EQ(HeroEffectKit::ShowNumber(1.15), "1.15");
    EXPECT_EQ(HeroEffectKit::ShowNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(HeroEffectKit::ShowNumber(-0.0), "0");
    EXPECT_EQ(HeroEffectKit::ShowNumber(static_cast<int64_t>(-7)), "-7");
}

}  // namespace
