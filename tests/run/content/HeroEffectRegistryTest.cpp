/*
 * Checks the hero effect registry as a whole: the names and their order, that none lacks a body,
 * and what handlers do with incomplete contexts. The expected names are written out as two comma
 * lists, which Split turns into vectors to compare with what HeroCollect::Init builds. The other
 * tests call handlers through the fixture's Run and Show or fetch them from HeroEffectTable. One
 * of them loops over the registry itself, so a newly registered handler is covered there at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "HeroEffectFixture.h"
#include "content/families/UnbuiltEffect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectTable.h"

namespace {

using M = MagicEventEnum;

// Strips leading spaces only, so a space before a comma would stay in the name. A blank part
// vanishes: find_first_not_of returns npos and erase then removes the whole part.
std::vector<std::string> Split(const std::string& list)
{
    std::vector<std::string> names;
    std::istringstream in(list);
    std::string name;
    while (std::getline(in, name, ',')) {
        name.erase(0, name.find_first_not_of(' '));
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// The order is part of the check, and the fixture's hero row ids follow registry order too. The
// pieces are joined into one string, so each piece but the last must end with a comma or two names
// run together. A removal handler is listed as a name of its own, as in FoldOne, InvalidFoldOne.
const char* const kSkills =
    "FourRate, EliteFourRate, EliteRateDouble, OneGold, KQRate, EliteScore30, ScoreAdd, RateDouble, OutFoldZero, "
    "InvalidOutFoldZero, RandomRate, DoubleMinRate, FourRateS, FifteenScoreS, FourRateH, RandomRateH, FourRateC, "
    "DunToRate, EightRateC, FourRateD, MoneyMore, RateDZ, RateST, RateSiT, RateSZ, RateTH, RateDZDouble, "
    "RateSTTriple, RateSiTFour, RateSZTriple, RateTHDouble, ScoreDZ, ScoreST, ScoreSiT, ScoreSZ, ScoreTH, Score300, "
    "InvalidScore300, RateTwenty, CardCountOne, InvalidCardCountOne, CardOutTwo, InvalidCardOutTwo, FoldOne, "
    "InvalidFoldOne, OutFold, InvalidOutFold, FourRateEven, Score30Odd, EightRatePrime, RateScoreTwentyFour, "
    "RateScoreTenFour, ScoreMoney, RateByMoney, RateLastThree, RateAdd, ZhanLingLevelUp, RateFour, RateFifteen, "
    "RateLastFifteen, ScoreLast, ScoreAll, FourGold, InvalidFourGold, FiveGold, InvalidFiveGold, ThreeRateHero, "
    "SellRateHero, DoubleEmptyHero, DoubleStarRate, ZhengShu, ShiTou, CopySoldier, CardTypeTimes, TwoHeros, "
    "AddJinNang, AddZhenTu, SnakeAddScore, ReduceScore, FightRateFour, TowPairRate, FourCardScore, ZhenTuToRate, "
    "EliteToMoney, MoneyToJinNang, EarnMoney, RoundToJinNang, GetBaseScore, ZhenTuMoney, RemoveToRate, JinNangRate, "
    "UseZhenTuRate, UseZhenTuMoney, InvalidUseZhenTuMoney, ReduceSoldier, InvalidReduceSoldier, ReduceRate, "
    "AddSoliderRate, RaiseMoney, RaiseAllMoney, RemoveHeroDouble, RemoveHeroRate, FoldRate, EliteFoldMoney, "
    "ChangeElite, InvalidChangeElite, FoldToMoney, InvalidFoldToMoney, SkipPackage, SkipGongPin, BossMoney, "
    "RepeatTypeRate, RestSoldier, AllSoldiers, FightFold, DestroyHero, FoldXMoney, DestroyBoliRate, "
    "DestroyEliteRate, ReduceFoldRate, ShiTouScore, QiangHuaRate, GangTieRate, SellHeroRate, InvalidSellHeroRate, "
    "SoliderMoney, SoliderJinNang, FoldLevelUp, JToRate, LuckRate, InvalidLuckRate, OddToScore, NineToMoney, "
    "InvalidNineToMoney, TowToRate, AllToRate, LeftAgain, RightAgain, HeroRate, LibaoJinNang, TwoAgain, "
    "InvalidTwoAgain, EliteAgain, InvalidEliteAgain, MoneyRate, DoubleJinNang, Lucky, InvalidLucky, FuZhi, "
    "InvalidFuZhi, ShenWei, InvalidShenWei, Wei, InvalidWei";

// This order is the display registry's own, not that of kSkills: ShowRateDouble stands near the
// end although RateDouble is among the first skills.
const char* const kShows =
    "ShowScoreAdd, ShowThreeRateHero, ShowSellRateHero, ShowDoubleEmptyHero, ShowSnakeAddScore, ShowReduceScore, "
    "ShowFightRateFour, ShowTowPairRate, ShowFourCardScore, ShowZhenTuToRate, ShowZhenTuMoney, ShowRemoveToRate, "
    "ShowJinNangRate, ShowUseZhenTuRate, ShowUseZhenTuMoney, ShowReduceSoldier, ShowReduceRate, ShowAddSoliderRate, "
    "ShowRemoveHeroDouble, ShowRemoveHeroRate, ShowFoldRate, ShowSkipPackage, ShowSkipGongPin, ShowBossMoney, "
    "ShowRestSoldier, ShowAllSoldiers, ShowFightFold, ShowDestroyHero, ShowFoldXMoney, ShowDestroyBoliRate, "
    "ShowDestroyEliteRate, ShowReduceFoldRate, ShowDoubleStarRate, ShowShiTouScore, ShowQiangHuaRate, "
    "ShowGangTieRate, ShowRateDouble, ShowSellHeroRate, ShowJToRate, ShowLuckRate, ShowOddToScore, ShowNineToMoney, "
    "ShowTowToRate, ShowLeftAgain, ShowRightAgain, ShowHeroRate, ShowMoneyRate, ShowShenWei";

class HeroEffectRegistryTest : public HeroEffectTest {};

TEST_F(HeroEffectRegistryTest, InitRegistersEveryHandlerUnderItsNameInOrder)
{
    HeroCollect& heroes = HeroCollect::Instance();
    // With the old dictionary dropped, a non-null one afterwards must come from this Init. The
    // ASSERT then ends the test before a null dictionary could be dereferenced.
    heroes.heroSkillDic.reset();
    heroes.Init();
    ASSERT_TRUE(heroes.heroSkillDic && heroes.showSkillDic);
    EXPECT_EQ(heroes.heroSkillDic->Names(), Split(kSkills));
    EXPECT_EQ(heroes.heroSkillDic->Count(), 154u);
    EXPECT_EQ(heroes.showSkillDic->Names(), Split(kShows));
    EXPECT_EQ(heroes.showSkillDic->Count(), 48u);
}

TEST_F(HeroEffectRegistryTest, EveryRegisteredHandlerHasItsBody)
{
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // names that lack a body.
    EXPECT_EQ(HeroEffectTable::SkillsNotBuiltYet(), std::vector<std::string>{});
    EXPECT_EQ(HeroEffectTable::ShowsNotBuiltYet(), std::vector<std::string>{});
}

// A name the configuration adds before its body exists: logged once, the context unchanged.
TEST_F(HeroEffectRegistryTest, ANameWithoutABodySaysSoOnceAndChangesNothing)
{
    // Data starts at 3, not 0, so a handler that reset or changed it would show below.
    const HeroInfoPtr hero = Own("FourRate", 3);
    // Two passes, because one could not tell a message logged once from one logged at every call.
    for (int i = 0; i < 2; ++i) {
        RoundDataPtr data = Context(M::PlayCardEnd, hero, "Ks Kh");
        data = HeroEffectTable::SkillHandler("NotBuiltProbe")(data);
        EXPECT_FALSE(data->IsTakeEffect);
        EXPECT_EQ(data->GoldGain, 0);
        EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(0));
    }
    EXPECT_EQ(HeroEffectTable::ShowSkillHandler("ShowNotBuiltProbe")(hero), "");
    EXPECT_EQ(hero->data, 3);
    int lines = 0;
    // Each matching line adds 1. In the display probe's name, Show comes before NotBuiltProbe, so
    // it cannot match this text.
    for (const auto& line : log.lines)
        lines += line.message.find("效果未实现：HeroCollect.NotBuiltProbe") != std::string::npos;
    EXPECT_EQ(lines, 1);
    const std::vector<std::string>& reported = UnbuiltEffect::Reported();
    EXPECT_NE(std::find(reported.begin(), reported.end(), "HeroCollect.NotBuiltProbe"), reported.end());
}

// Whatever a caller leaves unset (no hero, no cards, no current card), a handler hands the context
// back without taking effect on what is missing, and a missing context stays missing.
TEST_F(HeroEffectRegistryTest, HandlersSurviveContextsWithoutTheirFields)
{
    const MagicEventEnum moments[] = {M::Null,       M::CardScoring, M::PlayCardEnd,   M::IntoShop,  M::Buy,
                                      M::RoundStart, M::AddSoldier,  M::RemoveSoldier, M::UseZhenTu, M::UseJinNang,
                                      M::FoldCard,   M::SkipGongPin, M::SkipPackage};
    for (std::string_view name : HeroEffectTable::SkillNames) {
        const std::string skill(name);
        // All handlers fail on the same source lines, so the trace is what names the one
        // concerned.
        SCOPED_TRACE(skill);
        EXPECT_EQ(Run(skill, nullptr), nullptr);
        for (MagicEventEnum moment : moments) {
            // No hero and no cards. Comparing the shared pointers checks that the very same
            // context object comes back, not an equal copy.
            RoundDataPtr bare = Context(moment, nullptr);
            EXPECT_EQ(Run(skill, bare), bare);
            // A new hero for each moment keeps data changed at one moment out of the next.
            const HeroInfoPtr hero = Own(skill);
            RoundDataPtr withHero = Context(moment, hero);
            EXPECT_EQ(Run(skill, withHero), withHero);
        }
    }
    for (std::string_view name : HeroEffectTable::ShowSkillNames) EXPECT_EQ(Show(std::string(name), nullptr), "");
}

TEST_F(HeroEffectRegistryTest, CardHandlersWithoutTheCurrentCardDoNotTakeEffect)
{
    for (const char* skill : {"GetBaseScore", "RemoveToRate", "DestroyBoliRate", "DestroyEliteRate", "QiangHuaRate",
                              "GangTieRate", "ShiTouScore", "ScoreAdd"}) {
        SCOPED_TRACE(skill);
        for (MagicEventEnum moment : {M::CardScoring, M::AddSoldier, M::RemoveSoldier}) {
            // The 7s lies in CardArrOrigin, but Context sets no current card. Data must stay 4:
            // ScoreAdd, which grows by 8 for each scoring card, would leave 12 if it counted the
            // 7s.
            const HeroInfoPtr hero = Own(skill, 4);
            const RoundDataPtr data = Run(skill, Context(moment, hero, "7s"));
            EXPECT_FALSE(data->IsTakeEffect);
            EXPECT_EQ(hero->data, 4);
        }
    }
}

}  // namespace
