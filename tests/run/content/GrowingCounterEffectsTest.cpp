/*
 * Tests hero skills whose payout rests on a counter that grows or shrinks during the run. Some
 * keep the counter in the hero's data field; others read totals shared through HeroData, such as
 * SellHeroRate or QiangHua. A skill is called at several moments: some move the counter, others
 * pay from it, and Run returns the round data with the gain, the factor and the take-effect flag.
 * Skills can also consume heroes, their own or another, and tests then set the hero list and clear
 * HeroRemoveList by hand between steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HeroEffectFixture.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"

namespace {

using M = MagicEventEnum;

class GrowingCounterEffectsTest : public HeroEffectTest {};

// One call of one skill. The hero enters with dataBefore, and the fields after it state what must
// hold once the call is over. A factor of 0 means that the skill set none; the display is read
// last and so reflects dataAfter.
struct Step {
    const char* skill;
    MagicEventEnum moment;
    const char* cards;  // played or folded
    int32_t dataBefore;
    int32_t dataAfter;
    int64_t rate;  // with a running multiplier of 100
    int64_t chips;
    double factor;
    bool take;
    const char* show;  // the display after the step ("" for none)
};

// Neighbouring rows mark the borders: a king that scores sets RateDouble back to 0 while one
// marked "-" does not, and FightFold stops at 0 instead of going negative. FoldRate rises one
// level for every 15 folded cards: 5 needs 10 more, while 31 is two levels up, a factor of 3, with
// 14 to go until 45.
TEST_F(GrowingCounterEffectsTest, CountersGrowAtTheirMomentsAndPayAtScoring)
{
    // Counters come in units of their own. TowToRate and SkipGongPin count hundredths, so 15 gains
    // 15 of 100 and gives 1.15; AddSoliderRate and JToRate count tenths, so 6 gains 60 and gives
    // 1.6; RateDouble and FightFold add the counter itself. When a play both moves and pays, the
    // new value is paid: RateDouble goes from 3 to 4 and gains 4, ReduceScore from 20 to 15 and
    // pays 15. DestroyEliteRate at 15 gains 150 yet shows 2, as its factor drops the fraction.
    const Step steps[] = {
        {"ScoreAdd", M::PlayCardEnd, "", 16, 16, 0, 16, 0, true, "16"},
        {"ScoreAdd", M::CardScoring, "2s", 16, 24, 0, 0, 0, true, "24"},
        {"ScoreAdd", M::CardScoring, "3s", 16, 16, 0, 0, 0, false, "16"},
        {"RateDouble", M::PlayCardEnd, "2s 5h", 3, 4, 4, 0, 0, true, "4"},
        {"RateDouble", M::PlayCardEnd, "2s Kh", 3, 0, 0, 0, 0, false, "0"},
        {"RateDouble", M::PlayCardEnd, "2s Kh-", 3, 4, 4, 0, 0, true, "4"},
        {"TowToRate", M::PlayCardEnd, "2s 2h", 0, 15, 15, 0, 1.15, true, "1.15"},
        {"TowToRate", M::PlayCardEnd, "3s", 30, 30, 30, 0, 1.3, true, "1.3"},
        {"TowPairRate", M::PlayCardEnd, "Ks Kh 5s 5h", 0, 2, 2, 0, 0, true, "2"},
        {"TowPairRate", M::PlayCardEnd, "Ks Kh", 0, 0, 0, 0, 0, false, "0"},
        {"TowPairRate", M::PlayCardEnd, "Ks Kh", 6, 6, 6, 0, 0, true, "6"},
        {"SnakeAddScore", M::PlayCardEnd, "2s 3h 4d 5c 6s", 20, 30, 0, 30, 0, true, "30"},
        {"SnakeAddScore", M::PlayCardEnd, "2s 3h", 20, 20, 0, 0, 0, false, "20"},
        {"FourCardScore", M::PlayCardEnd, "2s 3h 4d 5c", 4, 8, 0, 8, 0, true, "8"},
        {"FourCardScore", M::PlayCardEnd, "2s 3h 4d", 4, 4, 0, 0, 0, true, "4"},
        {"FourCardScore", M::PlayCardEnd, "2s 3h 4d", 0, 0, 0, 0, 0, false, "0"},
        {"UseZhenTuRate", M::UseZhenTu, "", 1, 2, 0, 0, 1.3, true, "1.3"},
        {"UseZhenTuRate", M::PlayCardEnd, "", 2, 2, 30, 0, 1.3, true, "1.3"},
        {"AddSoliderRate", M::AddSoldier, "", 4, 6, 0, 0, 1.6, true, "1.6"},
        {"AddSoliderRate", M::PlayCardEnd, "", 6, 6, 60, 0, 1.6, true, "1.6"},
        {"DestroyEliteRate", M::PlayCardEnd, "", 15, 15, 150, 0, 2, true, "2"},
        {"SkipGongPin", M::SkipGongPin, "", 25, 50, 0, 0, 1.5, true, "1.5"},
        {"SkipGongPin", M::PlayCardEnd, "", 50, 50, 50, 0, 1.5, true, "1.5"},
        {"SkipPackage", M::SkipPackage, "", 3, 6, 0, 0, 0, true, "6"},
        {"SkipPackage", M::PlayCardEnd, "", 6, 6, 6, 0, 0, true, "6"},
        {"FightFold", M::PlayCardEnd, "", 2, 3, 3, 0, 0, true, "3"},
        {"FightFold", M::FoldCard, "2s", 2, 1, 0, 0, 0, true, "1"},
        {"FightFold", M::FoldCard, "2s", 0, 0, 0, 0, 0, false, "0"},
        {"JToRate", M::FoldCard, "Js Jh 5s", 10, 20, 0, 0, 3, true, "3"},
        {"JToRate", M::FoldCard, "5s", 10, 10, 0, 0, 0, false, "2"},
        {"JToRate", M::PlayCardEnd, "", 20, 20, 200, 0, 3, true, "3"},
        {"JToRate", M::IntoShop, "", 20, 0, 0, 0, 1, true, "1"},
        {"ReduceFoldRate", M::PlayCardEnd, "", 50, 50, 50, 0, 1.5, true, "1.5"},
        {"ReduceFoldRate", M::FoldCard, "2s 3s", 50, 48, 0, 0, 1.48, true, "1.48"},
        {"ReduceFoldRate", M::FoldCard, "2s 3s", 0, 0, 0, 0, 0, false, "1"},
        {"OddToScore", M::FoldCard, "3s 5h 4d", 1, 5, 0, 4, 0, true, "5"},
        {"OddToScore", M::PlayCardEnd, "", 5, 5, 0, 5, 0, true, "5"},
        {"OddToScore", M::PlayCardEnd, "", 0, 0, 0, 0, 0, false, "0"},
        {"FoldRate", M::FoldCard, "2s 3s", 3, 5, 0, 0, 0, true, "1下次升级需10张"},
        {"FoldRate", M::PlayCardEnd, "", 31, 31, 200, 0, 3, true, "3下次升级需14张"},
        {"ReduceRate", M::PlayCardEnd, "", 8, 8, 8, 0, 0, true, "8"},
        {"ReduceRate", M::IntoShop, "", 8, 4, 0, 0, 0, true, "4"},
        {"ReduceScore", M::PlayCardEnd, "", 20, 15, 0, 15, 0, true, "15"},
        {"RemoveHeroRate", M::PlayCardEnd, "", 7, 7, 7, 0, 0, true, "7"},
        {"RemoveHeroRate", M::PlayCardEnd, "", 0, 0, 0, 0, 0, false, "0"},
        {"RemoveHeroDouble", M::PlayCardEnd, "", 5, 5, 50, 0, 1.5, true, "1.5"},
        {"ZhenTuToRate", M::PlayCardEnd, "2s", 0, 0, 0, 0, 0, false, "1"},  // a high card is the most played
        {"ZhenTuToRate", M::PlayCardEnd, "Ks Kh", 0, 1, 10, 0, 1.1, true, "1.1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.skill) + " at " + std::to_string(static_cast<int>(s.moment)) + " with [" + s.cards +
                     "] from " + std::to_string(s.dataBefore));
        // Leaves the row's own hero as the only one owned, since heroes of earlier rows would stay
        // in the list.
        HeroCollect::Instance().heroCardList.clear();
        const HeroInfoPtr hero = Own(s.skill, s.dataBefore);
        RoundDataPtr data = Context(s.moment, hero, s.cards, 100);
        if (s.moment == M::CardScoring) data->currentCard = data->CardArrOrigin.at(0);
        data = Run(s.skill, data);
        EXPECT_EQ(hero->data, s.dataAfter);
        EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(s.rate));
        EXPECT_EQ(data->CardTypeBaseScoreGain, s.chips);
        EXPECT_DOUBLE_EQ(data->multipliRate, s.factor);
        EXPECT_EQ(data->IsTakeEffect, s.take);
        EXPECT_EQ(Show("Show" + std::string(s.skill), hero), s.show);
    }
}

TEST_F(GrowingCounterEffectsTest, FightRateFourPaysEverySixthCallAndNeverFromZero)
{
    // The counter runs down by 1 a call. From 6 it lands on 0 at the sixth, gains three times the
    // default multiplier of 10, which makes 30, and starts again at 6.
    const HeroInfoPtr hero = Own("FightRateFour", 6);
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int call = 1; call <= 6; ++call) {
            const RoundDataPtr data = Run("FightRateFour", Context(M::PlayCardEnd, hero));
            EXPECT_EQ(data->IsTakeEffect, call == 6) << "call " << call;
            if (call == 6) {
                EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(30));
                EXPECT_DOUBLE_EQ(data->multipliRate, 4);
                EXPECT_EQ(hero->data, 6);
            }
        }
    }
    const HeroInfoPtr fromZero = Own("FightRateFour", 0);
    for (int call = 0; call < 10; ++call)
        EXPECT_FALSE(Run("FightRateFour", Context(M::PlayCardEnd, fromZero))->IsTakeEffect);
    // From 0 the first call steps to -1, so the counter moves away from the paying value and no
    // reset comes.
    EXPECT_EQ(fromZero->data, -10);
}

TEST_F(GrowingCounterEffectsTest, FoldRateSpeaksWhenItsLevelRises)
{
    // 14 + 3 = 17 passes 15, so the first level is reached and announced. The level gives a factor
    // of 2, which adds another 10 to a multiplier of 10.
    const HeroInfoPtr hero = Own("FoldRate", 14);
    Run("FoldRate", Context(M::FoldCard, hero, "2s 3s 4s"));
    EXPECT_EQ(hero->data, 17);
    EXPECT_EQ(Talks(), 1);
    const RoundDataPtr play = Run("FoldRate", Context(M::PlayCardEnd, hero, "", 10));
    EXPECT_EQ(play->CardTypeBaseRateGain, engine::BigInteger(10));
    EXPECT_DOUBLE_EQ(play->multipliRate, 2);

    hero->data = 3;
    Run("FoldRate", Context(M::FoldCard, hero, "2s 3s"));
    EXPECT_EQ(hero->data, 5);
    EXPECT_EQ(Talks(), 1) << "no new level";
}

TEST_F(GrowingCounterEffectsTest, DeckCardHeroesTakeTheirCardsAtTheDeckMoments)
{
    // Calls a skill with the card only in currentCard. The card is taken before the list is
    // cleared, and a skill that looked in CardArrOrigin would find nothing. Hero and round data
    // are both returned, because the counter sits on one and the flag on the other.
    const auto withCard = [&](const char* skill, MagicEventEnum moment, StrengCardTypeEnum kind, int32_t data = 0) {
        const HeroInfoPtr hero = Own(skill, data);
        RoundDataPtr context = Context(moment, hero, "7s");
        context->currentCard = context->CardArrOrigin[0];
        context->currentCard->statusEnum = kind;
        context->CardArrOrigin.clear();
        context = Run(skill, context);
        return std::make_pair(hero, context);
    };
    using S = StrengCardTypeEnum;
    EXPECT_TRUE(withCard("QiangHuaRate", M::AddSoldier, S::JiangLi).second->IsTakeEffect);
    EXPECT_TRUE(withCard("QiangHuaRate", M::RemoveSoldier, S::BoLi).second->IsTakeEffect);
    EXPECT_FALSE(withCard("QiangHuaRate", M::AddSoldier, S::Null).second->IsTakeEffect);
    EXPECT_TRUE(withCard("GangTieRate", M::AddSoldier, S::GangTie).second->IsTakeEffect);
    EXPECT_FALSE(withCard("GangTieRate", M::AddSoldier, S::ShiTou).second->IsTakeEffect);
    EXPECT_TRUE(withCard("ShiTouScore", M::RemoveSoldier, S::ShiTou).second->IsTakeEffect);

    // A removed BoLi card adds 5, and the 10 tenths give a factor of 2. Another kind, or the same
    // kind being added, leaves the counter at 5.
    auto [boli, boliData] = withCard("DestroyBoliRate", M::RemoveSoldier, S::BoLi, 5);
    EXPECT_EQ(boli->data, 10);
    EXPECT_DOUBLE_EQ(boliData->multipliRate, 2);
    EXPECT_EQ(withCard("DestroyBoliRate", M::RemoveSoldier, S::GangTie, 5).first->data, 5);
    EXPECT_EQ(withCard("DestroyBoliRate", M::AddSoldier, S::BoLi, 5).first->data, 5);

    // Needs a card of elite rank, which the helper's 7 is not. Removing it adds 10 to the counter.
    const HeroInfoPtr elite = Own("DestroyEliteRate", 5);
    RoundDataPtr context = Context(M::RemoveSoldier, elite, "Qs");
    context->currentCard = context->CardArrOrigin[0];
    context = Run("DestroyEliteRate", context);
    EXPECT_EQ(elite->data, 15);
    EXPECT_DOUBLE_EQ(context->multipliRate, 2) << "whole tenths";
}

TEST_F(GrowingCounterEffectsTest, RunCountersPayFromHeroData)
{
    HeroData& heroData = HeroData::Instance();
    const HeroInfoPtr hero = Own("QiangHuaRate");
    // 15 is one short of paying. At 16 the factor is 3, so the default multiplier of 10 gains 20.
    // The display shows the count itself, and 1 once it is negative.
    heroData.QiangHua = 15;
    EXPECT_FALSE(Run("QiangHuaRate", Context(M::PlayCardEnd, hero))->IsTakeEffect);
    EXPECT_EQ(Show("ShowQiangHuaRate", hero), "15");
    heroData.QiangHua = 16;
    RoundDataPtr data = Run("QiangHuaRate", Context(M::PlayCardEnd, hero));
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(20));
    EXPECT_DOUBLE_EQ(data->multipliRate, 3);
    heroData.QiangHua = -2;
    EXPECT_EQ(Show("ShowQiangHuaRate", hero), "1");

    // 4 cards at 0.15 each make 1.6, a gain of 60 on 100. A count of 0 pays nothing, and below 0
    // the display holds at 1.
    heroData.GangTie = 4;
    data = Run("GangTieRate", Context(M::PlayCardEnd, hero, "", 100));
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(60));
    EXPECT_DOUBLE_EQ(data->multipliRate, 1.6);
    EXPECT_EQ(Show("ShowGangTieRate", hero), "1.6");
    heroData.GangTie = 0;
    EXPECT_FALSE(Run("GangTieRate", Context(M::PlayCardEnd, hero))->IsTakeEffect);
    heroData.GangTie = -1;
    EXPECT_EQ(Show("ShowGangTieRate", hero), "1");

    heroData.ShiTou = 3;
    EXPECT_EQ(Run("ShiTouScore", Context(M::PlayCardEnd, hero))->CardTypeBaseScoreGain, 75);
    EXPECT_EQ(Show("ShowShiTouScore", hero), "75");

    heroData.JinNangUseCount = 0;
    EXPECT_FALSE(Run("JinNangRate", Context(M::PlayCardEnd, hero))->IsTakeEffect);
    EXPECT_TRUE(Run("JinNangRate", Context(M::UseJinNang, hero))->IsTakeEffect);
    heroData.JinNangUseCount = 3;
    EXPECT_EQ(Run("JinNangRate", Context(M::PlayCardEnd, hero))->CardTypeBaseRateGain, engine::BigInteger(3));
    EXPECT_EQ(Show("ShowJinNangRate", hero), "3");
}

TEST_F(GrowingCounterEffectsTest, RemoveToRateStripsTheScoredCardsEnhancement)
{
    const HeroInfoPtr hero = Own("RemoveToRate", 4);
    RoundDataPtr data = Context(M::CardScoring, hero, "7s");
    data->currentCard = data->CardArrOrigin[0];
    // Both marks of an enhanced card are set, because the skill has to clear both. Stripping it
    // adds 2 to the counter, and 6 tenths give 1.6.
    data->currentCard->statusEnum = StrengCardTypeEnum::BeiLv;
    data->currentCard->IsStrength = true;
    data = Run("RemoveToRate", data);
    EXPECT_EQ(data->currentCard->statusEnum, StrengCardTypeEnum::Null);
    EXPECT_FALSE(data->currentCard->IsStrength);
    EXPECT_EQ(hero->data, 6);
    EXPECT_DOUBLE_EQ(data->multipliRate, 1.6);
    EXPECT_EQ(Talks(), 1);
    data = Run("RemoveToRate", data);
    EXPECT_EQ(hero->data, 6) << "the card is plain now";
}

TEST_F(GrowingCounterEffectsTest, ConsumedHeroesLeaveOnlyWhenTheirCounterLandsOnZero)
{
    const HeroInfoPtr score = Own("ReduceScore", 5);
    RoundDataPtr data = Run("ReduceScore", Context(M::PlayCardEnd, score));
    EXPECT_EQ(score->data, 0);
    EXPECT_TRUE(data->IsTakeEffect);
    EXPECT_TRUE(Leaving(score));

    // Each shop visit takes 4, so 6 goes to 2 and then to -2 without touching 0. The hero then
    // stays owned and pays nothing, while the one that starts at 4 leaves.
    const HeroInfoPtr rate = Own("ReduceRate", 6);
    Run("ReduceRate", Context(M::IntoShop, rate));
    EXPECT_EQ(rate->data, 2);
    Run("ReduceRate", Context(M::IntoShop, rate));
    EXPECT_EQ(rate->data, -2);
    EXPECT_FALSE(Leaving(rate)) << "stepped past 0";
    data = Run("ReduceRate", Context(M::PlayCardEnd, rate));
    EXPECT_FALSE(data->IsTakeEffect) << "stays without effect";

    const HeroInfoPtr exact = Own("ReduceRate", 4);
    Run("ReduceRate", Context(M::IntoShop, exact));
    EXPECT_TRUE(Leaving(exact));
    const HeroInfoPtr forever = Own("ReduceScore", 5, EHeroType::Forever);
    Run("ReduceScore", Context(M::PlayCardEnd, forever));
    EXPECT_FALSE(Leaving(forever));
}

TEST_F(GrowingCounterEffectsTest, RemoveHeroRateTakesTheHeroBeforeTheFirstStop)
{
    // The search goes from the front and stops at a Forever hero or at the skill's own hero, so f
    // shields b and a is taken. The counter gains twice a's sell price: 1 + 2 * 3 = 7.
    const HeroInfoPtr a = OwnRow(PlainHero, 6);  // sells for 3
    const HeroInfoPtr f = OwnRow(PlainHero, 4, EHeroType::Forever);
    const HeroInfoPtr b = OwnRow(PlainHero, 4);
    const HeroInfoPtr hero = Own("RemoveHeroRate", 1);
    RoundDataPtr data = Run("RemoveHeroRate", Context(M::RoundStart, hero));
    EXPECT_TRUE(Leaving(a));
    EXPECT_FALSE(Leaving(b));
    EXPECT_EQ(hero->data, 7);
    EXPECT_TRUE(data->IsTakeEffect);

    HeroData::Instance().HeroRemoveList.clear();
    HeroCollect::Instance().heroCardList = {hero, a};
    EXPECT_FALSE(Run("RemoveHeroRate", Context(M::RoundStart, hero))->IsTakeEffect) << "stops at the first hero";
    HeroCollect::Instance().heroCardList = {a, b};
    Run("RemoveHeroRate", Context(M::RoundStart, hero));
    EXPECT_TRUE(Leaving(b)) << "no stop: the last hero";
}

TEST_F(GrowingCounterEffectsTest, RemoveHeroDoubleConsumesAnotherHeroAtRoundStart)
{
    const HeroInfoPtr hero = Own("RemoveHeroDouble");
    const HeroInfoPtr other = OwnRow(PlainHero);
    const HeroInfoPtr kept = OwnRow(PlainHero, 0, EHeroType::Forever);
    bool consumed = false;
    // Whether a hero is consumed can differ from round to round, so up to 20 round numbers are
    // tried. The hero itself and the Forever one must be spared in each of them, hit or miss.
    for (int32_t round = 0; round < 20 && !consumed; ++round) {
        BattleManager::Instance().BattleRoundCount = round;
        const RoundDataPtr data = Run("RemoveHeroDouble", Context(M::RoundStart, hero));
        EXPECT_FALSE(Leaving(hero));
        EXPECT_FALSE(Leaving(kept));
        consumed = data->IsTakeEffect;
        if (consumed) {
            EXPECT_TRUE(Leaving(other));
            EXPECT_EQ(hero->data, 5);
            EXPECT_DOUBLE_EQ(data->multipliRate, 1.5);
        }
    }
    EXPECT_TRUE(consumed);

    HeroData::Instance().HeroRemoveList.clear();
    // A hero with the same skill is no candidate either, nor are a Forever one and the hero
    // itself, so no one is left to consume.
    const HeroInfoPtr twin = Own("RemoveHeroDouble");
    HeroCollect::Instance().heroCardList = {hero, kept, twin};
    EXPECT_FALSE(Run("RemoveHeroDouble", Context(M::RoundStart, hero))->IsTakeEffect) << "no candidate";
    EXPECT_TRUE(HeroData::Instance().HeroRemoveList.empty());
}

TEST_F(GrowingCounterEffectsTest, SharedCountersStartWithTheFirstHeroAndEndWithTheLast)
{
    HeroData& heroData = HeroData::Instance();
    BattleManager& run = BattleManager::Instance();
    run.SetLevel(3);
    // The shared count is -1 once no hero of the kind is left. The first purchase sets it to 0 and
    // stores the level, 3, in the hero; a later purchase must do neither.
    const HeroInfoPtr first = Own("SellHeroRate");
    Run("SellHeroRate", Context(M::Buy, first));
    EXPECT_EQ(heroData.SellHeroRate, 0);
    EXPECT_EQ(first->data, 3);
    EXPECT_EQ(Show("ShowSellHeroRate", first), "1");
    heroData.SellHeroRate = 25;  // five heroes sold
    RoundDataPtr data = Run("SellHeroRate", Context(M::PlayCardEnd, first));
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(25));
    EXPECT_DOUBLE_EQ(data->multipliRate, 3.5);

    run.SetLevel(4);
    // The first visit of level 4 takes 10 off the 25. The second changes nothing, and neither does
    // another hero's, even one marked with level 3.
    Run("SellHeroRate", Context(M::IntoShop, first));
    Run("SellHeroRate", Context(M::IntoShop, first));
    EXPECT_EQ(heroData.SellHeroRate, 15) << "decays once a level";
    const HeroInfoPtr second = Own("SellHeroRate", 3);
    Run("SellHeroRate", Context(M::IntoShop, second));
    EXPECT_EQ(heroData.SellHeroRate, 15) << "the level's key is taken";
    const HeroInfoPtr third = Own("SellHeroRate");
    Run("SellHeroRate", Context(M::Buy, third));
    EXPECT_EQ(heroData.SellHeroRate, 15) << "a later one joins the shared count";
    EXPECT_EQ(third->data, 0) << "only the purchase that starts the count marks its level";
    HeroCollect::Instance().heroCardList.pop_back();
    EXPECT_EQ(Show("ShowSellHeroRate", first), "2.5");
    // The removal handler runs while the leaving hero is still in the list, so the count ends when
    // no other hero of the kind is found there.
    Run("InvalidSellHeroRate", Context(M::Null, second));
    EXPECT_EQ(heroData.SellHeroRate, 15) << "another one is still owned";
    HeroCollect::Instance().heroCardList.pop_back();
    Run("InvalidSellHeroRate", Context(M::Null, first));
    EXPECT_EQ(heroData.SellHeroRate, -1);

    // LuckRate starts and ends by the same rules. A count of 5 gives a factor of 2, and at -1 the
    // display falls back to 1.
    const HeroInfoPtr luck = Own("LuckRate");
    Run("LuckRate", Context(M::Buy, luck));
    EXPECT_EQ(heroData.LuckRate, 0);
    EXPECT_EQ(luck->data, 4);
    heroData.LuckRate = 5;
    data = Run("LuckRate", Context(M::PlayCardEnd, luck));
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(10));
    EXPECT_DOUBLE_EQ(data->multipliRate, 2);
    EXPECT_EQ(Show("ShowLuckRate", luck), "2");
    const HeroInfoPtr luck2 = Own("LuckRate");
    Run("LuckRate", Context(M::Buy, luck2));
    EXPECT_EQ(heroData.LuckRate, 5) << "the second one keeps the count";
    Run("InvalidLuckRate", Context(M::Null, luck2));
    EXPECT_EQ(heroData.LuckRate, 5);
    HeroCollect::Instance().heroCardList.pop_back();
    Run("InvalidLuckRate", Context(M::Null, luck));
    EXPECT_EQ(heroData.LuckRate, -1);
    EXPECT_EQ(Show("ShowLuckRate", luck), "1");
}

TEST_F(GrowingCounterEffectsTest, AGrowingCounterSurvivesASaveAndResume)
{
    HeroCollect& heroes = HeroCollect::Instance();
    heroes.SetData();
    auto hero = std::make_shared<HeroInfo>(RowOf("ScoreAdd"));
    heroes.AddHeroListId(hero, false);
    const RoundDataPtr scored = Context(M::CardScoring, hero, "2s");
    scored->currentCard = scored->CardArrOrigin[0];
    Run("ScoreAdd", scored);
    Run("ScoreAdd", scored);
    ASSERT_EQ(hero->data, 16);
    HeroData::Instance().SellHeroRate = 12;
    HeroData::Instance().RepeatTypeRate.Add("5_2_YiDui");
    // Two records are written: the hero's counter goes with the hero list, the shared counters and
    // keys with HeroData.
    heroes.SaveData();
    HeroData::Instance().SaveData();

    // Wiping the memory first means the values checked below can come only from the records. The
    // one SetData call on HeroCollect has to restore HeroData as well.
    heroes.heroCardList.clear();
    HeroData::Instance().SellHeroRate = -1;
    HeroData::Instance().RepeatTypeRate = {};
    heroes.SetData();  // the run resumes from its records
    ASSERT_EQ(heroes.heroCardList.size(), 1u);
    const HeroInfoPtr resumed = heroes.heroCardList[0];
    EXPECT_EQ(resumed->data, 16);
    EXPECT_EQ(HeroData::Instance().SellHeroRate, 12);
    EXPECT_TRUE(HeroData::Instance().RepeatTypeRate.Contains("5_2_YiDui"));
    EXPECT_EQ(Run("ScoreAdd", Context(M::PlayCardEnd, resumed))->CardTypeBaseScoreGain, 16);
}

}  // namespace
