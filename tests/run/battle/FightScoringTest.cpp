/*
 * Checks how a played hand turns into chips, multiplier, total, gold, events and pauses. A table
 * of cases runs through PlayCase and compares the last shown values with the total that hit the
 * city, and single tests cover the order of events, the pauses, gold, breaking glass and the float
 * arithmetic. The last test scores the same hand twice, once computed by ComputeSettlement and
 * once played by PlayCard, and requires both to agree step by step.
 */
#include <algorithm>
#include <functional>

#include "FightFixture.h"
#include "battle/cards/StrengCardCollect.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/fight/ScoreMath.h"
#include "battle/fight/ScoreSteps.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroData.h"
#include "core/settings/Global.h"

namespace {
using engine::BigInteger;

// One row of the table. setup may be null; otherwise it gets the played cards followed by the held
// ones, so with four cards played c[4] is the first held card. total is chips times rate except
// where the formation bonus applies.
struct ScoreCase {
    const char* name;
    const char* played;
    const char* held;
    std::function<void(FightTest&, std::vector<CardPtr>&)> setup;
    int64_t chips;
    int64_t rate;
    int64_t total;
};

class FightScoringTest : public FightTest {
protected:
    // Far above the largest total in the table, which is 240, so no case defeats the boss.
    FightScoringTest() { BattleManager::Instance().bossDefense = BigInteger::Pow(10, 12); }

    // Plays the case; played cards are stored first so the setup can reach them by position.
    void PlayCase(const ScoreCase& c)
    {
        std::vector<CardPtr> played = Store(c.played);
        std::vector<CardPtr> kept = Store(c.held);
        std::vector<CardPtr> both = played;
        both.insert(both.end(), kept.begin(), kept.end());
        // Runs between storing and judging: the cards already exist and can be changed, while the
        // hand type and the scoring have not yet looked at them.
        if (c.setup) c.setup(*this, both);
        Fight().playerCardList = kept;
        Fight().playerCardList.insert(Fight().playerCardList.end(), played.begin(), played.end());
        Fight().selectedCardList = played;
        Fight().RefreshSelectedCardShow();
        Fight().PlayCard();
    }
};

void Seal(const CardPtr& card, EWaxSealType type)
{
    card->AddWaxSeal(type);
}

// GoogleTest finds this function by the type of its argument and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << c.name;
}

// The plain pair is the measure for the others: it starts at 10 chips and multiplier 2, each 5
// adds its 5 chips, and 20 * 2 gives 40. The 9 and the king are played but do not score.
std::vector<ScoreCase> ScoreCases()
{
    return {
        {"a pair: only the two 5s score", "5s 5h 9c Kd", "", nullptr, 20, 2, 40},
        {"BeiLv on the first 5 adds 4 multiplier", "5s 5h 9c Kd", "",
         [](FightTest&, std::vector<CardPtr>& c) { c[0]->statusEnum = StrengCardTypeEnum::BeiLv; }, 20, 6, 120},
        {"a held GangTie multiplies by 1.5", "5s 5h 9c Kd", "3c",
         [](FightTest&, std::vector<CardPtr>& c) { c[4]->statusEnum = StrengCardTypeEnum::GangTie; }, 20, 3, 60},
        {"a red-sealed held GangTie multiplies twice", "5s 5h 9c Kd", "3c",
         [](FightTest&, std::vector<CardPtr>& c) {
             // The seal makes the held card act a second time, and the fraction is cut: 2 * 1.5 =
             // 3, then 3 * 1.5 = 4.5, kept as 4.
             c[4]->statusEnum = StrengCardTypeEnum::GangTie;
             Seal(c[4], EWaxSealType::Red);
         },
         20, 4, 80},
        {"a weakened held GangTie does nothing", "5s 5h 9c Kd", "3c",
         [](FightTest& t, std::vector<CardPtr>& c) {
             c[4]->statusEnum = StrengCardTypeEnum::GangTie;
             // Weakening goes by CardValue, not by the card object. The held card then leaves the
             // multiplier at 2.
             t.Fight().weakenCardList.push_back(c[4]->CardValue);
         },
         20, 2, 40},
        {"a red-sealed JiangLi scores 30 more each time", "5s 5h 9c Kd", "",
         [](FightTest&, std::vector<CardPtr>& c) {
             // The sealed 5 scores twice with 5 + 30 each time, the other 5 once: 10 + 35 + 35 + 5
             // = 85.
             c[0]->statusEnum = StrengCardTypeEnum::JiangLi;
             Seal(c[0], EWaxSealType::Red);
         },
         85, 2, 170},
        {"a weakened scoring card is passed over with its enhancement and seal", "5s 5h 9c Kd", "",
         [](FightTest& t, std::vector<CardPtr>& c) {
             // Neither the extra multiplier nor the repeat may show: the base 10 and the first 5
             // give 15, at multiplier 2.
             c[1]->statusEnum = StrengCardTypeEnum::BeiLv;
             Seal(c[1], EWaxSealType::Red);
             t.Fight().weakenCardList.push_back(c[1]->CardValue);
         },
         15, 2, 30},
        {"BoLi doubles the multiplier whether or not it breaks", "5s 5h", "",
         [](FightTest&, std::vector<CardPtr>& c) { c[0]->statusEnum = StrengCardTypeEnum::BoLi; }, 20, 4, 80},
        {"soldier weapon 1 adds 50 chips", "5s 5h", "", [](FightTest&, std::vector<CardPtr>& c) { c[0]->Weapon = 1; },
         70, 2, 140},
        {"soldier weapon 2 adds 10 multiplier", "5s 5h", "",
         [](FightTest&, std::vector<CardPtr>& c) { c[0]->Weapon = 2; }, 20, 12, 240},
        {"soldier weapon 3 multiplies by 1.5 through a float", "5s 5h", "",
         [](FightTest&, std::vector<CardPtr>& c) { c[0]->Weapon = 3; }, 20, 3, 60},
        {"a hero before the cards adds chips", "5s 5h", "",
         [](FightTest& t, std::vector<CardPtr>&) { t.AddHero(FightHeroes::ChipsFront); }, 30, 2, 60},
        {"a hero after the cards doubles the multiplier", "5s 5h", "",
         [](FightTest& t, std::vector<CardPtr>&) { t.AddHero(FightHeroes::DoubleEnd); }, 20, 4, 80},
        {"a card hook adds 7.9 chips as 7 per scoring card", "5s 5h", "",
         [](FightTest& t, std::vector<CardPtr>&) { t.AddHero(FightHeroes::CardPlus); }, 34, 2, 68},
        {"heroes without a handler or without effect change nothing", "5s 5h", "",
         [](FightTest& t, std::vector<CardPtr>&) {
             // The two heroes fail in different ways: the first has no handler to call, the second
             // has one that fills gains but does not take effect.
             t.AddHero(FightHeroes::Unknown);
             t.AddHero(FightHeroes::Silent);
         },
         20, 2, 40},
        {"a disabled hero does not act", "5s 5h", "",
         [](FightTest& t, std::vector<CardPtr>&) {
             // The hero stays in the collection and is also put on the disabled list, by the same
             // pointer; without that entry the result would be 30 chips.
             t.Fight().disabledHeroList.push_back(t.AddHero(FightHeroes::ChipsFront));
         },
         20, 2, 40},
        {"two TwoAgain heroes score a 5 twice more", "5s 5h", "",
         [](FightTest& t, std::vector<CardPtr>&) {
             // Each hero grants one repeat, so both 5s score three times: 10 + 6 * 5 = 40. The
             // flag has to be set by hand because AddHero buys nothing.
             t.AddHero(FightHeroes::TwoAgain);
             t.AddHero(FightHeroes::TwoAgain);
             HeroData::Instance().TwoAgain = true;
         },
         40, 2, 80},
        {"an EliteAgain hero scores each king once more", "Ks Kh", "",
         [](FightTest& t, std::vector<CardPtr>&) {
             // Both kings score twice at 11 chips each: 10 + 4 * 11 = 54.
             t.AddHero(FightHeroes::EliteAgain);
             HeroData::Instance().EliteAgain = true;
         },
         54, 2, 108},
        {"the camp bonus adds 2 multiplier per 5 gold", "5s 5h", "",
         [](FightTest&, std::vector<CardPtr>&) {
             // Only full fives of gold count: 14 holds two of them, which adds 4 to the multiplier
             // of 2.
             BattleManager::Instance().CampTeng = true;
             BattleManager::Instance().CurrentTotalGold = 14;
         },
         20, 6, 120},
        {"the camp bonus with 4 gold adds nothing", "5s 5h", "",
         [](FightTest&, std::vector<CardPtr>&) {
             BattleManager::Instance().CampTeng = true;
             BattleManager::Instance().CurrentTotalGold = 4;
         },
         20, 2, 40},
        {"the boss halving rounds down and stops at 1", "2s", "",
         [](FightTest& t, std::vector<CardPtr>&) { t.Fight().cardTypeBaseRate = true; }, 3, 1, 3},
        {"the formation bonus on a held chart: 40 × 1.5", "5s 5h", "",
         [](FightTest&, std::vector<CardPtr>&) {
             // The bonus acts on the total alone: chips and multiplier are still shown as 20 and
             // 2, while 40 becomes 60. The chart with id 2 is the one that fits a pair.
             BattleManager::Instance().addMagnification = true;
             BattleManager::Instance().LtBag.push_back(std::make_shared<ShopItem>(2, EItemType::ZhenTu));
         },
         20, 2, 60},
        {"the formation bonus truncates: 7 × 1.5 gives 10", "2s", "",
         [](FightTest&, std::vector<CardPtr>&) {
             // A single 2 makes 5 + 2 = 7 chips at multiplier 1, and 7 * 1.5 = 10.5 is cut to 10.
             // The chart for this hand type has id 1.
             BattleManager::Instance().addMagnification = true;
             BattleManager::Instance().LtBag.push_back(std::make_shared<ShopItem>(1, EItemType::ZhenTu));
         },
         7, 1, 10},
        {"no formation bonus without the played type's chart", "5s 5h", "",
         [](FightTest&, std::vector<CardPtr>&) {
             // The bonus is switched on, but the chart in the bag belongs to the single card, so a
             // pair stays at 40.
             BattleManager::Instance().addMagnification = true;
             BattleManager::Instance().LtBag.push_back(std::make_shared<ShopItem>(1, EItemType::ZhenTu));
         },
         20, 2, 40},
        {"a levelled hand type starts from its level's base", "5s 5h", "",
         [](FightTest&, std::vector<CardPtr>&) {
             // At level 3 the pair starts from 40 chips and multiplier 4; the two 5s bring it to
             // 50, and 50 * 4 = 200.
             BattleManager::Instance().GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardLevel = 3;
         },
         50, 4, 200},
    };
}

class ScoreCaseTest : public FightScoringTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreCaseTest, ChipsMultiplierAndTotal)
{
    const ScoreCase& c = GetParam();
    // The generated test names hold just a number, so the trace is what puts the case's sentence
    // into a failure message.
    SCOPED_TRACE(c.name);
    PlayCase(c);
    EXPECT_EQ(shownChips, BigInteger(c.chips));
    EXPECT_EQ(shownRate, BigInteger(c.rate));
    // An assertion that stops the test, because the next line reads the first entry. It also
    // proves that the play hit the city exactly once.
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0], BigInteger(c.total));
    EXPECT_EQ(BattleManager::Instance().CurrentTotalScore, BigInteger(c.total));
    EXPECT_TRUE(Fight().PlayScoreTotal().IsZero()) << "the running values are reset after the play";
}

INSTANTIATE_TEST_SUITE_P(Plays, ScoreCaseTest, testing::ValuesIn(ScoreCases()),
                         [](const testing::TestParamInfo<ScoreCase>& info) {
                             // Test names may hold only letters, digits and underscores, which
                             // rules out the sentences in the table. The number is the row's
                             // position, so inserting a row renumbers those after it.
                             return "case" + std::to_string(info.index);
                         });

TEST_F(FightScoringTest, EventsOfAScoredPlayInOrder)
{
    std::vector<CardPtr> played = Store("5s 5h 9c Kd");
    Fight().playerCardList = played;
    Fight().selectedCardList = played;
    Fight().RefreshSelectedCardShow();
    // Cleared after judging, because selecting the cards raises events of its own that are not
    // part of the play.
    events.clear();
    Fight().PlayCard();
    // Two groups from SoldierCardScoreShow to RefreshBattleCion stand for the two 5s; the 9 and
    // the king raise none. SettlementWin comes even though a total of 40 is far below the boss's
    // defence, so it does not mean that the fight is won.
    const std::vector<EventEnum> expected = {
        EventEnum::RefreshSoldierShow,    EventEnum::SetSoldierOutCord,     EventEnum::RefreshBaseNumText,
        EventEnum::RefreshRateNumText,    EventEnum::SoldierCardScoreShow,  EventEnum::RefreshBaseNumText,
        EventEnum::RefreshRateNumText,    EventEnum::SoldierCardScoreClose, EventEnum::RefreshBattleCion,
        EventEnum::SoldierCardScoreShow,  EventEnum::RefreshBaseNumText,    EventEnum::RefreshRateNumText,
        EventEnum::SoldierCardScoreClose, EventEnum::RefreshBattleCion,     EventEnum::RefreshPlayCardNum,
        EventEnum::RefreshHaemal,         EventEnum::SettlementWin};
    EXPECT_EQ(chipsSteps, (std::vector<BigInteger>{10, 15, 20})) << "the pair's base, then each 5";
    ASSERT_GE(events.size(), expected.size());
    // Only the beginning of the list is compared, so what the fight raises after the settlement
    // may change without breaking this test.
    EXPECT_EQ(std::vector<EventEnum>(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

// The speed of 2 must not reach the scoring: if it did, the hero's pause would be 0.15 and not
// 0.3. With one hero and two scoring cards the last pause is at index 4.
TEST_F(FightScoringTest, EffectPausesAreDividedByTheScoringSpeedAndTheLastPauseIsNot)
{
    AddHero(FightHeroes::ChipsFront);
    std::vector<CardPtr> played = Store("5s 5h");
    Fight().playerCardList = played;
    Fight().selectedCardList = played;
    Fight().RefreshSelectedCardShow();
    waits.clear();
    Global::playCaedSpeed = 2;  // PlayCard sets it back to 1 before scoring
    Fight().PlayCard();
    // 0.01 first, the hero's 0.3, one 0.3 per scored card, then the 2 s pause.
    ASSERT_GE(waits.size(), 5u);
    EXPECT_DOUBLE_EQ(waits[0], 0.01);
    EXPECT_DOUBLE_EQ(waits[1], 0.3);
    EXPECT_DOUBLE_EQ(waits[4], 2.0);
}

TEST_F(FightScoringTest, AGoldSealPaysOnceHoweverOftenItsCardScores)
{
    std::vector<CardPtr> played = Store("5s 5h");
    played[0]->AddWaxSeal(EWaxSealType::Gold);
    AddHero(FightHeroes::TwoAgain);
    AddHero(FightHeroes::TwoAgain);
    HeroData::Instance().TwoAgain = true;
    BattleManager::Instance().CurrentTotalGold = 0;
    Fight().playerCardList = played;
    Fight().selectedCardList = played;
    Fight().RefreshSelectedCardShow();
    Fight().PlayCard();
    EXPECT_EQ(shownChips, BigInteger(40)) << "each 5 scored three times";
    // The sealed card scores three times, yet the gold is 3 and not 9. Gold was set to 0 before
    // the play so that the payment can be read directly.
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, 3);
}

TEST_F(FightScoringTest, CardHookGoldAndAddedChipsApplyOnlyWhenTheHeroActs)
{
    AddHero(FightHeroes::CardPlus);
    AddHero(FightHeroes::Silent);
    BattleManager::Instance().CurrentTotalGold = 0;
    Play("5s 5h");
    // One gold for each of the two scoring 5s. The 100 gold and 100 chips that Silent fills in
    // would be plain to see here; the chips are 10 + 2 * (5 + 7) = 34.
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, 2);
    EXPECT_EQ(shownChips, BigInteger(34));
}

TEST_F(FightScoringTest, GlassRollsItsBreakOnceForEveryScoring)
{
    StrengCardCollect::Instance().Init();
    auto breakRate = [](int scorings) {
        int broken = 0;
        constexpr int trials = 2000;
        for (int i = 0; i < trials; ++i) {
            // Each trial takes a new card, since the lost mark stays on a card once it is broken.
            Card card;
            card.statusEnum = StrengCardTypeEnum::BoLi;
            for (int s = 0; s < scorings; ++s) {
                card.Use();
                EXPECT_EQ(card.XRate, 2) << "the multiplier doubles even on the scoring that breaks it";
                // Cleared so that the next scoring has to set the 2 again; a value left over would
                // pass the check by itself.
                card.XRate = 0;
            }
            broken += card.IsLost == 1 ? 1 : 0;
        }
        return static_cast<double>(broken) / trials;
    };
    // One scoring breaks the card with a chance of 1 in 4; three break it at least once with 1 -
    // 0.421875, about 0.58. With 2000 trials the standard deviation is about 0.01, so the
    // tolerance of 0.05 leaves chance failures very rare.
    EXPECT_NEAR(breakRate(1), 0.25, 0.05);
    EXPECT_NEAR(breakRate(3), 1 - 0.75 * 0.75 * 0.75, 0.05);
}

TEST_F(FightScoringTest, AWinningPlayThatBrokeGlassPausesBeforeTheWin)
{
    // Lowers the defence the constructor set, so that the pair's 40 is enough to win.
    BattleManager::Instance().bossDefense = 1;
    std::vector<CardPtr> played = Store("5s 5h");
    // Sets the mark directly, as waiting for a random break would make the test unsteady.
    played[0]->SetIsLost(1);  // as a broken glass card leaves it
    Fight().playerCardList = played;
    Fight().selectedCardList = played;
    Fight().RefreshSelectedCardShow();
    waits.clear();
    Fight().PlayCard();
    // Comparing doubles exactly works here because 2.0 has an exact binary form and this pause is
    // not divided by the speed.
    const auto twoSeconds = std::find(waits.begin(), waits.end(), 2.0);
    // Must come before the next check, as stepping past the end of the list is not allowed.
    ASSERT_NE(twoSeconds, waits.end());
    ASSERT_NE(twoSeconds + 1, waits.end());
    EXPECT_DOUBLE_EQ(*(twoSeconds + 1), 0.6);
}

// Needs no fight, so it runs without the fixture. Small products are cut towards zero, 10.5 to 10
// and 4.5 to 4. The value with 0.1f is 10^39, above the float maximum of about 3.4 * 10^38; its
// digits are those of 0.1f itself, which is slightly more than a tenth.
TEST(ScoreMathTest, TheFloatStepOfASoldierWeapon)
{
    struct Case {
        const char* multiplier;
        float factor;
        const char* expected;
    };
    for (const Case& c : {
             Case{"7", 1.5f, "10"},
             Case{"3", 1.5f, "4"},
             Case{"16777217", 1.5f, "25165824"},  // 2^24 + 1 rounds to 2^24 first: 3 × 2^23
             Case{"0", 1.5f, "0"},
             // Past the float range the product is exact instead of infinite.
             Case{
                 "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
                 1.5f,
                 "150000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0"},
             Case{"1000000000000000000000000000000000000000", 0.1f, "100000001490116119384765625000000000000"},
         }) {
        SCOPED_TRACE(c.multiplier);
        // Compared as text because the large values do not fit into a 64-bit integer.
        EXPECT_EQ(ScoreMath::MultiplyAsFloat(BigInteger::Parse(c.multiplier), c.factor).ToString(), c.expected);
    }
}
}  // namespace

namespace {

// One fight of its own, for playing the same play twice from the same start.
class ScoringFight : public FightScoringTest {
public:
    // Test is abstract without this override, and the class is created directly and not by the
    // test runner. All its setup happens in constructors, so it is ready at once.
    void TestBody() override {}

    // Heroes at the front, on the cards and at the end (one armed), a red seal, a gold seal and a held
    // GangTie card: a play with every kind of step. Returns the played cards; the held one is in hand.
    std::vector<CardPtr> Prepare()
    {
        // Brings the hand to the point just before the selection, which is left to the caller
        // because one run computes the play and the other really plays it.
        AddHero(FightHeroes::ChipsFront);
        AddHero(FightHeroes::CardPlus);
        AddHero(FightHeroes::DoubleEnd, FightWeapons::TenRate);
        std::vector<CardPtr> played = Store("5s 5h 9c");
        std::vector<CardPtr> held = Store("Kd");
        played[0]->AddWaxSeal(EWaxSealType::Red);
        played[1]->AddWaxSeal(EWaxSealType::Gold);
        held[0]->statusEnum = StrengCardTypeEnum::GangTie;
        Fight().playerCardList = held;
        Fight().playerCardList.insert(Fight().playerCardList.end(), played.begin(), played.end());
        return played;
    }
};

}  // namespace

// What the screen is shown of a play: its events in order, the chips on screen at each change of them,
// and the pauses.
struct Shown {
    // The defaulted comparison goes through all three lists, so one EXPECT_EQ covers them. Chips
    // are kept as text, which is also how they are printed.
    std::vector<EventEnum> events;
    std::vector<std::string> chips;
    std::vector<double> waits;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* os)
{
    for (EventEnum event : shown.events) *os << EventEnumName(event) << " ";
    *os << "| chips";
    for (const std::string& chips : shown.chips) *os << " " << chips;
    *os << " | waits";
    for (double wait : shown.waits) *os << " " << wait;
}

TEST(ScoreSteps, APlaysComputedStepsAreWhatItsPlaybackShowsAndSkippedPausesChangeNothingElse)
{
    // Declared outside the blocks to outlive the first fight. Each block destroys its fixture at
    // the end, so the second run starts from a fresh global state and not from the gold and score
    // of the first.
    Shown computed;
    std::string computedOutcome;
    {
        // Computed alone: no routine, no pause, no screen; the play's cards leave the hand as PlayCard
        // takes them out.
        ScoringFight fight;
        const std::vector<CardPtr> played = fight.Prepare();
        // Held cards score from the hand, so played cards still in it could be taken for held ones
        // and the two runs would differ.
        for (const CardPtr& card : played) std::erase(fight.Fight().playerCardList, card);
        fight.events.clear();
        const ScorePlay play = fight.Fight().ComputeSettlement(played, played);
        EXPECT_TRUE(fight.events.empty()) << "nothing reaches the screen while the play is computed";
        EXPECT_TRUE(fight.waits.empty());
        for (const ScoreStep& step : play.steps) {
            for (const ScoreCue& cue : step.cues) {
                // Sounds do not come through the event manager, so the recorder of the second run
                // has no counterpart for them.
                if (cue.sound) continue;
                computed.events.push_back(cue.event);
                // Takes the chips at the same event at which the recorder reads them, so both
                // lists get an entry for the same moments.
                if (cue.event == EventEnum::RefreshBaseNumText) computed.chips.push_back(cue.chips.ToString());
            }
            if (step.wait > 0) computed.waits.push_back(step.wait);
        }
        // Read before the block ends, because the next fixture resets the run. It covers what the
        // computation changed in the run as well as the total it returned.
        computedOutcome = play.total.ToString() + " " + BattleManager::Instance().CurrentTotalScore.ToString() +
                          " gold " + std::to_string(BattleManager::Instance().CurrentTotalGold);
        const std::string described = DescribeSteps(play.steps);
        // Guards against an agreement that proves nothing: if the play had few or no steps, two
        // nearly empty lists would match.
        EXPECT_GT(play.steps.size(), 8u);
        for (const char* expected : {"event HeroCardScoreShow", "event SoldierCardScoreShow", "event AgainShow",
                                     "event StrengSoldierScoreShow", "event RefreshHaemal", "sound "})
            EXPECT_NE(described.find(expected), std::string::npos) << expected << "\n" << described;
    }
    {
        // Played as the play button plays it, its pauses skipped.
        ScoringFight fight;
        const std::vector<CardPtr> played = fight.Prepare();
        fight.Fight().selectedCardList = played;
        fight.Fight().RefreshSelectedCardShow();
        // The lists are emptied after judging, so that they hold the play alone.
        fight.events.clear();
        fight.chipsSteps.clear();
        fight.waits.clear();
        fight.Fight().PlayCard();
        // The scoring's part: from the cards going out to the city's hit, and its pauses after the first.
        Shown shown;
        const auto from = std::find(fight.events.begin(), fight.events.end(), EventEnum::SetSoldierOutCord);
        const auto to = std::find(fight.events.begin(), fight.events.end(), EventEnum::RefreshHaemal);
        ASSERT_NE(to, fight.events.end());
        // The end is one past the found event, so the hit itself belongs to the compared part;
        // later events are the fight going on.
        shown.events.assign(from, to + 1);
        for (const BigInteger& chips : fight.chipsSteps) shown.chips.push_back(chips.ToString());
        // There must be more pauses than computed ones, as PlayCard adds its own 0.01 in front.
        // This also keeps the range copied below inside the list.
        ASSERT_GT(fight.waits.size(), computed.waits.size());
        EXPECT_DOUBLE_EQ(fight.waits[0], 0.01);
        shown.waits.assign(fight.waits.begin() + 1,
                           fight.waits.begin() + 1 + static_cast<std::ptrdiff_t>(computed.waits.size()));
        EXPECT_EQ(shown, computed);
        ASSERT_EQ(fight.totals.size(), 1u);
        // Built in the same form as computedOutcome, so total, run score and gold are compared in
        // one go.
        EXPECT_EQ(fight.totals[0].ToString() + " " + BattleManager::Instance().CurrentTotalScore.ToString() + " gold " +
                      std::to_string(BattleManager::Instance().CurrentTotalGold),
                  computedOutcome);
    }
}
