/*
 * Checks seven hero skills whose work shows outside their own score: flags on HeroData, the elite
 * test, chance rolls, boss abilities and the tribute list. The fixture hands its rows to the base
 * class and then initialises the hero and boss collectors. Tests either put a hero through the
 * owned list with Buy and Sell, or run its skill directly with a built context. BossActs wraps a
 * short fight around one boss ability, so a test can ask before and after a purchase or sale
 * whether the boss still gets through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroEffectFixture.h"
#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/tributes/GongPinCollect.h"

namespace {

using M = MagicEventEnum;

// The hook bits are joined with OR, so one value lets a row answer to a purchase, a scored card
// and the end of a play.
constexpr int32_t kBuyAndScoring =
    static_cast<int32_t>(M::Buy) | static_cast<int32_t>(M::CardScoring) | static_cast<int32_t>(M::PlayCardEnd);

// Game rows of the flag heroes, from 3001 in this order; boss 1 hides the first card.
const char* const kFlagHeroes[] = {"ChangeElite", "TwoAgain", "EliteAgain", "Lucky", "ShenWei", "Wei", "FuZhi"};

// Ids follow the position in kFlagHeroes, the same rule FlagRow uses to find them again, so a new
// skill belongs at the end or both shift together.
std::vector<nlohmann::json> FlagRows()
{
    std::vector<nlohmann::json> rows;
    int32_t id = 3001;
    for (const char* skill : kFlagHeroes) rows.push_back(HeroEffectTest::GameRow(id++, skill, kBuyAndScoring));
    return rows;
}

class RunFlagEffectsTest : public HeroEffectTest {
protected:
    // The base class receives the tables before this body runs, so both collectors initialise with
    // the rows in place.
    RunFlagEffectsTest()
        : HeroEffectTest({{"tbhero", FlagRows()}, {"tbbosscard", {ContentTables::BossRow(1, 1, "FangWu")}}})
    {
        HeroCollect::Instance().Init();
        BossCollect::Instance().Init();
    }
    // Finds the row id from the position: "Lucky" has index 3 and gives 3004. An unknown name
    // fails the test but lets it run on with 0, which is no row here.
    static int32_t FlagRow(const std::string& skill)
    {
        for (size_t i = 0; i < std::size(kFlagHeroes); ++i)
            if (skill == kFlagHeroes[i]) return 3001 + static_cast<int32_t>(i);
        ADD_FAILURE() << skill;
        return 0;
    }
    // Makes a new HeroInfo per call, so buying a skill twice gives two heroes of one row. Keep the
    // returned pointer, as Sell takes that hero.
    static HeroInfoPtr Buy(const std::string& skill)
    {
        auto hero = std::make_shared<HeroInfo>(FlagRow(skill));
        HeroCollect::Instance().AddHeroListId(hero, true);
        return hero;
    }
    static void Sell(const HeroInfoPtr& hero) { HeroCollect::Instance().RemoveHeroListId(hero); }
    // Whether the boss ability ran in a fight.
    bool BossActs()
    {
        // The result is copied out before EndFight, and the fight pointer is not used after it.
        GameControl* fight = StartFight();
        BossCollect::Instance().BossSkill(1);
        const bool acted = fight->hideFirstCard;
        EndFight();
        return acted;
    }
};

// Switched on by buying a hero of the kind; off only when the last of the kind leaves.
TEST_F(RunFlagEffectsTest, FlagsLastWhileAHeroOfTheKindIsOwned)
{
    HeroData& heroData = HeroData::Instance();
    // A pointer to member lets one loop check five different fields of HeroData.
    struct Flag {
        const char* skill;
        bool HeroData::*flag;
    };
    for (const Flag& f : {Flag{"ChangeElite", &HeroData::ChangeElite}, Flag{"TwoAgain", &HeroData::TwoAgain},
                          Flag{"EliteAgain", &HeroData::EliteAgain}, Flag{"Lucky", &HeroData::Lucky},
                          Flag{"ShenWei", &HeroData::ShenWei}}) {
        SCOPED_TRACE(f.skill);
        EXPECT_FALSE(heroData.*f.flag);
        const HeroInfoPtr first = Buy(f.skill);
        EXPECT_TRUE(heroData.*f.flag);
        // With two owned, the first sale has to leave the flag on; a flag simply cleared on any
        // sale would fail here.
        const HeroInfoPtr second = Buy(f.skill);
        Sell(first);
        EXPECT_TRUE(heroData.*f.flag);
        Sell(second);
        EXPECT_FALSE(heroData.*f.flag);
    }
}

TEST_F(RunFlagEffectsTest, ChangeEliteMakesEveryRankElite)
{
    EXPECT_FALSE(HeroCollect::isElite(5));
    const HeroInfoPtr first = Buy("ChangeElite");
    const HeroInfoPtr second = Buy("ChangeElite");
    for (int32_t rank = 1; rank <= 13; ++rank) EXPECT_TRUE(HeroCollect::isElite(rank)) << rank;
    Sell(first);
    EXPECT_TRUE(HeroCollect::isElite(5));
    Sell(second);
    // After the last sale 5 is plain again while 12 stays elite, so the normal rule is back rather
    // than elites being switched off.
    EXPECT_FALSE(HeroCollect::isElite(5));
    EXPECT_TRUE(HeroCollect::isElite(12));
}

// The repeat heroes show themselves on the cards the fight scores again.
TEST_F(RunFlagEffectsTest, RepeatHeroesShowThemselvesOnTheirCards)
{
    struct Case {
        const char* skill;
        const char* card;
        bool take;
    };
    // The cases sit on both sides of each limit: TwoAgain takes 2 and 5 but neither 6 nor ace,
    // EliteAgain takes king and ace but not 9.
    for (const Case& c : {Case{"TwoAgain", "2s", true}, Case{"TwoAgain", "5h", true}, Case{"TwoAgain", "6h", false},
                          Case{"TwoAgain", "As", false}, Case{"EliteAgain", "Ks", true}, Case{"EliteAgain", "As", true},
                          Case{"EliteAgain", "9s", false}}) {
        SCOPED_TRACE(std::string(c.skill) + " " + c.card);
        RoundDataPtr data = Context(M::CardScoring, Own(c.skill), c.card);
        // The card being scored is set by hand from the context's own first card.
        data->currentCard = data->CardArrOrigin.front();
        EXPECT_EQ(Run(c.skill, data)->IsTakeEffect, c.take);
        // The row also listens to PlayCardEnd, yet the same card must bring no effect there.
        EXPECT_FALSE(Run(c.skill, Context(M::PlayCardEnd, Own(c.skill), c.card))->IsTakeEffect);
    }
}

TEST_F(RunFlagEffectsTest, LuckMakesTheEvenChancesSure)
{
    const HeroInfoPtr gold = Own("OneGold");
    // Builds a new context per trial, so GoldGain cannot add up and 1 means that this one trial
    // paid.
    const auto pays = [&] {
        RoundDataPtr data = Context(M::CardScoring, gold, "Ks");
        data->currentCard = data->CardArrOrigin.front();
        return Run("OneGold", data)->GoldGain == 1;
    };
    int unlucky = 0;
    for (int i = 0; i < 100; ++i) unlucky += pays() ? 1 : 0;
    // Counts the trials that paid before Lucky came in; a single miss among the 100 is enough.
    EXPECT_LT(unlucky, 100);
    // Lucky works through its Buy hook alone here, and reports no effect of its own although the
    // chances change.
    const RoundDataPtr bought = Run("Lucky", Context(M::Buy, Own("Lucky")));
    EXPECT_FALSE(bought->IsTakeEffect);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(pays());
}

TEST_F(RunFlagEffectsTest, ShenWeiBlocksTheBossesAndPaysByLevel)
{
    EXPECT_TRUE(BossActs());
    const HeroInfoPtr hero = Buy("ShenWei");
    EXPECT_FALSE(BossActs());
    // Asked twice because this block lasts while the hero is owned, unlike the single skip that
    // Wei leaves.
    EXPECT_FALSE(BossActs());

    struct Case {
        int32_t level;
        int64_t mult;  // R = 10
        double factor;
        const char* shown;
    };
    // From level 1 on, the gain is 10 * level / 2 and the factor 1 + level / 2, so level 3 gives
    // 15 and 2.5. Level 0 gives 0 for both while the text still shows 1.
    for (const Case& c : {Case{0, 0, 0, "1"}, Case{1, 5, 1.5, "1"}, Case{2, 10, 2, "2"}, Case{3, 15, 2.5, "2.5"}}) {
        SCOPED_TRACE(c.level);
        BattleManager::Instance().Level = c.level;
        const RoundDataPtr data = Run("ShenWei", Context(M::PlayCardEnd, hero, "5s"));
        EXPECT_TRUE(data->IsTakeEffect);
        EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(c.mult));
        EXPECT_DOUBLE_EQ(data->multipliRate, c.factor);
        EXPECT_EQ(Show("ShowShenWei", hero), c.shown);
    }
    Sell(hero);
    EXPECT_TRUE(BossActs());
}

// Losing the last Wei hero blocks exactly one boss ability; buying one before it runs cancels that.
TEST_F(RunFlagEffectsTest, LosingWeiSkipsOneBossAbility)
{
    const HeroInfoPtr first = Buy("Wei");
    const HeroInfoPtr second = Buy("Wei");
    EXPECT_TRUE(Run("Wei", Context(M::PlayCardEnd, first))->IsTakeEffect);
    // Whatever other Wei heroes remain.
    Sell(first);
    // One Wei is still owned, yet the sale alone turns the flag off and sets up the skip.
    EXPECT_FALSE(HeroData::Instance().Wei);
    EXPECT_FALSE(BossActs());
    // The ability blocked just before used up the skip, so the next one runs.
    EXPECT_TRUE(BossActs());

    // This sale sets up another skip, and the purchase after it cancels the skip before a boss
    // ability can use it.
    Sell(second);
    Buy("Wei");
    EXPECT_TRUE(BossActs());
}

TEST_F(RunFlagEffectsTest, FuZhiLeavesATributeBehind)
{
    const HeroInfoPtr hero = Buy("FuZhi");
    const RoundDataPtr data = Run("FuZhi", Context(M::PlayCardEnd, hero, "5s"));
    EXPECT_FALSE(data->IsTakeEffect);
    EXPECT_EQ(data->CardTypeBaseRateGain, engine::BigInteger(0));
    // Checked right before the sale, so the tribute is shown to come from losing the hero and not
    // from buying or running it.
    EXPECT_TRUE(GongPinCollect::Instance().GongPinList().empty());
    Sell(hero);
    EXPECT_EQ(GongPinCollect::Instance().GongPinList(), (std::vector<int32_t>{18}));
    EXPECT_EQ(Pushes(EventEnum::RefreshLabel), 1);
}

}  // namespace
