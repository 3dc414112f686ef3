/*
 * Runs hand strings through GameCore and compares the judged type, the cards marked as scoring,
 * the contained types, the straight check and the captions with tables of expected results.
 * MakeHand turns each string into cards; in this notation a star makes the rank wild, a tilde
 * makes the suit wild and a hash makes a stone card. CalculateAndIsScoring has two forms: given a
 * bool it judges the hand and optionally marks it, given a type it answers whether the hand
 * contains that type. Marks are stored on the cards themselves, and the WuRenZhen flag in the
 * HeroData singleton, so tests build their own hands and reset the flag before use.
 */
#include <gtest/gtest.h>

#include "CardFixtures.h"
#include "battle/hands/GameCore.h"
#include "battle/hands/HandJudge.h"
#include "content/heroes/HeroData.h"

namespace {

struct JudgeCase {
    const char* hand;
    PlayCardTypeEnum type;
    std::vector<int> marked;  // positions in the given order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// struct. Without it a failing case would be printed as raw bytes instead of its hand.
void PrintTo(const JudgeCase& c, std::ostream* os)
{
    *os << '"' << c.hand << '"';
}

class HandJudgement : public testing::TestWithParam<JudgeCase> {};

TEST_P(HandJudgement, JudgesTheTypeAndMarksTheScoringCards)
{
    const JudgeCase& c = GetParam();
    std::vector<CardPtr> cards = MakeHand(c.hand);
    // Card pointers compare by identity, so this copy exposes a reordering even between two cards
    // of equal rank and suit.
    const std::vector<CardPtr> given = cards;
    EXPECT_EQ(GameCore::Instance().CalculateAndIsScoring(cards, true), c.type);
    EXPECT_EQ(MarkedPositions(cards), c.marked);
    EXPECT_EQ(cards, given) << "the given array keeps its order";
}

using T = PlayCardTypeEnum;
// Wild cards take whatever rank makes the best type, and their printed rank is ignored. In "5s 6s
// Ks* Ks* Ks*" they stand for 7, 8 and 9 of spades, a straight flush. With mixed suits the same
// ranks drop to four of a kind on the higher natural card, the 6, which marks positions 1 to 4. A
// wild rank keeps its suit, so "2s 5s 9s Js Kh*" is no flush but a pair with the jack. Stones form
// neither straight nor flush, yet they are marked along with whatever scores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandJudgement,
    testing::Values(
        JudgeCase{"", T::GaoZhang, {}}, JudgeCase{"2s 2s 2s 2s 3s", T::SiTiao, {0, 1, 2, 3}},
        JudgeCase{"2s 2s 2s 3s 3s", T::TongHuaHuLu, {0, 1, 2, 3, 4}},
        JudgeCase{"2s 2h 2s 3d 3s", T::HuLu, {0, 1, 2, 3, 4}}, JudgeCase{"As 2h 3s 4d 5c", T::ShunZi, {0, 1, 2, 3, 4}},
        JudgeCase{"10s Jh Qs Kd Ac", T::ShunZi, {0, 1, 2, 3, 4}}, JudgeCase{"Js Qh Ks Ad 2c", T::GaoZhang, {3}},
        JudgeCase{"Qs Kh Ad 2c 3s", T::GaoZhang, {2}}, JudgeCase{"5s 6s Ks* Ks* Ks*", T::TongHuaShun, {0, 1, 2, 3, 4}},
        JudgeCase{"5s 6h Kd* Kc* Ks*", T::SiTiao, {1, 2, 3, 4}}, JudgeCase{"2s 7h Kd 3c* 3s*", T::SanTiao, {2, 3, 4}},
        JudgeCase{"7s 7h 9d 3c* 3s*", T::SiTiao, {0, 1, 3, 4}}, JudgeCase{"4s 4h 8d 8c Ks", T::LiangDui, {0, 1, 2, 3}},
        JudgeCase{"Ks 4h 4d", T::YiDui, {1, 2}}, JudgeCase{"Ks Qh#", T::GaoZhang, {0, 1}},
        JudgeCase{"As# 2s# 3s# 4s# Qh", T::GaoZhang, {0, 1, 2, 3, 4}},
        JudgeCase{"As# 2s# 3s# 4s# 5s#", T::GaoZhang, {0, 1, 2, 3, 4}},
        JudgeCase{"3s 3s 3s 8s Js", T::TongHua, {0, 1, 2, 3, 4}}, JudgeCase{"3s 9h Kd*", T::YiDui, {1, 2}},
        JudgeCase{"3s 9h 2d*", T::YiDui, {1, 2}}, JudgeCase{"3s 9h Kd", T::GaoZhang, {2}},
        JudgeCase{"2s* 3h* 4d* 5c* 6s*", T::WuTiao, {0, 1, 2, 3, 4}},
        JudgeCase{"9s* 9s* 9s* 9s* 9s", T::TongHuaWuTiao, {0, 1, 2, 3, 4}},
        JudgeCase{"2s 5h~ 9d~ Js Ks", T::TongHua, {0, 1, 2, 3, 4}}, JudgeCase{"2s 5s 9s Js Kh*", T::YiDui, {3, 4}},
        JudgeCase{"2h* 3h* 4d* 6c*", T::SiTiao, {0, 1, 2, 3}},
        JudgeCase{"3s 5h 7d 2c* 2h*", T::ShunZi, {0, 1, 2, 3, 4}}, JudgeCase{"3s 6h 9d 2c* 2h*", T::SanTiao, {2, 3, 4}},
        JudgeCase{"As Ks Qh Jd 2c*", T::ShunZi, {0, 1, 2, 3, 4}}, JudgeCase{"5s 5h 5d 9c", T::SanTiao, {0, 1, 2}},
        JudgeCase{"5s 5h 9d 9c 9h", T::HuLu, {0, 1, 2, 3, 4}}, JudgeCase{"5s 9h 9d 9c Kh", T::SanTiao, {1, 2, 3}},
        JudgeCase{"5s 5h Kd Kc", T::LiangDui, {0, 1, 2, 3}}, JudgeCase{"5s 5h 5d* Kc Kh", T::HuLu, {0, 1, 2, 3, 4}},
        JudgeCase{"2s 3h 4d 5c 7s", T::GaoZhang, {4}}, JudgeCase{"Kh", T::GaoZhang, {0}},
        JudgeCase{"Kh 4d*", T::YiDui, {0, 1}}, JudgeCase{"4s 4h 5d 5c 6s~", T::LiangDui, {0, 1, 2, 3}}));

// The flag controls only the marks, since the type is still returned. The same hand judged with
// true marks positions 0 to 3.
TEST(HandJudgement, PreviewWithoutMarkingLeavesCardsUnmarked)
{
    std::vector<CardPtr> cards = MakeHand("4s 4h 8d 8c Ks");
    EXPECT_EQ(GameCore::Instance().CalculateAndIsScoring(cards, false), PlayCardTypeEnum::LiangDui);
    EXPECT_TRUE(MarkedPositions(cards).empty());
}

TEST(HandJudgement, MarkingNeverClearsAnEarlierMark)
{
    std::vector<CardPtr> cards = MakeHand("Ks 4h 4d");
    // The king is outside the pair of fours, so judging alone would mark only 1 and 2. A caller
    // that reuses cards has to clear old marks itself.
    cards[0]->IsScoring = true;
    GameCore::Instance().CalculateAndIsScoring(cards, true);
    EXPECT_EQ(MarkedPositions(cards), (std::vector<int>{0, 1, 2}));
}

TEST(HandJudgement, FiveOfAKindAndFlushFullHouseSetWuRenZhenEvenInAPreview)
{
    struct Case {
        const char* hand;
        bool sets;
    };
    for (const Case& c :
         {Case{"9s 9h 9d 9c* 9s*", true}, Case{"2s 2s 2s 3s 3s", true}, Case{"9s* 9s* 9s* 9s* 9s", true},
          Case{"2s 2h 2s 3d 3s", false}, Case{"5s 6s Ks* Ks* Ks*", false}}) {
        // The singleton outlives the loop pass, so a true left by the previous case would spoil
        // the next one.
        HeroData::Instance().WuRenZhen = false;
        bool seen = false;
        const std::vector<CardPtr> cards = MakeHand(c.hand);
        HandJudge::Judge(CardBuffer(cards), false, seen);
        EXPECT_EQ(seen, c.sets) << c.hand;
        EXPECT_FALSE(HeroData::Instance().WuRenZhen) << "the judge writes only the note it is handed";
        // HandJudge reports through its bool reference only; it is the GameCore call that carries
        // the result into HeroData, even with marking off.
        GameCore::Instance().CalculateAndIsScoring(MakeHand(c.hand), false);
        EXPECT_EQ(HeroData::Instance().WuRenZhen, c.sets) << c.hand;
    }
}

struct ContainCase {
    const char* hand;
    std::vector<int> contained;  // every type from 1 to 12 that the cards contain
};

void PrintTo(const ContainCase& c, std::ostream* os)
{
    *os << '"' << c.hand << '"';
}

class HandContainment : public testing::TestWithParam<ContainCase> {};

TEST_P(HandContainment, ContainsExactlyTheListedTypes)
{
    const ContainCase& c = GetParam();
    const std::vector<CardPtr> cards = MakeHand(c.hand);
    std::vector<int> contained;
    // The loop runs one value past each end of the 1 to 12 range, so 0 and 13 must be reported as
    // not contained for every hand.
    for (int type = 0; type <= 13; ++type) {
        if (GameCore::Instance().CalculateAndIsScoring(cards, static_cast<PlayCardTypeEnum>(type)))
            contained.push_back(type);
    }
    EXPECT_EQ(contained, c.contained);
}

// Containment lists weaker types next to the best one: 5 to 9 of spades holds a straight (5), a
// flush (6) and a straight flush (9). High card (1) appears only for the lone king, where nothing
// better exists. Five nines count as four (8) and five of a kind (11) but not as a full house (7).
INSTANTIATE_TEST_SUITE_P(
    Cases, HandContainment,
    testing::Values(ContainCase{"3s 3s 3s 8s Js", {4, 6}}, ContainCase{"2s 2s 5s 9s Js", {2, 6}},
                    ContainCase{"2s 2s 5s 5s Js", {2, 3, 6}}, ContainCase{"2s 5s 7s 9s Js", {6}},
                    ContainCase{"2s 2s* 5s 9s Js", {2, 6}}, ContainCase{"Kh", {1}}, ContainCase{"4s 4h", {2}},
                    ContainCase{"4s 4h 8d 8c Ks", {2, 3}}, ContainCase{"4s 4h 4d 8c Ks", {2, 4}},
                    ContainCase{"As 2h 3s 4d 5c", {5}}, ContainCase{"2s 2h 2s 3d 3s", {2, 3, 4, 7}},
                    ContainCase{"2s 2s 2s 2s 3s", {2, 3, 4, 6, 8}}, ContainCase{"2s 2h 2s 2d 3s", {2, 3, 4, 8}},
                    ContainCase{"5s 6s 7s 8s 9s", {5, 6, 9}}, ContainCase{"2s 2s 2s 3s 3s", {2, 3, 4, 6, 7, 10}},
                    ContainCase{"9s 9h 9d 9c 9s", {2, 3, 4, 8, 11}},
                    ContainCase{"9s 9s 9s 9s 9s", {2, 3, 4, 6, 8, 12}}));

struct StraightCase {
    const char* cards;
    // 0 means no straight; the cases expect 2 where the cards can run from ten to ace and 1 for
    // lower straights.
    int32_t result;
};

void PrintTo(const StraightCase& c, std::ostream* os)
{
    *os << '"' << c.cards << '"';
}

class StraightTest : public testing::TestWithParam<StraightCase> {};

// CheckShunzi does not sort, so the caller must pass natural cards in rising order with the ace
// first and the wilds last: queen, king and three wilds give 2, but king, queen and the same wilds
// give 0. Wilds pay for gaps: 3, 5, 7 lacks 4 and 6, which two wilds cover, while 3, 6, 9 lacks
// four ranks and fails.
TEST_P(StraightTest, ChecksTheCardsInTheGivenOrder)
{
    EXPECT_EQ(GameCore::CheckShunzi(MakeHand(GetParam().cards)), GetParam().result) << GetParam().cards;
}

INSTANTIATE_TEST_SUITE_P(Cases, StraightTest,
                         testing::Values(StraightCase{"As 10s Jh Qs Kd", 2}, StraightCase{"As 2h 3s 4d 5c", 1},
                                         StraightCase{"3s 4h 5d 2c* 2h*", 1}, StraightCase{"3s 5h 7d 2c* 2h*", 1},
                                         StraightCase{"3s 6h 9d 2c* 2h*", 0}, StraightCase{"Qs Ks 2d* 3c* 4h*", 2},
                                         StraightCase{"Ks Qs 2d* 3c* 4h*", 0}, StraightCase{"5s 2h* 3d* 4c* 6h*", 0},
                                         StraightCase{"2s 2h 3d 4c 5h", 0}, StraightCase{"2s 3h 4d 5c", 0},
                                         StraightCase{"Qs Ks As 2d 3c", 0}, StraightCase{"As Qs Ks 2d* 3c*", 2}));

TEST(HandCaptions, EveryTypeHasItsCaptionAndOthersNone)
{
    const std::vector<std::string> captions = {"单兵",   "结对",   "方型阵",   "三角阵",     "长蛇阵", "黄金阵",
                                               "雁形阵", "四人阵", "黄金长蛇", "黄金雁形阵", "五人阵", "黄金五人"};
    // Types count from 1 and the vector from 0, hence the shift by one.
    for (int type = 1; type <= 12; ++type) {
        EXPECT_EQ(GameCore::CardTypeMap(static_cast<PlayCardTypeEnum>(type)), captions[static_cast<size_t>(type - 1)]);
    }
    EXPECT_EQ(GameCore::CardTypeMap(PlayCardTypeEnum::Null), "");
    EXPECT_EQ(GameCore::CardTypeMap(PlayCardTypeEnum::Count), "");
}

}  // namespace
