/*
 * Drives a fight from set-up through dealing, selecting, playing, folding and refilling to its
 * win, loss or resume. The full path is NewFight, Init and then the PlayStart routine; many tests
 * skip the opening and place the hand themselves. Outcomes are read from the events, waits and
 * panels the fixture records, from the BattleManager and HeroData singletons, and from the hand
 * stored under "handCards". A wait hook decides whether a pause is passed over or really waited,
 * and with no frames running a waited pause leaves the fight half way, ready to be resumed by a
 * new one. The last fixture removes the hook and runs frames on a test clock to measure the
 * pauses.
 */
#include <algorithm>

#include "FightFixture.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/deck/DeckStorage.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/tributes/GongPinCollect.h"
#include "engine/Clock.h"
#include "engine/Time.h"
#include "engine/scene/FrameLoop.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {
using engine::BigInteger;

class FightControlTest : public FightTest {
protected:
    // A defence this high keeps an ordinary play from winning by accident. Tests that want a win
    // lower it, or call Init, which sets the level's own defence.
    FightControlTest() { BattleManager::Instance().bossDefense = BigInteger::Pow(10, 12); }
    // The boss table is static and tests write to it, so it is put back for the test that follows.
    ~FightControlTest() override { LevelConfig::bossArr = Bosses(); }

    static std::array<std::array<int32_t, 3>, LevelConfig::LevelCount> Bosses()
    {
        std::array<std::array<int32_t, 3>, LevelConfig::LevelCount> grid{};
        // The third column is the boss of the level, and levels count from 1 while rows count from
        // 0: level 3 is row 2, so its boss is 2 + 3 = 5.
        for (int32_t row = 0; row < LevelConfig::LevelCount - 1; ++row)
            grid[static_cast<size_t>(row)] = {1, 2, row + 3};
        grid[LevelConfig::LevelCount - 1] = {1, 2, 4};
        return grid;
    }
    static std::vector<int32_t> Ids(const std::vector<CardPtr>& cards)
    {
        std::vector<int32_t> ids;
        for (const CardPtr& card : cards) ids.push_back(card->CardValue);
        return ids;
    }
    // Read through DeckStorage and not Preferences, so a hand that is still queued is seen without
    // running a frame.
    static std::string StoredHand() { return DeckStorage::Instance().GetString("handCards"); }
    void Select(const std::vector<CardPtr>& cards)
    {
        Fight().selectedCardList = cards;
        // Filling the list judges nothing by itself; this call works out currentCardType from it.
        Fight().RefreshSelectedCardShow();
    }
    // A fight opened on a deck of these cards, dealt as the level select's fight button does.
    void Open(const std::string& pile)
    {
        // The pile has to be laid before Init and the deal. With the pauses passed over, the whole
        // opening has run by the time StartRoutine returns.
        Pile(pile);
        NewFight(false);
        Fight().Init();
        Fight().StartRoutine(Fight().PlayStart());
    }
};

TEST_F(FightControlTest, SetUpFiresTheStartRuleOnceAndSetsTheDefence)
{
    int fired = 0;
    RegisterBossAbility("StartRule", [&fired] { ++fired; });
    // Row 0, column 0 is the first defender of level 1, the one this fight meets.
    LevelConfig::bossArr[0][0] = 5;
    Fight().Init();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(BattleManager::Instance().CurEffectBossId, 5);
    EXPECT_EQ(BattleManager::Instance().bossDefense, BigInteger(300));

    LevelConfig::bossArr[0][0] = 13;
    // The effect already carries boss 13's id, as it would after an earlier Init of the same
    // fight.
    BattleManager::Instance().CurEffectBossId = 13;
    NewFight(false).Init();
    EXPECT_EQ(fired, 1) << "boss 13's start rule does not fire again on a resumed fight";
}

TEST_F(FightControlTest, StartOfFightTributesFireInOrderAndThoseThatStayArePassedOver)
{
    std::vector<int32_t> order;
    GongPinCollect& tributes = GongPinCollect::Instance();
    // The list mixes tributes that fire at the start with 2 and 4, which do not.
    tributes.gongPinList = {1, 2, 3, 4, 18};
    RegisterTributeAbility("Begin",
                           [&order, &tributes] { order.push_back(static_cast<int32_t>(tributes.gongPinList.size())); });
    Fight().Init();
    EXPECT_EQ(order.size(), 3u) << "1, 3 and 18 fire; 2 has no ability and 4 is for beating a boss";
    // 1 and 3 are used up by firing and leave the list, while 18 fires and stays.
    EXPECT_EQ(tributes.gongPinList, (std::vector<int32_t>{2, 4, 18}));
}

TEST_F(FightControlTest, OpeningDealsTheHandCardByCardAndStoresIt)
{
    // Nine cards for a hand of eight: the ninth stays in the pile. The spades' ids equal their
    // ranks here, so the stored hand reads 1 to 8.
    Open("As 2s 3s 4s 5s 6s 7s 8s 9s");
    EXPECT_EQ(Fight().playerCardList.size(), 8u);
    EXPECT_EQ(StoredHand(), "1,2,3,4,5,6,7,8");
    // One pause for each card dealt. The waits are recorded as the code passed them, so comparing
    // with 0.08 exactly works.
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 0.08), 8);
    EXPECT_EQ(events.back(), EventEnum::SetBattleMask);
    EXPECT_EQ(EventCount(EventEnum::RefreshSoldierShow), 8);
}

TEST_F(FightControlTest, AResumedOpeningDealsTheStoredHandAgainAndAnIdListedTwiceOnce)
{
    Pile("As 2s 3s 4s 5s 6s 7s 8s 9s");
    // Nine entries but eight different ids, since 3 appears twice. The hand comes back in
    // ascending order and not in the order of this list.
    DeckStorage::Instance().SetString("handCards", "3,1,3,2,4,5,6,7,8");
    NewFight(false).Init();
    Fight().StartRoutine(Fight().PlayStart());
    EXPECT_EQ(Ids(Fight().playerCardList), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(GameCore::Instance().index, 0) << "nothing drawn";
}

TEST_F(FightControlTest, AFightWhoseDeckIsUsedUpIsLostAtOnce)
{
    Pile("As 2s");
    // Two cards of a two-card deck are already used, and no hand is stored, so there is nothing to
    // deal.
    BattleManager::Instance().PlayCardTotal = 2;
    NewFight(false).Init();
    Fight().StartRoutine(Fight().PlayStart());
    EXPECT_TRUE(Fight().playerCardList.empty());
    EXPECT_EQ(FightsLost(), 1);
    EXPECT_TRUE(PanelShown(15));
    EXPECT_EQ(FightsLost(), 1);
}

TEST_F(FightControlTest, SelectionJudgesUpToFiveCards)
{
    std::vector<CardPtr> cards = Store("5s 7h 5c 9d 2s Kd");
    Select({cards[0], cards[1], cards[2], cards[3]});
    EXPECT_EQ(Fight().currentCardType, PlayCardTypeEnum::YiDui);
    Fight().RemoveSelectedCard(cards[3], true);
    EXPECT_EQ(Fight().currentCardType, PlayCardTypeEnum::YiDui) << "5, 7 and 5 are a pair";
    Select(cards);
    EXPECT_EQ(Fight().currentCardType, PlayCardTypeEnum::YiDui) << "six cards are not judged";
    // This queen is not among the six selected cards.
    Fight().RemoveSelectedCard(Store("Qh")[0], true);
    EXPECT_EQ(Fight().selectedCardList.size(), 6u) << "a card that is not picked changes nothing";
    // Clearing the list leaves the judged type as it was; the refresh below sets it to Null.
    Fight().selectedCardList.clear();
    Fight().RefreshSelectedCardShow();
    EXPECT_EQ(Fight().currentCardType, PlayCardTypeEnum::Null);
}

TEST_F(FightControlTest, BossRulesThatRefuseToScoreAPlay)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the rules can capture nothing and are handed the fight to
        // change.
        void (*rule)(GameControl&);
        const char* first;
        const char* second;
        bool secondScores;
    };
    for (const Case& c : {
             Case{"five cards only", [](GameControl& f) { f.mustPlayFiveCard = true; }, "5s 5h 6c 7d 8s", "5c 5d",
                  false},
             Case{"no hand type twice", [](GameControl& f) { f.unablePlayRepeatCardType = true; }, "5s 5h", "6s 6h",
                  false},
             Case{"one hand type only", [](GameControl& f) { f.mustPlayOneCardType = true; }, "5s 5h", "9s", false},
             Case{"one hand type only, the same again", [](GameControl& f) { f.mustPlayOneCardType = true; }, "5s 5h",
                  "6s 6h", true},
         }) {
        SCOPED_TRACE(c.name);
        // The rule flags live on the fight, so a new one drops the flag of the case before. The
        // counts and scores live in the BattleManager singleton and have to be reset by hand.
        NewFight(false);
        c.rule(Fight());
        BattleManager& run = BattleManager::Instance();
        run.CurrentPlayCount = 0;
        run.CurrentTotalScore = 0;
        totals.clear();
        calls.clear();
        // Twenty cards cover both refills: the first play leaves an empty hand that draws 8, the
        // second leaves the 2c and draws 7, which makes 15.
        Pile("Ks Kh Kc Kd Qs Qh Qc Qd Js Jh 10s 10h 10c 10d 9s 9h 9c 9d 8h 8c");
        Play(c.first);
        // Noted before the second play, because totals collects the scores of both.
        const bool firstScored = !totals.empty();
        Play(c.second, "2c");
        EXPECT_EQ(run.CurrentPlayCount, 2) << "a refused play still uses a play";
        // If the first play scored, the pair followed by a 9 expects 1 + 0 = 1 and the pair
        // followed by another pair expects 1 + 1 = 2.
        EXPECT_EQ(totals.size(), (firstScored ? 1u : 0u) + (c.secondScores ? 1u : 0u));
        EXPECT_EQ(Fight().playerCardList.size(), 8u) << "and the hand is refilled";
    }
}

TEST_F(FightControlTest, FoldingCountsRefillsAndRunsPurpleSeals)
{
    struct Case {
        const char* name;
        bool weakened;
        bool offer;
        int bagItems;
        // The size of the bag after the fold, counting the items put in before it. Two items fill
        // the bag here.
        size_t expectedBag;
        bool toast;
    };
    for (const Case& c : {Case{"a strategy card is drawn", false, true, 0, 1, false},
                          Case{"a weakened card draws nothing", true, true, 0, 0, false},
                          Case{"nothing to offer: no toast", false, false, 0, 0, false},
                          Case{"a full bag shows the toast", false, true, 2, 2, true}}) {
        SCOPED_TRACE(c.name);
        BattleManager& run = BattleManager::Instance();
        // The bag belongs to the run and outlives the fight, so the items of the case before are
        // removed first.
        run.LtBag.clear();
        for (int i = 0; i < c.bagItems; ++i) run.LtBag.push_back(std::make_shared<ShopItem>(9, EItemType::FaShu));
        OfferStrategyCards(c.offer);
        calls.clear();
        NewFight(false);
        std::vector<CardPtr> hand = Store("5s 6h 7c 8d 9s 10s Js Qs");
        // Two cards, just enough to replace the two folded ones: 8 - 2 + 2 = 8.
        Pile("2h 3h");
        hand[0]->AddWaxSeal(EWaxSealType::Purple);
        // Weakened cards are listed by id on the fight itself, so this has to come after NewFight.
        if (c.weakened) Fight().weakenCardList.push_back(hand[0]->CardValue);
        Fight().playerCardList = hand;
        // The count is not reset between the cases, so the check is on the difference.
        const int folds = run.CurrentFoldCount;
        Fight().FoldCard({hand[0], hand[1]});
        EXPECT_EQ(run.CurrentFoldCount, folds + 1);
        EXPECT_EQ(run.LtBag.size(), c.expectedBag);
        // Just the first case adds an item to an empty bag; the others have no new item to look
        // at.
        if (c.offer && c.bagItems == 0 && !c.weakened) {
            ASSERT_FALSE(run.LtBag.empty());
            EXPECT_EQ(run.LtBag.back()->ItemType(), EItemType::JinNang);
            EXPECT_EQ(run.LtBag.back()->ItemId(), 7);
        }
        EXPECT_EQ(ToastShown("背包已满！"), c.toast);
        EXPECT_EQ(Fight().playerCardList.size(), 8u);
        // The vector still holds the folded card after it has left the hand, so its mark can be
        // read here.
        EXPECT_EQ(hand[0]->playOutType, 2);
        EXPECT_FALSE(Fight().isPlayCardDealt);
    }
}

TEST_F(FightControlTest, WithNoPlaysLeftAPlayThatDoesNotWinLosesTheFight)
{
    // This play is the fourth and last one. The defence of 10^12 set by the fixture rules out a
    // win.
    BattleManager::Instance().CurrentPlayCount = 3;  // the camp allows 4
    Pile("Ks Kh Kc");
    Play("5s 5h", "2c 3c 4c 6c 7c 8c");
    EXPECT_EQ(FightsLost(), 1);
    EXPECT_TRUE(PanelShown(15));
    EXPECT_FALSE(DeckStorage::Instance().HasKey("handCards"));
}

TEST_F(FightControlTest, ARefillFromAnEmptyDeckWithAnEmptyHandLosesAfterOneSecond)
{
    // No cards are held and no pile is laid, so after the play both the hand and the deck are
    // empty and the refill has nothing to give.
    Play("5s 5h");
    EXPECT_NE(std::find(waits.begin(), waits.end(), 1.0), waits.end());
    EXPECT_EQ(FightsLost(), 1);
    EXPECT_TRUE(PanelShown(15));
}

TEST_F(FightControlTest, RefillsDealWhatTheHandLacksOrThreeUnderTheBossRule)
{
    Pile("2h 3h 4h 6h 7h 8h 9h 10h");
    // Six cards stay in the hand, so two are drawn and six remain in the pile.
    Play("5s 5h", "2c 3c 4c 6c 7c 8c");
    EXPECT_EQ(Fight().playerCardList.size(), 8u);
    EXPECT_EQ(StoredHand().empty(), false);

    Fight().alwaysDealtThreeCard = true;
    // Play replaces the hand: nine cards less the king leave eight, and the rule adds three to
    // make 11.
    Play("Ks", "2d 3d 4d 5d 6d 6s 7s 8s");
    EXPECT_EQ(Fight().playerCardList.size(), 11u) << "three more although the hand is full";
}

TEST_F(FightControlTest, AScoreEqualToTheDefenceWinsAndMovesToTheNextRound)
{
    BattleManager& run = BattleManager::Instance();
    // The pair of fives scores exactly 40. A check that asked for more than the defence would not
    // count this as a win.
    run.bossDefense = 40;
    run.CurrentTotalGold = 27;
    Play("5s 5h", "2c");
    EXPECT_EQ(run.Round, 2);
    // 3 is the state a beaten round is left in; other tests use {3, 3, 2} to stand at a level's
    // third round.
    EXPECT_EQ(run.roundState[0], 3);
    EXPECT_EQ(FightsWon(), 1);
    EXPECT_EQ(run.BattleRound, 2);
    EXPECT_EQ(run.PlayCardTotal, 0);
    EXPECT_TRUE(PanelShown(20)) << "the city fell to the round's first play";
    EXPECT_NE(std::find(waits.begin(), waits.end(), 1.5), waits.end()) << "and its panel shows for 1.5 s";
    EXPECT_TRUE(PanelShown(13));
    // The first defender has id 1 and the reward is the id plus 2.
    EXPECT_EQ(Fight().roundGold, 3) << "the reward of the first defender";
    // Four plays allowed less the one used.
    EXPECT_EQ(Fight().leftPlayCount, 3);
    EXPECT_EQ(Fight().interest, 5);
    EXPECT_EQ(Fight().WinRuondAllCoin(), 3 + 3 + 5);
    EXPECT_EQ(run.AllRemainFoldCount, 3);
    EXPECT_FALSE(DeckStorage::Instance().HasKey("handCards"));
}

TEST_F(FightControlTest, WinningALevelsBossChoosesThePanel)
{
    struct Case {
        int32_t level;
        int32_t panel;
        int32_t passedEndless;
    };
    // Up to level 7 a beaten boss leads to panel 13. From level 8 it leads to panel 14 and the
    // endless count goes up by one.
    for (const Case& c : {Case{3, 13, 0}, Case{7, 13, 0}, Case{8, 14, 1}, Case{25, 14, 1}}) {
        SCOPED_TRACE(c.level);
        BattleManager& run = BattleManager::Instance();
        run.Level = c.level;
        run.Round = 3;
        run.roundState = {3, 3, 2};
        run.passEndlessLevelNum = 0;
        run.CurrentPlayCount = 0;
        // Any scoring play wins against 1. Init is not called below, because it would set the
        // defence anew.
        run.bossDefense = 1;
        run.CurrentTotalScore = 0;
        calls.clear();
        UIManager::Instance().CloseAllUI();  // the last case's panel: an open panel is not shown again
        NewFight(false);
        Play("5s 5h");
        // Winning the third round moves on to the next level and starts it at round 1 with all
        // three states cleared.
        EXPECT_EQ(run.Level, c.level + 1);
        EXPECT_EQ(run.Round, 1);
        EXPECT_EQ(std::vector<int32_t>(run.roundState.begin(), run.roundState.end()), (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(run.passEndlessLevelNum, c.passedEndless);
        EXPECT_TRUE(PanelShown(c.panel));
        EXPECT_FALSE(PanelShown(c.panel == 13 ? 14 : 13));
        // The level is taken from the case, since run.Level has already moved on. For level 3 the
        // boss is 5 and the reward 5 + 2 = 7.
        EXPECT_EQ(Fight().roundGold, LevelConfig::BossId(c.level, 3) + 2) << "the reward of the level's boss";
    }
}

TEST_F(FightControlTest, BeatingABossFiresItsTributes)
{
    int fired = 0;
    // 4 fires when a boss is beaten and is used up by it; 1 belongs to the start of a fight and
    // must stay untouched.
    GongPinCollect::Instance().gongPinList = {4, 1};
    RegisterTributeAbility("Boss", [&fired] { ++fired; });
    BattleManager& run = BattleManager::Instance();
    // The third round is the boss's, and the first two are marked as beaten.
    run.Round = 3;
    run.roundState = {3, 3, 2};
    run.bossDefense = 1;
    Play("5s 5h");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(GongPinCollect::Instance().gongPinList, std::vector<int32_t>{1});
}

TEST_F(FightControlTest, HeldCardsAtTheWin)
{
    BattleManager& run = BattleManager::Instance();
    run.bossDefense = 1;
    run.CurrentTotalGold = 0;
    run.InterestLimit = 0;
    std::vector<CardPtr> held = Store("2c 3c 4c 6c");
    // A held card with this status pays 3 gold at the win. The second one also has a red seal,
    // which makes it pay again: 3 + (3 + 3) = 9.
    held[0]->statusEnum = StrengCardTypeEnum::HuangJin;
    held[1]->statusEnum = StrengCardTypeEnum::HuangJin;
    held[1]->AddWaxSeal(EWaxSealType::Red);
    held[2]->AddWaxSeal(EWaxSealType::Blue);
    held[3]->AddWaxSeal(EWaxSealType::Blue);
    // A blue seal gives a chart at the win, but not on a weakened card. Of the two blue seals just
    // the one on 4c counts.
    Fight().weakenCardList.push_back(held[3]->CardValue);
    std::vector<CardPtr> played = Store("5s 5h");
    Fight().playerCardList = held;
    // The played cards must be part of the hand as well; what remains after the play are the held
    // cards.
    Fight().playerCardList.insert(Fight().playerCardList.end(), played.begin(), played.end());
    Select(played);
    Fight().PlayCard();
    // The reward lines of the round are not in this sum; SmallLevelCionAward adds those later.
    EXPECT_EQ(run.CurrentTotalGold, 9) << "3 + 3 + 3 with the red seal's repeat";
    ASSERT_EQ(run.LtBag.size(), 1u) << "the weakened blue seal gives nothing";
    EXPECT_EQ(run.LtBag[0]->ItemType(), EItemType::ZhenTu);
    // The chart is for the hand type that won, here the pair.
    EXPECT_EQ(run.LtBag[0]->ItemId(), static_cast<int32_t>(PlayCardTypeEnum::YiDui));
}

TEST_F(FightControlTest, BlueSealsAtTheWinNeedRoomInTheBag)
{
    BattleManager& run = BattleManager::Instance();
    run.bossDefense = 1;
    // One item in a bag that holds two leaves room for a single chart.
    run.LtBag.push_back(std::make_shared<ShopItem>(9, EItemType::FaShu));
    std::vector<CardPtr> held = Store("2c 3c");
    held[0]->AddWaxSeal(EWaxSealType::Blue);
    held[1]->AddWaxSeal(EWaxSealType::Blue);
    std::vector<CardPtr> played = Store("5s 5h");
    Fight().playerCardList = held;
    Fight().playerCardList.insert(Fight().playerCardList.end(), played.begin(), played.end());
    Select(played);
    Fight().PlayCard();
    EXPECT_EQ(run.LtBag.size(), 2u) << "one chart fits, the second does not";
    EXPECT_TRUE(ToastShown("背包已满！"));
}

TEST_F(FightControlTest, RewardLines)
{
    struct Case {
        const char* name;
        int32_t gold;
        int32_t round;  // the round to be fought next
        bool heroInterest;
        bool noRewardCoin;
        int32_t roundGold;
        int32_t interest;
    };
    for (const Case& c : {Case{"interest is capped", 27, 2, false, false, 3, 5},
                          Case{"the hero doubles the capped interest", 27, 2, true, false, 3, 10},
                          Case{"too little gold for interest", 4, 2, false, false, 3, 0},
                          Case{"the first round pays nothing on the difficulty", 27, 2, false, true, 0, 5},
                          Case{"the second round pays the second defender", 27, 3, false, false, 4, 5},
                          Case{"a completed level pays its boss", 27, 1, false, false, 7, 5}}) {
        SCOPED_TRACE(c.name);
        BattleManager& run = BattleManager::Instance();
        // The reward looks back at the round just won. Round 1 therefore means that the level
        // before was completed: level 4, round 1 pays for level 3's boss.
        run.Level = c.round == 1 ? 4 : 3;  // level 3's boss is 5, rewarding 7
        run.Round = c.round;
        run.CurrentTotalGold = c.gold;
        run.NoRewardCoin = c.noRewardCoin;
        // One play used of the four allowed gives the 3 for plays left that each case expects.
        run.CurrentPlayCount = 1;
        HeroData::Instance().HeroInterest = c.heroInterest;
        NewFight(false);
        // The amounts are worked out first; SmallLevelWin then turns them into lines. It is called
        // twice to show that neither the lines nor the sum grow.
        Fight().GetWinCionCount();
        Fight().SmallLevelWin(true);
        Fight().SmallLevelWin(true);
        const OrderedMap<std::string, int32_t>& lines = Fight().roundWinDes;
        // The three lines are there even when one of them is 0, as with too little gold for
        // interest.
        ASSERT_EQ(lines.Count(), 3u);
        EXPECT_EQ(*lines.Find("过关奖励"), c.roundGold);
        EXPECT_EQ(*lines.Find("剩余出战奖励"), 3);
        EXPECT_EQ(*lines.Find("获得利息(最高5)"), c.interest);
        EXPECT_EQ(Fight().WinRuondAllCoin(), c.roundGold + 3 + c.interest) << "a second call adds nothing";
        // The gold is unchanged until the award below pays out the sum.
        const int32_t before = run.CurrentTotalGold;
        Fight().SmallLevelCionAward();
        EXPECT_EQ(run.CurrentTotalGold, before + Fight().WinRuondAllCoin());
    }
}

TEST_F(FightControlTest, HeroRewardLinesFollowTheirFlags)
{
    HeroData& heroes = HeroData::Instance();
    heroes.HeroGold = true;
    heroes.ZhenTuGold = true;
    // Two charts used, which pay 2 in the line checked below.
    heroes.UseZhenTuIds = {3, 5};
    heroes.NineToMoneyHero = true;
    heroes.NineToMoney = 0;
    Fight().GetWinCionCount();
    // With false the lines are not kept, but the amounts behind them still are, as heroGold and
    // the sum show.
    Fight().SmallLevelWin(false);
    EXPECT_EQ(Fight().roundWinDes.Count(), 0u) << "the final panel's path drops the lines";
    EXPECT_EQ(Fight().heroGold, 4);
    const int32_t sum = Fight().WinRuondAllCoin();
    // The hero flags live in the HeroData singleton and survive the new fight. NineToMoney is the
    // one value changed, so the sum grows by exactly its 2.
    NewFight(false);
    heroes.NineToMoney = 2;
    Fight().GetWinCionCount();
    Fight().SmallLevelWin(true);
    EXPECT_EQ(*Fight().roundWinDes.Find("英雄奖励"), 4);
    EXPECT_EQ(*Fight().roundWinDes.Find("使用阵图奖励"), 2);
    EXPECT_EQ(*Fight().roundWinDes.Find("序号9士兵奖励"), 2);
    EXPECT_EQ(Fight().WinRuondAllCoin(), sum + 2);
}

TEST_F(FightControlTest, TheStoredHandFollowsEveryCountedPlayAndIsClearedWhenTheFightEnds)
{
    Open("As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js");
    EXPECT_EQ(StoredHand(), "1,2,3,4,5,6,7,8");
    // The hand is sorted, so index 0 is the ace. Once it is played, the refill brings the 9 and
    // the stored hand reads 2 to 9.
    Select({Fight().playerCardList[0]});
    Fight().PlayCard();
    EXPECT_EQ(StoredHand(), "2,3,4,5,6,7,8,9");
    Fight().GameOver(true);
    EXPECT_FALSE(DeckStorage::Instance().HasKey("handCards"));
}

// A fight stored while its winning play waits out the pause after the score is counted.
TEST_F(FightControlTest, AFightStoredInThePauseAfterItsWinningPlayFinishesItsWinOnResume)
{
    BattleManager& run = BattleManager::Instance();
    Open("As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js");
    ASSERT_EQ(run.bossDefense, BigInteger(300));
    // 290 + 16 = 306 passes the defence of 300, while the ace alone would not.
    run.CurrentTotalScore = 290;  // an earlier play; the ace's 16 wins
    run.CurrentTotalGold = 0;
    // Index 2 is the 3, a card that stays in the hand and so pays at the win.
    Fight().playerCardList[2]->statusEnum = StrengCardTypeEnum::HuangJin;
    // True means the pause is really waited. No frames run here, so the fight stops at the 2
    // second pause and passes over the others.
    GameControl::SetWaitHook([](double seconds) { return seconds == 2.0; });
    Select({Fight().playerCardList[0]});
    Fight().PlayCard();
    ASSERT_EQ(run.Round, 2) << "the scoring moved the round on before the pause";
    ASSERT_EQ(FightsWon(), 0);
    ASSERT_EQ(StoredHand(), "2,3,4,5,6,7,8") << "the counted play's card is gone from the stored hand";

    // The app is left here; the resumed run opens the fight plane again.
    GameControl::SetWaitHook([](double) { return false; });
    calls.clear();
    // Init alone has to finish the win; PlayStart is not run.
    NewFight(false).Init();
    EXPECT_EQ(run.bossDefense, BigInteger(300)) << "the defence of the won fight, for the screen's check";
    EXPECT_EQ(FightsWon(), 1);
    EXPECT_EQ(run.CurrentTotalGold, 3) << "the held gold card paid";
    EXPECT_TRUE(PanelShown(13));
    EXPECT_FALSE(DeckStorage::Instance().HasKey("handCards"));
    EXPECT_EQ(run.Round, 2);

    // Resuming again once the win has been settled settles nothing twice.
    NewFight(false).Init();
    EXPECT_EQ(FightsWon(), 1);
}

// A fight stored while its won round shows what the held cards pay: the round's end has run whole by
// then, so the resumed run ends nothing a second time (the round counted once, each gold card paid once).
TEST_F(FightControlTest, AFightStoredWhileItsWonRoundShowsTheHeldCardsHasEndedThatRoundOnce)
{
    BattleManager& run = BattleManager::Instance();
    Open("As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js");
    run.CurrentTotalScore = 290;  // an earlier play; the ace's 16 wins
    run.CurrentTotalGold = 0;
    // Kept so that both the hook and the checks can tell whether the round has been counted.
    const int32_t rounds = run.BattleRound;
    Fight().playerCardList[2]->statusEnum = StrengCardTypeEnum::HuangJin;
    Fight().playerCardList[3]->statusEnum = StrengCardTypeEnum::HuangJin;
    // Only the pauses of the won round's end are waited.
    GameControl::SetWaitHook([&run, rounds](double seconds) { return seconds == 0.3 && run.BattleRound > rounds; });
    Select({Fight().playerCardList[0]});
    Fight().PlayCard();
    ASSERT_EQ(run.BattleRound, rounds + 1) << "stopped inside the won round's end";

    // The app is left here; the resumed run opens the fight plane again.
    GameControl::SetWaitHook([](double) { return false; });
    NewFight(false).Init();
    EXPECT_EQ(run.BattleRound, rounds + 1);
    // Two cards at 3 gold each make 6; paying them again on resume would give 12.
    EXPECT_EQ(run.CurrentTotalGold, 6) << "each held gold card paid once";
    EXPECT_EQ(FightsWon(), 1);
}

// A fight stored between a counted play and its refill.
TEST_F(FightControlTest, AFightStoredBeforeItsRefillResumesWithoutThePlayedCardsAndRefills)
{
    BattleManager& run = BattleManager::Instance();
    Open("As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js");
    GameControl::SetWaitHook([](double seconds) { return seconds == 0.1; });  // the refill's first pause
    const CardPtr played = Fight().playerCardList[0];
    Select({played});
    Fight().PlayCard();
    // The ace has left the hand and the play is counted, but no card has been drawn yet.
    ASSERT_EQ(Fight().playerCardList.size(), 7u);
    ASSERT_EQ(run.CurrentPlayCount, 1);

    GameControl::SetWaitHook([](double) { return false; });
    NewFight(false).Init();
    // Unlike a fight stored after its winning play, this one goes on, so the opening routine has
    // to run: it brings back the seven stored cards and draws the 9.
    Fight().StartRoutine(Fight().PlayStart());
    EXPECT_EQ(Fight().playerCardList.size(), 8u);
    EXPECT_EQ(std::find(Fight().playerCardList.begin(), Fight().playerCardList.end(), played),
              Fight().playerCardList.end());
    EXPECT_EQ(StoredHand(), "2,3,4,5,6,7,8,9");
}

TEST_F(FightControlTest, RoundStartHeroesShowWithoutGains)
{
    AddHero(FightHeroes::Opener);
    AddHero(FightHeroes::ChipsFront);
    auto leaving = AddHero(FightHeroes::Silent);
    // The hero is both in the row and on the list of those due to leave; the routine must take it
    // out of the row and empty the list.
    HeroData::Instance().HeroRemoveList = {leaving};
    Pile("As 2s 3s 4s 5s 6s 7s 8s 9s");
    NewFight(true);
    // Runs the heroes' part of the round start by itself, without dealing.
    Fight().StartRoutine(Fight().RoundStartHeroSkill());
    // Three heroes are present, but one show event is expected.
    EXPECT_EQ(EventCount(EventEnum::HeroCardScoreShow), 1);
    EXPECT_EQ(HeroCollect::Instance().heroCardList.size(), 2u) << "the leaving hero left";
    EXPECT_TRUE(HeroData::Instance().HeroRemoveList.empty());
}

TEST_F(FightControlTest, SortingByRankOrBySuit)
{
    Fight().playerCardList = Store("9d 2h Ks 2s 5c");
    BattleManager::Instance().ESortType = ESortType::DianShu;
    Fight().Sort();
    // There are two twos, so the check is on the rank and leaves their order open. The king counts
    // as 13.
    EXPECT_EQ(Fight().playerCardList[0]->CardNum, 2);
    EXPECT_EQ(Fight().playerCardList[4]->CardNum, 13);
    BattleManager::Instance().ESortType = ESortType::BingZhong;
    Fight().Sort();
    // Suits come in the order spades, hearts, clubs, diamonds, and ranks ascend within a suit, so
    // 2s stands before Ks.
    EXPECT_EQ(Words(Fight().playerCardList), "2s Ks 2h 5c 9d");
}
}  // namespace

namespace {
TEST_F(FightControlTest, APickAtTutorialStepEightMovesTheTutorialOn)
{
    int32_t step = 7;
    // The hook reads step by reference, so changing the variable moves the tutorial for the fight
    // as well.
    GameControl::SetGuideStep([&step] { return step; });
    const std::vector<CardPtr> cards = Store("5s 7h");
    Select({cards[0]});
    EXPECT_FALSE(EventSeen(EventEnum::OnStartGuide));
    step = 8;
    Select({cards[0], cards[1]});
    EXPECT_EQ(EventCount(EventEnum::OnStartGuide), 1);
    Select({});
    EXPECT_EQ(EventCount(EventEnum::OnStartGuide), 1) << "an empty selection moves nothing";
    // The hook refers to a local variable and has to be removed before that goes out of scope. The
    // checks above are EXPECTs, which do not leave the test early.
    GameControl::SetGuideStep(nullptr);
}
}  // namespace

namespace {
TEST_F(FightControlTest, TheDisabledHeroIsDrawnAgainAfterAPlayThatDoesNotWin)
{
    const HeroInfoPtr first = AddHero(FightHeroes::ChipsFront);
    const HeroInfoPtr second = AddHero(FightHeroes::DoubleEnd);
    // The flag asks for one disabled hero at a time; with two heroes present the draw has a real
    // choice.
    Fight().randomHeroDisabled = true;
    Pile("2h 3h 4h");
    // The fixture's defence keeps this from winning, so the fight goes on to the refill and the
    // new draw.
    Play("5s 5h", "2c 3c 4c 6c 7c 8c");
    ASSERT_EQ(Fight().disabledHeroList.size(), 1u);
    // The draw is random, so either hero is right as long as there is exactly one.
    EXPECT_TRUE(Fight().disabledHeroList[0] == first || Fight().disabledHeroList[0] == second);
    EXPECT_TRUE(EventSeen(EventEnum::RefreshHeroCardArrange));
}
}  // namespace

namespace {
// The same fight in game time: frames of a fixed 1/60 s step, every pause waited.
class FightInTimeTest : public FightControlTest {
protected:
    FightInTimeTest()
    {
        // Time is shared by the whole program, so what earlier tests left is reset before the test
        // clock is put in.
        engine::Time::Reset();
        engine::Time::SetClock(clock);
        // The base fixture's tests pass pauses over; without a hook the routines wait until frames
        // have carried the game time far enough.
        GameControl::SetWaitHook(nullptr);
    }
    ~FightInTimeTest() override
    {
        // Takes the test clock out again so that later tests do not run on it.
        engine::Time::SetClock(nullptr);
        engine::Time::Reset();
    }
    // Runs frames until the condition holds (at most ten seconds of game time); the seconds it took.
    double RunUntil(const std::function<bool()>& done)
    {
        const double start = engine::Time::GameTime();
        // The condition is checked before each frame, so one that already holds costs no time.
        // After 600 frames, 600 / 60 = 10 seconds, the loop gives up without failing; callers have
        // to check the condition or the time returned.
        for (int frame = 0; frame < 600 && !done(); ++frame) loop.RunFrame();
        return engine::Time::GameTime() - start;
    }
    std::shared_ptr<engine::TestClock> clock = std::make_shared<engine::TestClock>();
    engine::FrameLoop loop;
};

TEST_F(FightInTimeTest, DealingPlayingAndWinningTakeTheirPauses)
{
    BattleManager& run = BattleManager::Instance();
    Pile("5s 5h 2c 3c 4c 6c 7c 8c 9c Jd Qd");
    NewFight(false).Init();
    // Drops the events recorded so far, so that the mask event waited for below comes from this
    // deal.
    events.clear();
    Fight().StartRoutine(Fight().PlayStart());
    EXPECT_EQ(Fight().playerCardList.size(), 1u) << "the first card comes at once, the rest one by one";
    const double opening = RunUntil([this] { return EventSeen(EventEnum::SetBattleMask); });
    EXPECT_EQ(Fight().playerCardList.size(), 8u);
    // Eight pauses of 0.08 s and a closing 0.2 s make 0.84 s. The tolerance of 0.05 s is three
    // frames, as a pause can end only on a frame.
    EXPECT_NEAR(opening, 8 * 0.08 + 0.2, 0.05);

    // Set after Init, which would overwrite it. 40 is what the pair of fives scores.
    run.bossDefense = 40;
    std::vector<CardPtr> pair;
    // Sorting moves the cards about, so the fives are found by rank and not by their place in the
    // pile.
    for (const CardPtr& card : Fight().playerCardList)
        if (card->CardNum == 5) pair.push_back(card);
    ASSERT_EQ(pair.size(), 2u);
    Select(pair);
    events.clear();
    Fight().PlayCard();
    // Runs up to the moment the score is shown as counted; the 2 second pause is measured from
    // there.
    RunUntil([this] { return EventSeen(EventEnum::RefreshHaemal); });
    EXPECT_EQ(run.Round, 2) << "the round moves on before the pause";
    EXPECT_FALSE(EventSeen(EventEnum::SettlementWin));
    // The win is settled only after this pause, although the round has already moved on.
    const double pause = RunUntil([this] { return EventSeen(EventEnum::SettlementWin); });
    EXPECT_NEAR(pause, 2.0, 0.05);
    RunUntil([this] { return PanelShown(UIID::UISmallLevelWin); });
    EXPECT_TRUE(PanelShown(UIID::UISmallLevelWin));
    EXPECT_EQ(FightsWon(), 1);
    EXPECT_EQ(FightsLost(), 0);
}
}  // namespace
