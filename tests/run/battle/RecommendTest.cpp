/*
 * Checks which cards GameCore proposes to play from a hand. Recommend first tries the type played
 * most, then falls back to a cascade from the strongest type down, and returns the type it found
 * along with the cards. JudgeType runs one step of that search, and the IsContain finders look for
 * one shape; these take natural and wild cards as separate lists. Results go into an output vector
 * that the caller owns, and Words turns it back into text, so the order of the proposed cards is
 * checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CardFixtures.h"
#include "battle/hands/GameCore.h"

namespace {

using T = PlayCardTypeEnum;

struct RecommendCase {
    const char* name;
    const char* hand;
    // GaoZhang here gives no preference, so the cascade decides alone.
    PlayCardTypeEnum mostPlayed;
    const char* proposal;
    PlayCardTypeEnum type;
};

void PrintTo(const RecommendCase& c, std::ostream* os)
{
    *os << '"' << c.hand << '"';
}

class RecommendTest : public testing::TestWithParam<RecommendCase> {};

TEST_P(RecommendTest, ProposesTheCascadesCards)
{
    const RecommendCase& c = GetParam();
    const std::vector<CardPtr> hand = MakeHand(c.hand);
    std::vector<CardPtr> proposal;
    EXPECT_EQ(GameCore::Instance().Recommend(hand, c.mostPlayed, proposal), c.type);
    EXPECT_EQ(Words(proposal), c.proposal);
    for (const CardPtr& card : proposal) {
        // The search compares pointers, so a copy of a card with the same rank and suit would not
        // pass.
        EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end()) << "proposals hold the hand's own cards";
        EXPECT_EQ(std::count(proposal.begin(), proposal.end(), card), 1) << "no card is proposed twice";
    }
}

// The wild budget starts afresh for each possible start of a straight: in "2s 4h 9d 10c Js Qh 6d*"
// the run from 2 fails with its one wild, yet the run from 9 still has it to stand for the king or
// the eight. When several ranks qualify, the lowest usually wins, as with the fives over the
// sevens. A flush five accepts only wilds of its own suit, so 9d* is left out beside the spades.
// The returned type can differ from the one asked for: the two-pair step turns a 7 and two wilds
// into three of a kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecommendTest,
    testing::Values(
        RecommendCase{"NothingPlayedTakesTheBestAvailable", "3s 3h 9d 9c Ks 2h 5d 7c", T::GaoZhang, "3s 3h 9d 9c",
                      T::LiangDui},
        RecommendCase{"MostPlayedPairWinsOverTwoPair", "3s 3h 9d 9c Kd", T::YiDui, "3s 3h", T::YiDui},
        RecommendCase{"MissingStraightFallsBackToTheCascade", "2s 2h 7d 9c Jd", T::ShunZi, "2s 2h", T::YiDui},
        RecommendCase{"AceHighStraightIsTriedFirst", "As 3h 4d 5c Js Qh Kd 8s*", T::ShunZi, "As Kd Qh Js 8s*",
                      T::ShunZi},
        RecommendCase{"EveryStartHasTheFullWildBudget", "2s 4h 9d 10c Js Qh 6d*", T::ShunZi, "9d 10c Js Qh 6d*",
                      T::ShunZi},
        RecommendCase{"FlushTakesTheLowestOfItsSuit", "Ks 4s Qs 2s 10s 8s 6s 3h", T::TongHua, "2s 4s 6s 8s 10s",
                      T::TongHua},
        RecommendCase{"FiveOfAKindUsesTheFirstRankThatReachesFive", "7d 5s 7c 5h Ks* Kh* Kd*", T::WuTiao,
                      "5s 5h Ks* Kh* Kd*", T::WuTiao},
        RecommendCase{"CascadeFallsBackToFiveOfAKindWithoutAFlushFive", "7d 5s 7c 5h Ks* Kh* Kd*", T::GaoZhang,
                      "5s 5h Ks* Kh* Kd*", T::WuTiao},
        RecommendCase{"FlushFiveTakesTheSuitsMembers", "5s 5s 5h 5s 9s* 9d* 9s*", T::GaoZhang, "5s 5s 5s 9s* 9s*",
                      T::TongHuaWuTiao},
        RecommendCase{"FlushFullHouse", "4s 8s 4s 2h 8s 4s 3d", T::GaoZhang, "4s 4s 4s 8s 8s", T::TongHuaHuLu},
        RecommendCase{"StraightFlushBeforeFourOfAKind", "9h 9d 9c 9s 5s 6s 7s 8s", T::GaoZhang, "5s 6s 7s 8s 9s",
                      T::TongHuaShun},
        RecommendCase{"FourOfAKindAddsNoFifthCard", "9h 9d 9c 9s Ks Kh", T::GaoZhang, "9h 9d 9c 9s", T::SiTiao},
        RecommendCase{"FourOfAKindFillsWithWilds", "3h 9d 9c Ks 2s* 5d*", T::SiTiao, "9d 9c 2s* 5d*", T::SiTiao},
        RecommendCase{"FailedFourOfAKindFallsBackToAFullHouse", "3h 9d 9c Ks Kh 2s*", T::SiTiao, "9d 9c Ks Kh 2s*",
                      T::HuLu},
        RecommendCase{"FullHouse", "Kh 3d 3c 3s Ks 7h", T::GaoZhang, "3d 3c 3s Kh Ks", T::HuLu},
        RecommendCase{"ThreeOfAKindTakesTheLowestRank", "Kh Kd Kc 5s 5h 5d 2c", T::SanTiao, "5s 5h 5d", T::SanTiao},
        RecommendCase{"PairWithASingleWildTakesTheLowestCard", "Kh 7d 3c 9s*", T::YiDui, "3c 9s*", T::YiDui},
        RecommendCase{"HighCardIsTheHighestNonAce", "As 5h 9d Kc", T::GaoZhang, "Kc", T::GaoZhang},
        RecommendCase{"OneWildAndStonesGiveTheWild", "2s# 3s# 9h*", T::GaoZhang, "9h*", T::GaoZhang},
        RecommendCase{"StonesOnlyGiveNothing", "2s# 3s# 9h#", T::GaoZhang, "", T::GaoZhang},
        RecommendCase{"EmptyHandGivesNothing", "", T::ShunZi, "", T::GaoZhang},
        RecommendCase{"TwoPairStepCanProposeThreeOfAKind", "7s Kh* 2d* 4c# 5h#", T::LiangDui, "7s Kh* 2d*", T::SanTiao},
        RecommendCase{"WildSuitJoinsEverySuit", "2s 4s 6s 8h~ Js 3d", T::TongHua, "2s 4s 6s 8h~ Js", T::TongHua},
        RecommendCase{"WildRankKeepsItsOwnSuit", "2s 4s 6s 8s 3h*", T::TongHua, "2s 3h*", T::YiDui}),
    [](const testing::TestParamInfo<RecommendCase>& info) { return std::string(info.param.name); });

// This overload takes the type from the run instead of an argument. It uses no fixture, so the
// result depends on no hand type having been played in the run.
TEST(Recommend, ReadsTheMostPlayedTypeOfTheRun)
{
    const std::vector<CardPtr> hand = MakeHand("3s 3h 9d 9c Kd");
    std::vector<CardPtr> proposal;
    EXPECT_EQ(GameCore::Instance().Recommend(hand, proposal), T::LiangDui) << "nothing played: the best type";
}

TEST(JudgeType, ASingleStepReportsNothingWhenItFindsNothing)
{
    const std::vector<CardPtr> normal = MakeHand("2s 4h 7d");
    std::vector<CardPtr> out;
    // Unlike Recommend, a single step has no fallback: a miss is Null, and the caller decides what
    // to try next.
    EXPECT_EQ(GameCore::JudgeType(normal, {}, T::ShunZi, out), T::Null);
    EXPECT_EQ(GameCore::JudgeType(normal, {}, T::TongHuaWuTiao, out), T::Null);
    EXPECT_EQ(GameCore::JudgeType(normal, {}, T::GaoZhang, out), T::GaoZhang);
    EXPECT_EQ(Words(out), "7d");
}

TEST(Finders, FullHouseNeedsWildsForBothShortfalls)
{
    std::vector<CardPtr> out;
    const std::vector<CardPtr> wild = MakeHand("2s*");
    // A pair of fives and a pair of nines are one card short of three plus two, which the single
    // wild covers. With 5, 5, 9, 8 both parts fall short, one card each, and one wild is not
    // enough.
    EXPECT_TRUE(GameCore::IsContainHulu(MakeHand("5s 5h 9d 9c"), wild, out));
    EXPECT_EQ(Words(out), "5s 5h 9d 9c 2s*");
    EXPECT_FALSE(GameCore::IsContainHulu(MakeHand("5s 5h 9d 8c"), wild, out));
    EXPECT_FALSE(GameCore::IsContainHulu(MakeHand("5s 5h 9d"), {}, out));
    // The first call left five cards in the vector, so a failed search must also empty it.
    EXPECT_TRUE(out.empty());
}

TEST(Finders, StraightRunsStopWhereTheWildsRunOut)
{
    std::vector<CardPtr> out;
    // The wild stands in for the missing 4 but comes after the natural cards in the result. The 9
    // lies beyond the run and is dropped.
    EXPECT_TRUE(GameCore::IsContainShunzi(MakeHand("2s 3h 5d 6c 9s"), MakeHand("Kh*"), out));
    EXPECT_EQ(Words(out), "2s 3h 5d 6c Kh*");
    EXPECT_TRUE(GameCore::IsContainShunzi(MakeHand("As 2h 3d 4c 5s"), {}, out)) << "A-2-3-4-5 from the lowest start";
    EXPECT_EQ(Words(out), "As 2h 3d 4c 5s");
    // The ace may end a run or begin one but never sits in the middle, so queen to three does not
    // wrap around.
    EXPECT_FALSE(GameCore::IsContainShunzi(MakeHand("Qs Kh As 2d 3c"), {}, out));
    // A run from 3 ends at 7 and lacks 4, 5, 6 and 7, four cards against three wilds; the 8 cannot
    // help. With a 7 in its place only three are missing.
    EXPECT_FALSE(GameCore::IsContainShunzi(MakeHand("3s 8h"), MakeHand("Kh* Kd* Kc*"), out));
    EXPECT_TRUE(GameCore::IsContainShunzi(MakeHand("3s 7h"), MakeHand("Kh* Kd* Kc*"), out));
    EXPECT_EQ(Words(out), "3s 7h Kh* Kd* Kc*");
    EXPECT_TRUE(GameCore::IsContainShunzi(MakeHand("3s 8h"), MakeHand("Kh* Kd* Kc* Ks*"), out))
        << "a gap that overshoots the run is paid for with wilds and its card left out";
    EXPECT_EQ(Words(out), "3s Kh* Kd* Kc* Ks*");
}

}  // namespace
