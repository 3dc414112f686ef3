/*
 * Plays the fight screen the way a player would, pressing widgets by scene path, and checks what
 * the scene shows against what the run's singletons hold. A test starts a seeded run, usually
 * enters a fight from the level list, then acts through presses or pushed events and lets
 * simulated time pass in seconds or frames before it looks at the result. The run, the fight and
 * the stored deck are shared singletons, so tests write counts, scores and defences into them
 * directly to reach a rare state quickly. A run has to be started before the fight is touched. The
 * resume tests stop the running routines first and then bring the screen back from stored data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunScreenFixture.h"
#include "battle/deck/DeckStorage.h"
#include "battle/fight/BattleEvents.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/RecordManager.h"
#include "battle/run/RunSaves.h"
#include "battle/run/records/SeedSaveData.h"
#include "content/bosses/BossCollect.h"
#include "content/formations/ZhenTuCollect.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/shell/StandInCalls.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/AdManager.h"
#include "net/adsdk/AdNetwork.h"
#include "screens/run/battle/UIBattlePanel.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/fight/BeginBattleUI.h"
#include "screens/run/fight/DefenceBar.h"
#include "support/TextBoxes.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIFrameAnim.h"

namespace {

// Namespace-scope strings in one source file are initialised from top to bottom, so each path must
// stay below the one it is built from.
const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
const std::string Plane = Panel + "/BattlePlane";
const std::string Hand = Plane + "/SoldierS";
const std::string Played = Plane + "/OutCord";
const std::string Buttons = Plane + "/Down";
const std::string City = Plane + "/City";
const std::string FirstEntry = Panel + "/LevelSelectPlane/Scroll/Viewport/LevelInfos/Level1";

// Adds the fight's own helpers to the run-screen fixture. Helpers that press cards work by slot
// number, which is the card's index in the hand list, so they need a hand that has already been
// dealt.
class FightPlaneTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        RunScreenFixture::SetUp();
        // The sink captures this fixture, so it is only valid while the fixture lives; TearDown
        // takes it away again.
        StandInCalls::SetSink([this](const std::string& call) { standIns.push_back(call); });
    }
    void TearDown() override
    {
        // Cleared before the base tears down, so a call made during that teardown cannot reach a
        // fixture on its way out.
        StandInCalls::SetSink(nullptr);
        RunScreenFixture::TearDown();
    }

    // The fixed default seed gives the tests a repeatable deal. The sort test depends on it,
    // because it expects this particular hand to change order when sorted by troop.
    void StartRun(int32_t seed = 7) { StartSeededRun(seed, 1); }
    // Presses the fight button of the current round and lets the deal finish.
    void EnterFight(const std::string& entry = FirstEntry)
    {
        // A fatal assertion here leaves only this helper, not the calling test, which goes on with
        // its next line. A failure reported from here may therefore be followed by others that are
        // just its consequences.
        ASSERT_TRUE(driver->Press(entry + "/BtnBg1/Battle")) << "the round's fight button";
        driver->Seconds(2);
        ASSERT_TRUE(driver->IsActive(Plane));
    }
    std::string Slot(int i) const { return Hand + "/Card" + std::to_string(i); }
    // Dereferences the current control without a null check. It is usable straight after StartRun,
    // before any fight is entered, as the boss round test does.
    GameControl& Fight() const { return *GameControl::Current(); }
    // Whether a toast with this text is on the tips root.
    bool Toasted(const std::string& text) const
    {
        // With no tips root the loop condition fails at once and the answer is false, so a missing
        // root reads as "no toast".
        const engine::SceneObject* tips = uiRoot->Find("TipsRoot");
        for (int i = 0; tips && i < tips->ChildCount(); ++i) {
            const engine::SceneObject* toast = tips->GetChild(i);
            const auto* label = toast->GetComponentInChildren<engine::Text>(true);
            // The toast object itself must be active: a hidden one that still carries the wanted
            // text does not count.
            if (toast->ActiveSelf() && label && label->GetText() == text) return true;
        }
        return false;
    }
    // Raises the cards of the recommended play by pressing them, as a player would.
    std::vector<CardPtr> RaiseRecommended()
    {
        std::vector<CardPtr> picked;
        GameCore::Instance().Recommend(Fight().playerCardList, picked);
        for (const CardPtr& card : picked) {
            const auto& hand = Fight().playerCardList;
            // Looked up afresh for each card, since a slot is addressed by the card's present
            // index in the hand. A card found at index 3 is pressed as Card3.
            const auto at = std::find(hand.begin(), hand.end(), card) - hand.begin();
            EXPECT_TRUE(driver->Press(Slot(static_cast<int>(at))));
            driver->Frames(2);
        }
        // Returned in the order the cards were pressed, which the played-row test compares slot by
        // slot with the cards shown there.
        return picked;
    }
    // The hand's lowest card alone: a play far below any city's defence.
    CardPtr RaiseLowest()
    {
        const auto& hand = Fight().playerCardList;
        // Among equal ranks min_element returns the first, so the leftmost of the lowest cards is
        // raised. The hand must not be empty, because the result is dereferenced.
        const auto lowest = std::min_element(
            hand.begin(), hand.end(), [](const CardPtr& a, const CardPtr& b) { return a->CardNum < b->CardNum; });
        EXPECT_TRUE(driver->Press(Slot(static_cast<int>(lowest - hand.begin()))));
        driver->Frames(2);
        return *lowest;
    }
    BeginBattleUI& PlaneComponent() const { return *driver->Find(Plane)->GetComponent<BeginBattleUI>(); }
    // The app killed right after a focus loss saved the run, and started again on it: nothing of the
    // running fight goes on, and the run's start reads the stored run back (the deck, the report's lists
    // and all) and brings the run screen back on its fight.
    void CloseAndReopen()
    {
        RunSaves::SaveRun();
        // The fight control and the plane each run routines of their own. Both have to stop, or
        // the rest of the interrupted play would carry on over the resumed fight.
        Fight().StopAllRoutines();
        PlaneComponent().StopAllRoutines();
        BattleManager& run = BattleManager::Instance();
        // The flag has to be set before Init, the call that brings the run back.
        run.intiSeed = true;
        run.Init();
    }
    static std::vector<int32_t> Ids(const std::vector<CardPtr>& cards)
    {
        // Card values rather than pointers, so that a hand noted before a close can be compared
        // with the hand that is dealt after it.
        std::vector<int32_t> ids;
        for (const CardPtr& card : cards) ids.push_back(card->CardValue);
        return ids;
    }
    std::vector<std::string> standIns;
};

// Checks the dealt hand against the layout function itself, so the test follows a change of
// spacing but fails when a widget is left out of place.
TEST_F(FightPlaneTest, TheDealShowsTheHandAtItsLayoutAndAPlayScoresTheRaisedCards)
{
    StartRun();
    EnterFight();
    const BattleManager& run = BattleManager::Instance();
    const int n = run.PlayerCardNumber();
    ASSERT_EQ(static_cast<int>(Fight().playerCardList.size()), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(driver->IsActive(Slot(i)));
        // The position depends on the slot and on the size of the hand, so the same slot stands
        // elsewhere when the hand holds a different number of cards.
        EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Slot(i)).x, BeginBattleUI::SlotX(i, n));
    }
    // The label reads "N times left"; with no play made yet, N is the whole allowance.
    EXPECT_EQ(driver->TextOf(Buttons + "/PlayBtn/Count"), "剩" + std::to_string(run.CurrentCanPlayCount()) + "次");
    EXPECT_TRUE(driver->Screenshot(Shot("run_fight_plane.png")));
}

// Follows one play from the raised cards through the played row, the score pop-up and the city's
// bar to the refilled hand. The checks are in time order, and each wait leaves the screen in the
// state the next check needs.
TEST_F(FightPlaneTest, RaisedCardsPlayedGoToThePlayedRowAndScoreAgainstTheCity)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    run.bossDefense = engine::BigInteger::Pow(10, 30);  // the play does not end the fight
    // Copied before the play so the bar's expected text and fill are worked out from the defence
    // the play was made against.
    const engine::BigInteger defence = run.bossDefense;
    const std::vector<CardPtr> picked = RaiseRecommended();
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(Fight().selectedCardList.size(), picked.size()) << "the raised widgets are the selection";
    EXPECT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    // Short on purpose: the played row is cleared once the scoring is done, so it has to be looked
    // at early.
    driver->Seconds(0.3);
    for (std::size_t k = 0; k < picked.size(); ++k) {
        SCOPED_TRACE(k);
        const std::string slot = Played + "/Card" + std::to_string(k);
        EXPECT_TRUE(driver->IsActive(slot));
        // Compares card pointers, so the played row must show the very cards that were raised, and
        // in the order they were raised.
        EXPECT_EQ(driver->Find(slot)->GetComponent<SoldierCardUI>()->GetCard(), picked[k]);
    }
    // The row has five slots and the unused ones must be hidden. With three cards raised, Card3
    // and Card4 are checked here.
    for (std::size_t k = picked.size(); k < 5; ++k)
        EXPECT_FALSE(driver->IsActive(Played + "/Card" + std::to_string(k)));
    // Steps one frame at a time and stops as soon as the pop-up is visible, since it may be gone
    // again after a longer wait. The cap of 300 frames turns a pop-up that never comes into a
    // failure instead of a hang.
    for (int frame = 0; frame < 300 && !driver->IsActive(Panel + "/ScoreShow"); ++frame) driver->Frames(1);
    ASSERT_TRUE(driver->IsActive(Panel + "/ScoreShow")) << "a scored card shows its pop-up";
    EXPECT_EQ(driver->TextOf(Panel + "/ScoreShow/Line0/Text").substr(0, 1), "+");
    EXPECT_TRUE(driver->Screenshot(Shot("run_fight_score_popup.png")));
    driver->Seconds(6);
    ASSERT_GT(run.CurrentTotalScore, engine::BigInteger(0)) << "the play scored";
    // The expected text and fill come from the same DefenceBar functions the bar test checks with
    // fixed numbers; what is tested here is that the screen shows them for the current score.
    EXPECT_EQ(driver->TextOf(City + "/Bar/Number"), DefenceBar::Label(run.CurrentTotalScore, defence));
    EXPECT_FLOAT_EQ(driver->FillOf(City + "/Bar/Red"), DefenceBar::Fill(run.CurrentTotalScore, defence));
    EXPECT_EQ(run.CurrentPlayCount, 1);
    // The allowance itself does not shrink when a play is made; what is left is the allowance less
    // the plays made. An allowance of 4 reads as 3 left here.
    EXPECT_EQ(driver->TextOf(Buttons + "/PlayBtn/Count"), "剩" + std::to_string(run.CurrentCanPlayCount() - 1) + "次");
    EXPECT_FALSE(driver->IsActive(Played)) << "the played row is cleared after the scoring";
    EXPECT_EQ(static_cast<int>(Fight().playerCardList.size()), run.PlayerCardNumber()) << "the hand is refilled";
    // The mask shuts the plane off from input, so it must be gone for the refilled hand to be
    // playable.
    EXPECT_FALSE(driver->IsActive(Panel + "/BattleMask"));
}

// Sets the defence to 1 so one play overshoots it, then checks in two stages: the emptied bar and
// the collapse animation first, the win panel after it.
TEST_F(FightPlaneTest, TheCityFallsWhenTheScoreReachesItsDefence)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    run.bossDefense = 1;  // any scoring play takes it
    RaiseRecommended();
    EXPECT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    driver->Seconds(4);
    // What is left is held at zero: a score far above the defence of 1 still reads 0, not a
    // negative number.
    EXPECT_EQ(driver->TextOf(City + "/Bar/Number"), "0/1");
    EXPECT_FLOAT_EQ(driver->FillOf(City + "/Bar/Red"), 0.f);
    const auto* collapse = driver->Find(City + "/LevelImage")->GetComponent<UIFrameAnim>();
    EXPECT_GT(collapse->mCurFrame, 0) << "the collapse frames played";
    driver->Seconds(4);
    // Either panel counts as the win, as the seeded play may lead to one or the other.
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UISmallLevelWin) ||
                UIManager::Instance().IsOpening(UIID::UIPerfectHitCityPanel));
}

// Sets the number of plays made by hand and checks label and button for each, including a count
// beyond the allowance. It then proves with a press that the disabled button has no effect.
TEST_F(FightPlaneTest, ThePlayCounterShowsWhatIsLeftAndDisablesThePlayAtZero)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    const int32_t allowed = run.CurrentCanPlayCount();
    struct Row {
        int32_t made;
        std::string text;
        bool interactable;
    };
    // With an allowance of 4 the rows make 0, 3, 4 and 6 plays and show 4, 1, 0 and -2 left. The
    // label is not held at zero, and the button works only while something is left.
    const std::vector<Row> rows = {{0, "剩" + std::to_string(allowed) + "次", true},
                                   {allowed - 1, "剩1次", true},
                                   {allowed, "剩0次", false},
                                   {allowed + 2, "剩-2次", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.made);
        run.SetCurPlayCount(row.made);
        // Setting the count is followed by the refresh event, and the label is read with no frame
        // in between, so the refresh has to happen inside the push.
        EventMgr::Instance().PushEvent(EventEnum::RefreshPlayCardNum);
        EXPECT_EQ(driver->TextOf(Buttons + "/PlayBtn/Count"), row.text);
        EXPECT_EQ(driver->Find(Buttons + "/PlayBtn")->GetComponent<engine::Button>()->Interactable(), row.interactable);
    }
    RaiseRecommended();
    // The last row left the count two over the allowance, so the button is disabled now. Press
    // still reports true for it; only the counters show that nothing was played.
    EXPECT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    driver->Seconds(0.5);
    EXPECT_EQ(run.CurrentPlayCount, allowed + 2) << "a disabled play button plays nothing";
    EXPECT_FALSE(driver->IsActive(Played));
}

// Both buttons must refuse an empty selection with a message of their own, one about swapping
// soldiers and one about sending them out, and neither refusal may use up a fold or a play.
TEST_F(FightPlaneTest, PlayOrFoldWithNothingRaisedShowsItsMessage)
{
    StartRun();
    EnterFight();
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn"));
    driver->Frames(2);
    EXPECT_TRUE(Toasted("更换士兵数量少于1"));
    EXPECT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    driver->Frames(2);
    EXPECT_TRUE(Toasted("出战士兵数量少于1"));
    EXPECT_EQ(BattleManager::Instance().CurrentFoldCount, 0);
    EXPECT_EQ(BattleManager::Instance().CurrentPlayCount, 0);
}

TEST_F(FightPlaneTest, AFoldReplacesTheRaisedCardsAndCountsDown)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    // Read before the fold and used as the base for the label afterwards: an allowance of 3 must
    // read as 2 left.
    const int32_t folds = run.CurrentCanFoldCount();
    // Both cards are kept by pointer from before the fold, as their slots hold other cards once
    // the hand is refilled.
    const CardPtr first = Fight().playerCardList[0];
    const CardPtr second = Fight().playerCardList[1];
    EXPECT_TRUE(driver->Press(Slot(0)));
    EXPECT_TRUE(driver->Press(Slot(1)));
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn"));
    driver->Seconds(3);
    EXPECT_EQ(run.CurrentFoldCount, 1);
    EXPECT_EQ(driver->TextOf(Buttons + "/FoldBtn/Count"), "剩" + std::to_string(folds - 1) + "次");
    const auto& hand = Fight().playerCardList;
    EXPECT_EQ(static_cast<int>(hand.size()), run.PlayerCardNumber());
    // The two counts are added, so the sum is zero only if neither folded card is in the hand
    // again.
    EXPECT_EQ(std::count(hand.begin(), hand.end(), first) + std::count(hand.begin(), hand.end(), second), 0);
    EXPECT_FALSE(driver->IsActive(Panel + "/BattleMask"));
}

// Covers the whole path of the extra fold: the button changes to its ad form, a dialog asks, the
// video plays, and the grant folds the raised card without a second press. The same press
// afterwards must do nothing.
TEST_F(FightPlaneTest, TheExtraFoldRunsThroughTheAdOnceTheFoldsAreUsedUp)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    // Folds made equals folds allowed, so none is left. Together with the flag and one remaining
    // video below, this is the state in which the button shows its ad form.
    run.SetCurFoldCount(run.CurrentCanFoldCount());
    run.isAdFlodCard = true;
    Global::advideoNum = 1;
    EventMgr::Instance().PushEvent(EventEnum::RefreshFoldCardNum);
    EXPECT_TRUE(driver->IsActive(Buttons + "/FoldBtn/AdFold"));
    EXPECT_FALSE(driver->IsActive(Buttons + "/FoldBtn/Label"));
    EXPECT_EQ(driver->TextOf(Buttons + "/FoldBtn/Count"), "剩0次");
    // Kept from before the press, to prove after the video that this very card has left the hand.
    const CardPtr folded = Fight().playerCardList[0];
    EXPECT_TRUE(driver->Press(Slot(0)));
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn"));
    driver->Seconds(0.5);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIConfirmPanel));
    const std::string dialog = "Canvas/4/UIConfirmPanel(Clone)";
    EXPECT_TRUE(driver->Press(dialog + "/Window/DoubleButton2/AdConfirmBtn"));
    driver->Seconds(3);
    EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, 1);
    EXPECT_EQ(AdManager::Instance().differentModelAd, DifferentModelAd::FlodCard);
    // One grant uses up both the day's single video set above and the offer flag; if either
    // stayed, the button could offer the fold again.
    EXPECT_EQ(Global::advideoNum, 0);
    EXPECT_FALSE(run.isAdFlodCard);
    const auto& hand = Fight().playerCardList;
    EXPECT_EQ(std::count(hand.begin(), hand.end(), folded), 0) << "the extra fold ran";
    EXPECT_FALSE(driver->IsActive(Buttons + "/FoldBtn/AdFold"));

    // Folds used up and the extra fold taken: the press does nothing.
    const int32_t before = run.CurrentFoldCount;
    EXPECT_TRUE(driver->Press(Slot(0))) << ::testing::PrintToString(errors);
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn"));
    driver->Seconds(1);
    // Compared with the count as it stood after the paid fold, so the check holds whether or not
    // that fold was added to it.
    EXPECT_EQ(run.CurrentFoldCount, before);
    EXPECT_EQ(driver->TextOf(Buttons + "/FoldBtn/Count"), "剩0次");
}

// The grant of a paid extra fold can come well after its press (an asset grant answered after its guard),
// when the player has lowered the cards: it folds nothing then, and the next fold press takes it without
// another offer.
TEST_F(FightPlaneTest, AnExtraFoldGrantedWithNothingRaisedWaitsForTheNextFoldPress)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    // The allowance is noted once, before anything is granted, and the fold counts below are
    // measured against it.
    const int32_t folds = run.CurrentCanFoldCount();
    run.SetCurFoldCount(folds);
    run.isAdFlodCard = true;
    Global::advideoNum = 1;
    // The video lasts one second, which leaves a gap between the confirm press and the grant in
    // which the card can be lowered.
    AdSdk::AdNetwork::Instance().videoSeconds = 1;
    EventMgr::Instance().PushEvent(EventEnum::RefreshFoldCardNum);
    // Taken by value, so the later comparison shows that the hand kept the same cards in the same
    // order.
    const std::vector<int32_t> hand = Ids(Fight().playerCardList);
    EXPECT_TRUE(driver->Press(Slot(0)));
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn"));
    driver->Seconds(0.5);
    const std::string dialog = "Canvas/4/UIConfirmPanel(Clone)";
    ASSERT_TRUE(driver->Press(dialog + "/Window/DoubleButton2/AdConfirmBtn"));
    driver->Seconds(0.3);
    // A second press on a raised card lowers it. At 0.3 s into a video of one second the grant has
    // not arrived, so it will find nothing raised.
    EXPECT_TRUE(driver->Press(Slot(0))) << "lowered while the grant is on its way";
    driver->Seconds(2);
    ASSERT_EQ(AdSdk::AdNetwork::Instance().videosShown, 1);
    // The offer is spent by the grant even though nothing was folded; the fold is now owed, and
    // the label below shows it as one left.
    EXPECT_FALSE(run.isAdFlodCard);
    EXPECT_EQ(run.CurrentFoldCount, folds) << "no fold of nothing";
    EXPECT_EQ(Ids(Fight().playerCardList), hand);
    EXPECT_EQ(driver->TextOf(Buttons + "/FoldBtn/Count"), "剩1次");
    EXPECT_TRUE(driver->Screenshot(Shot("run_fight_paid_fold.png")));

    const CardPtr folded = Fight().playerCardList[1];
    EXPECT_TRUE(driver->Press(Slot(1)));
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn"));
    driver->Seconds(3);
    // Paying must happen once: no dialog, and the video count stays at 1 when the owed fold is
    // taken.
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIConfirmPanel)) << "the fold is paid for";
    EXPECT_EQ(AdSdk::AdNetwork::Instance().videosShown, 1);
    EXPECT_EQ(run.CurrentFoldCount, folds + 1);
    const auto& now = Fight().playerCardList;
    EXPECT_EQ(std::count(now.begin(), now.end(), folded), 0);
    EXPECT_EQ(driver->TextOf(Buttons + "/FoldBtn/Count"), "剩0次");

    // With the owed fold taken and the offer spent, a further fold press must leave the count at
    // one over the original allowance.
    EXPECT_TRUE(driver->Press(Slot(0)));
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn"));
    driver->Seconds(1);
    EXPECT_EQ(run.CurrentFoldCount, folds + 1) << "the paid fold is taken once";
}

// A video that is skipped earns nothing and costs nothing: the offer flag, the number of videos
// left and the folds made must all be as they were before the press.
TEST_F(FightPlaneTest, ASkippedAdLeavesTheExtraFoldOnOffer)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    run.SetCurFoldCount(run.CurrentCanFoldCount());
    run.isAdFlodCard = true;
    Global::advideoNum = 1;
    // Has to be set before the confirm press starts the video, so that the video ends as skipped.
    AdSdk::AdNetwork::Instance().script.end = AdSdk::VideoEnd::Skip;
    EXPECT_TRUE(driver->Press(Slot(0)));
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn"));
    driver->Seconds(0.5);
    EXPECT_TRUE(driver->Press("Canvas/4/UIConfirmPanel(Clone)/Window/DoubleButton2/AdConfirmBtn"));
    driver->Seconds(1);
    EXPECT_TRUE(run.isAdFlodCard);
    EXPECT_EQ(Global::advideoNum, 1);
    EXPECT_EQ(run.CurrentFoldCount, run.CurrentCanFoldCount());
}

// Presses sort twice and keeps a copy of the hand after each press, to show that the order changes
// and then returns exactly to the dealt one.
TEST_F(FightPlaneTest, SortFlipsItsLabelAndTheHandOrder)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    // Entry 0 is the hand as dealt; each press below adds one, so entry 1 is the order by troop
    // and entry 2 the order by rank.
    std::vector<std::vector<CardPtr>> orders{Fight().playerCardList};
    // The label names the other order, the one the next press would give: after sorting by troop
    // it reads "rank", and after sorting by rank it reads "troop".
    for (const auto& [after, label] :
         std::vector<std::pair<ESortType, std::string>>{{ESortType::BingZhong, "点数"}, {ESortType::DianShu, "兵种"}}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(driver->Press(Buttons + "/SortBtn"));
        driver->Seconds(0.6);
        EXPECT_EQ(run.ESortType, after);
        EXPECT_EQ(driver->TextOf(Buttons + "/SortBtn/Label"), label);
        const std::vector<CardPtr>& hand = Fight().playerCardList;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            // The list and the widgets are separate, so the slots must be checked too: a sort that
            // reordered only the list would leave presses landing on other cards than the ones
            // seen.
            EXPECT_EQ(driver->Find(Slot(static_cast<int>(i)))->GetComponent<SoldierCardUI>()->GetCard(), hand[i]);
            EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Slot(static_cast<int>(i))).x,
                            BeginBattleUI::SlotX(static_cast<int>(i), static_cast<int>(hand.size())));
        }
        orders.push_back(hand);
    }
    EXPECT_NE(orders[1], orders[0]) << "by troop the seeded hand stands in another order";
    EXPECT_EQ(orders[2], orders[0]) << "by rank again, as dealt";
}

// A redraw that finds the score already at the defence must end the round instead of dealing, and
// the level and round decide which of two panels opens.
TEST_F(FightPlaneTest, ARedrawWithTheCityAlreadyTakenOpensTheWinPanelOfItsLevel)
{
    StartRun();
    struct Row {
        int32_t level, round;
        int panel;
    };
    // Level 9 appears twice because the level alone does not decide: round 1 opens UILastLevelWin
    // and round 2 opens UISmallLevelWin.
    const std::vector<Row> rows = {{3, 2, UIID::UISmallLevelWin},
                                   {26, 1, UIID::UILastLevelWin},
                                   {9, 1, UIID::UILastLevelWin},
                                   {9, 2, UIID::UISmallLevelWin}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.level) + "/" + std::to_string(row.round));
        UIManager& ui = UIManager::Instance();
        // Panels left open by the row before would satisfy or break the checks of this one, so
        // both are closed and given frames to go.
        for (int id : {UIID::UISmallLevelWin, UIID::UILastLevelWin})
            if (ui.IsOpening(id)) ui.Close(id);
        driver->Frames(2);
        BattleManager& run = BattleManager::Instance();
        run.Level = row.level;
        run.Round = row.round;
        run.bossDefense = 100;
        // Exactly the defence and not more: 100 against 100 already counts as taken.
        run.SetCurrentTotalScore(100);
        // One card is placed in the live hand and in the stored one, so finding both emptied
        // afterwards shows that the redraw cleared them.
        Fight().playerCardList = {GameCore::Instance().GetCard(1)};
        DeckStorage::Instance().SetString("handCards", "1");
        EventMgr::Instance().PushEvent(EventEnum::RefreshBattlePlane);
        driver->Seconds(0.5);
        EXPECT_TRUE(ui.IsOpening(row.panel));
        EXPECT_FALSE(ui.IsOpening(row.panel == UIID::UISmallLevelWin ? UIID::UILastLevelWin : UIID::UISmallLevelWin));
        EXPECT_TRUE(Fight().playerCardList.empty()) << "no deal";
        // The "?" fallback keeps a missing key from passing: the key must still be there after the
        // redraw, holding the expected value.
        EXPECT_EQ(DeckStorage::Instance().GetString("handCards", "?"), "");
    }
}

// Puts the run straight on its third round and starts the fight through Init rather than the level
// list, then compares the plane with the boss the level tables name for that round.
TEST_F(FightPlaneTest, TheThirdRoundShowsTheBossAndOpensItsBanner)
{
    StartRun();
    BattleManager& run = BattleManager::Instance();
    run.Round = 3;
    // Set before Init, so that the same call goes on to bring up the fight plane.
    Fight().initIsRefreshBattleUI = true;
    Fight().Init();  // the defence of the boss round, then the fight plane
    driver->Seconds(1.5);
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(LevelConfig::BossId(run.Level, 3));
    // Fatal, because the checks below dereference the boss.
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(PlaneComponent().bossId, boss->Id);
    EXPECT_TRUE(driver->IsActive(Plane + "/Image"));
    // In a boss round the city's name label carries the name of the boss.
    EXPECT_EQ(driver->TextOf(City + "/CityName"), boss->BossName);
    // The banner opens once the portrait is shown (its template comes with the result panels).
    if (std::filesystem::exists(std::string(KINGDOMS_BIN_DIR) +
                                "/assets/UIPrefabs/UIBossEnterPanel/UIBossEnterPanel.prefab")) {
        EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UIBossEnterPanel));
    }
    EXPECT_EQ(static_cast<int>(Fight().playerCardList.size()), run.PlayerCardNumber()) << "the deal follows the banner";
}

// Checks the bar's arithmetic without a fight. The fill is the share of the defence still
// standing, kept between 0 and 1, and it must stay right for numbers a float cannot hold.
TEST_F(FightPlaneTest, TheDefenceBarKeepsATrueFractionPastTheFloatRange)
{
    using engine::BigInteger;
    // A float ends near 3.4e38, so turning 10^60 into a float before dividing would give infinity
    // over infinity and no usable fraction.
    const BigInteger huge = BigInteger::Pow(10, 60);
    struct Row {
        BigInteger score, defence;
        float fill;
    };
    // A score of 150 against 300 leaves 150/300, or 0.5. A score of 900 would give a negative
    // share and is held at 0; -5 would give 305/300 and is held at 1. A defence of 0 gives an
    // empty bar instead of a division by zero, and huge/4 leaves three quarters.
    const std::vector<Row> rows = {
        {0, 300, 1.f},
        {150, 300, 0.5f},
        {300, 300, 0.f},
        {900, 300, 0.f},
        {-5, 300, 1.f},
        {5, 0, 0.f},
        {huge / 4, huge, 0.75f},
        {huge - 1, huge, 0.f},  // almost beaten: an empty bar, not a full one
        {huge * huge / 2, huge * huge, 0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.score.ToString() + "/" + row.defence.ToString());
        const float fill = DefenceBar::Fill(row.score, row.defence);
        EXPECT_NEAR(fill, row.fill, 1e-6f);
    }
    // The label shows what is left over the whole: 300 - 100 gives 200/300, and a score of 400 is
    // held at 0 instead of showing -100.
    EXPECT_EQ(DefenceBar::Label(100, 300), "200/300");
    EXPECT_EQ(DefenceBar::Label(300, 300), "0/300");
    EXPECT_EQ(DefenceBar::Label(400, 300), "0/300");
}

// Feeds made-up gains to the pop-up and checks which lines appear, in which order and with which
// icon.
TEST_F(FightPlaneTest, PopUpLinesFollowTheGainsInTheirOrderWithTheirIcons)
{
    StartRun();
    EnterFight();
    const std::string chips = "line_chips", rate = "line_mult", gold = "line_gold";
    struct Row {
        std::string name;
        double multipliRate;
        int64_t baseRate;
        int32_t baseScore;
        double addScore;
        int32_t goldGain;
        // The expected lines from the top, each as its text and the name of its icon.
        std::vector<std::pair<std::string, std::string>> lines;
    };
    // The order is multiplier, base rate, base chips, added score, gold. A multiplier hides the
    // two base gains but not the last two, so the second row shows X1.5, +12 and +2. Amounts are
    // cut, not rounded: 12.9 becomes 12, and 123456.7 becomes 12.34 in units of ten thousand,
    // where rounding would give 12.35.
    const std::vector<Row> rows = {
        {"multiplier only", 1.5, 0, 0, 0, 0, {{"X1.5", rate}}},
        {"multiplier hides the base gains", 1.5, 4, 30, 12.9, 2, {{"X1.5", rate}, {"+12", chips}, {"+2", gold}}},
        {"base rate and chips", 0, 4, 30, 0, 0, {{"+4", rate}, {"+30", chips}}},
        {"chips in the short form", 0, 0, 0, 123456.7, 0, {{"+12.34万", chips}}},
        {"everything, cut at four lines", 0, 3, 20, 5, 7, {{"+3", rate}, {"+20", chips}, {"+5", chips}, {"+7", gold}}},
        {"nothing", 0, 0, 0, 0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // New data for each row, so that no gain of an earlier row can add a line to this one.
        auto data = std::make_shared<RoundData>();
        data->multipliRate = row.multipliRate;
        data->CardTypeBaseRateGain = row.baseRate;
        data->CardTypeBaseScoreGain = row.baseScore;
        data->addScore = row.addScore;
        data->GoldGain = row.goldGain;
        BattleEvents::HeroCardScoreShow(HeroInfoPtr(), data);
        driver->Frames(2);  // the icons resolve in a later frame
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string line = Panel + "/ScoreShow/Line" + std::to_string(i);
            // Lines past the expected ones must be hidden, and for the row without gains that
            // means all four. Their text is not compared, since a hidden line may still hold an
            // earlier one.
            EXPECT_EQ(driver->Find(line)->ActiveSelf(), i < row.lines.size()) << i;
            if (i >= row.lines.size()) continue;
            EXPECT_EQ(driver->TextOf(line + "/Text"), row.lines[i].first);
            EXPECT_EQ(driver->SpriteOf(line), row.lines[i].second);
        }
        driver->Frames(1);
    }
}

// Changes the enhancement of one held card and sends the event that reveals its gain. A gold card
// shows a gold line, a steel card a multiplier line, and both use the first line only.
TEST_F(FightPlaneTest, HeldAndPlayedCardsShowTheirOwnLines)
{
    StartRun();
    EnterFight();
    const CardPtr held = Fight().playerCardList[0];
    struct Row {
        StrengCardTypeEnum enhancement;
        std::string text, icon;
    };
    // The multiplier sign is a different character from the capital X of the hero pop-up, so the
    // two texts are not interchangeable.
    for (const Row& row : std::vector<Row>{{StrengCardTypeEnum::HuangJin, "+3", "line_gold"},
                                           {StrengCardTypeEnum::GangTie, "×1.5", "line_mult"}}) {
        held->statusEnum = row.enhancement;
        EventMgr::Instance().PushEvent(EventEnum::StrengSoldierScoreShow, engine::Args::Of(held));
        EXPECT_EQ(driver->TextOf(Panel + "/ScoreShow/Line0/Text"), row.text);
        EXPECT_EQ(driver->SpriteOf(Panel + "/ScoreShow/Line0"), row.icon);
        EXPECT_FALSE(driver->Find(Panel + "/ScoreShow/Line1")->ActiveSelf());
        // The reveal must be over before the next row, which then starts from a hidden pop-up.
        driver->Seconds(0.5);
        EXPECT_FALSE(driver->IsActive(Panel + "/ScoreShow")) << "the reveal ends hidden";
    }
}

// Tests the flames right at the limit: they burn when the hand type's base value equals what is
// left of the defence, and go out when it is one short.
TEST_F(FightPlaneTest, FlamesBurnExactlyWhenTheHandWouldTakeTheCityAlsoUnderTheHalvingBoss)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    const PlayCardTypeEnum type = PlayCardTypeEnum::GaoZhang;
    const int64_t chips = LevelConfig::CardTypeScore(type), rate = LevelConfig::CardTypeRate(type);
    struct Row {
        bool halving;
        int64_t left;
        bool flames;
    };
    // Chips and rate are halved separately, each rounded down but never below 1, and only then
    // multiplied. For 15 chips at rate 3 that is 7 * 1 = 7, far from half of 45.
    const int64_t halved = std::max<int64_t>(1, chips / 2) * std::max<int64_t>(1, rate / 2);
    // Each pair tries the exact value and one more. The last row gives the halving boss a defence
    // that only the full value would reach, so flames are expected there only if halving changes
    // nothing, as with 1 chip at rate 1.
    const std::vector<Row> rows = {{false, chips * rate, true},
                                   {false, chips * rate + 1, false},
                                   {true, halved, true},
                                   {true, halved + 1, false},
                                   {true, chips * rate, chips * rate <= halved}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.halving) + " " + std::to_string(row.left));
        Fight().cardTypeBaseRate = row.halving;
        // With the score at zero the whole defence is what is left, so the row's value can be used
        // for it directly.
        run.SetCurrentTotalScore(0);
        run.bossDefense = row.left;
        // Null goes first so every row starts from no hand type. The fire is then switched on, and
        // only the third event names the type the flames are judged for.
        EventMgr::Instance().PushEvent(EventEnum::RefreshZhenFa, engine::Args::Of(PlayCardTypeEnum::Null));
        EventMgr::Instance().PushEvent(EventEnum::SetZhanFaFire, engine::Args::Of(true, PlayCardTypeEnum::Null));
        EventMgr::Instance().PushEvent(EventEnum::RefreshZhenFa, engine::Args::Of(type));
        EXPECT_EQ(driver->IsActive(Panel + "/ZhenFaParent1/ZhenFa/BlueFire"), row.flames);
        EXPECT_EQ(driver->IsActive(Panel + "/ZhenFaParent1/ZhenFa/RedFire2"), row.flames);
    }
    // Off the fight plane the panel changes nothing.
    run.bossDefense = 1;
    // The defence of 1 set above would be met by any hand type, so an unchanged name shows that
    // the event was ignored because of the plane and not because of the numbers.
    run.battlePlaneType = BattlePlaneType::Level;
    const std::string before = driver->TextOf(Panel + "/ZhenFaParent1/ZhenFa/Name");
    EventMgr::Instance().PushEvent(EventEnum::RefreshZhenFa, engine::Args::Of(PlayCardTypeEnum::TongHua));
    EXPECT_EQ(driver->TextOf(Panel + "/ZhenFaParent1/ZhenFa/Name"), before);
}

// Uses two charts in one go and follows the shared panel through both animations, first for the
// pair and then for all hand types. The waits add up, so changing one moves every later check.
TEST_F(FightPlaneTest, TwoChartLevelUpsPlayOneAfterTheOther)
{
    StartRun();
    EnterFight();
    const std::string name = Panel + "/ZhenFaBg/ZhenFaParent2/ZhenFa/Name";
    // Two charts used: the pair's, then the one for every hand type.
    ZhenTuCollect::Instance().UseZhenTuCard(static_cast<int32_t>(PlayCardTypeEnum::YiDui), false);
    // The enum's Count value is passed as the id of the chart that raises every hand type.
    ZhenTuCollect::Instance().UseZhenTuCard(static_cast<int32_t>(PlayCardTypeEnum::Count), false);
    UIBattlePanel* panel = driver->Find(Panel)->GetComponent<UIBattlePanel>();
    EXPECT_TRUE(panel->zhenFaUpOpen);
    // The first level-up has already left the queue to be shown, so one entry remains of the two.
    EXPECT_EQ(panel->zhenFaUps.size(), 1u) << "the second waits in the queue";
    EXPECT_TRUE(driver->IsActive(Panel + "/ZhenFaBg"));
    // The animation opens on the old level and its score and changes to level 2 within the next
    // 0.7 s, which is why level 1 has to be read before any time passes.
    EXPECT_EQ(driver->TextOf(name), GameCore::CardTypeMap(PlayCardTypeEnum::YiDui) + " 等级1");
    EXPECT_EQ(driver->TextOf(Panel + "/ZhenFaBg/ZhenFaParent2/ZhenFa/Chips/Text"),
              std::to_string(LevelConfig::CardTypeLevelScore(PlayCardTypeEnum::YiDui, 1)));
    driver->Seconds(0.7);
    EXPECT_EQ(driver->TextOf(name), GameCore::CardTypeMap(PlayCardTypeEnum::YiDui) + " 等级2");
    driver->Seconds(0.3);
    EXPECT_TRUE(driver->Screenshot(Shot("run_fight_level_up.png")));
    // Now 2.6 s after the start: the pair's level-up has finished and the second one has been
    // taken from the queue.
    driver->Seconds(1.6);
    EXPECT_TRUE(panel->zhenFaUps.empty());
    EXPECT_TRUE(driver->Exists(name));
    EXPECT_EQ(driver->TextOf(name), "使用皇旗阵成功");
    // This chart raises all hand types, so there is no single chip value to show and the field is
    // blank.
    EXPECT_EQ(driver->TextOf(Panel + "/ZhenFaBg/ZhenFaParent2/ZhenFa/Chips/Text"), "");
    driver->Seconds(0.7);
    EXPECT_EQ(driver->TextOf(name), "所有阵型升1级");
    driver->Seconds(1);
    EXPECT_FALSE(panel->zhenFaUpOpen);
    EXPECT_FALSE(driver->IsActive(Panel + "/ZhenFaBg"));
    // The same ZhenFa object is moved under ZhenFaParent2 for the animation, so later refreshes
    // would not find it unless it is moved back.
    EXPECT_TRUE(driver->Exists(Panel + "/ZhenFaParent1/ZhenFa")) << "the panel is back in its place";
}

// Covers two short-lived parts of the city's display: the boss's speech, which a second talk event
// must not restart, and the damage label, whose size depends on the hit.
TEST_F(FightPlaneTest, TheBossTalksOnceForTwoSecondsAndTheDamageLabelGrowsWithTheHit)
{
    StartRun();
    EnterFight();
    BeginBattleUI& plane = PlaneComponent();
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(plane.bossId);
    ASSERT_NE(boss, nullptr);
    // A boss may have no lines, and then there is no speech to check.
    if (!boss->BossText.empty()) {
        EventMgr::Instance().PushEvent(EventEnum::BossSkillTalk);
        ASSERT_TRUE(driver->IsActive(City + "/BossTalk"));
        const std::string line = driver->TextOf(City + "/BossTalk/Text");
        EXPECT_FALSE(line.empty());
        driver->Seconds(1);
        // Sent one second into the first talk. If it restarted the timer, the bubble would stay
        // until second 3, but the check below comes at 2.1 s and expects it gone.
        EventMgr::Instance().PushEvent(EventEnum::BossSkillTalk);
        EXPECT_EQ(driver->TextOf(City + "/BossTalk/Text"), line);
        driver->Seconds(1.1);
        EXPECT_FALSE(driver->IsActive(City + "/BossTalk")) << "the first talk still ends after 2 s";
    }
    struct Row {
        engine::BigInteger hit;
        float scale;
    };
    // The first two rows stand on either side of a step: 9999 keeps the normal size and 10000 is
    // already drawn at 1.2.
    for (const Row& row : std::vector<Row>{{9999, 1.f},
                                           {10000, 1.2f},
                                           {engine::BigInteger::Pow(10, 12), 1.6f},
                                           {engine::BigInteger::Pow(10, 16), 2.f}}) {
        SCOPED_TRACE(row.hit.ToString());
        PushPayload<EventEnum::RefreshHaemal>({row.hit, BattleManager::Instance().bossDefense});
        EXPECT_FLOAT_EQ(driver->Find(City + "/HitArea/HitHarm")->Rect().LocalScale().x, row.scale);
        // Lets the label run out, so the next hit starts from a hidden label and its scale is its
        // own.
        driver->Seconds(2.2);
        EXPECT_FALSE(driver->IsActive(City + "/HitArea/HitHarm"));
    }
}

// The city falls on the last play: from then on until the win panel the fight is over, and a press
// on the hand, fold or play must not count a fold, a play or a defeat against the won round.
TEST_F(FightPlaneTest, AfterTheWinningPlayTheHandTakesNoFoldOrPlayBeforeTheWinPanel)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    run.bossDefense = 1;  // any scoring play takes the city
    const int32_t allowed = run.CurrentCanPlayCount();
    // Leaves exactly one play, so the winning play is also the last. That is the case in which a
    // stray press could find no plays left and turn the win into a defeat.
    run.SetCurPlayCount(allowed - 1);
    EventMgr::Instance().PushEvent(EventEnum::RefreshPlayCardNum);
    RaiseRecommended();
    ASSERT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    UIManager& ui = UIManager::Instance();
    // The scoring, then the clean-up of the played row; the win panel comes about half a second later.
    driver->Seconds(0.5);
    // The half second before this loop lets the played row appear; without it the loop could see a
    // row not yet shown and end at once. It then stops on the first frame after the clean-up.
    for (int frame = 0; frame < 600 && driver->IsActive(Played); ++frame) driver->Frames(1);
    driver->Seconds(0.15);
    ASSERT_FALSE(ui.IsOpening(UIID::UISmallLevelWin)) << "the window before the win panel";
    // The results of these presses are not checked, as it does not matter whether they land. The
    // counters and panels below show that they had no effect.
    driver->Press(Slot(0));
    driver->Press(Buttons + "/FoldBtn");
    driver->Seconds(0.1);
    driver->Press(Slot(1));
    driver->Press(Buttons + "/PlayBtn");
    driver->Seconds(4);
    EXPECT_TRUE(ui.IsOpening(UIID::UISmallLevelWin));
    EXPECT_FALSE(ui.IsOpening(UIID::UIGameDefeatedUI)) << "a won round is not lost afterwards";
    EXPECT_EQ(run.CurrentFoldCount, 0);
    // The winning play took the count from one below the allowance to the allowance; one more
    // would mean the late press was counted.
    EXPECT_EQ(run.CurrentPlayCount, allowed);
    EXPECT_TRUE(Fight().playerCardList.empty()) << "no deal into the won fight";
    // The shop after the win takes input again.
    ASSERT_TRUE(driver->Press("Canvas/3/UISmallLevelWin(Clone)/LevelBg/ConfirmBtn"));
    driver->Seconds(2);
    EXPECT_TRUE(driver->IsActive(Panel + "/ShopPlane"));
    EXPECT_FALSE(driver->IsActive(Panel + "/BattleMask"));
}

// A fight resumed from its stored hand deals it again card by card; like the first deal of a fight,
// that deal takes no play, fold or sort.
TEST_F(FightPlaneTest, AResumedFightTakesNoPressesWhileItsHandIsDealt)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    auto ids = [](const std::vector<CardPtr>& cards) {
        std::vector<int32_t> values;
        for (const CardPtr& card : cards) values.push_back(card->CardValue);
        return values;
    };
    const std::vector<int32_t> stored = ids(Fight().playerCardList);
    EventMgr::Instance().PushEvent(EventEnum::ResetGame);  // the run screen comes back on its fight
    driver->Frames(3);
    // Shows that the presses below really fall into the deal. With a full hand already on the
    // table the test would pass without testing anything.
    ASSERT_LT(Fight().playerCardList.size(), stored.size()) << "the deal is under way";
    driver->Press(Slot(0));
    driver->Press(Buttons + "/PlayBtn");
    driver->Press(Buttons + "/FoldBtn");
    driver->Seconds(3);
    EXPECT_EQ(run.CurrentPlayCount, 0);
    EXPECT_EQ(run.CurrentFoldCount, 0);
    // Compared as an ordered list, so a card that is missing, dealt twice or in another place
    // fails.
    EXPECT_EQ(ids(Fight().playerCardList), stored) << "the stored hand, dealt once";
    EXPECT_FALSE(driver->IsActive(Panel + "/BattleMask")) << "the end of the deal opens the hand to input";
    // And the hand then plays as usual.
    EXPECT_TRUE(driver->Press(Slot(0)));
    EXPECT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    driver->Seconds(6);
    EXPECT_EQ(run.CurrentPlayCount, 1);
    EXPECT_EQ(static_cast<int>(Fight().playerCardList.size()), run.PlayerCardNumber());
}

// A fight whose deck is used up is lost at its deal, under the deal's mask; the next run on the same
// run screen must not start under it.
TEST_F(FightPlaneTest, AFightLostAtItsDealLeavesNoMaskOverTheNextRun)
{
    StartRun();
    BattleManager& run = BattleManager::Instance();
    // Marking as many cards played as the deck has leaves nothing to deal, so the fight is lost as
    // soon as it tries.
    run.SetPlayCardTotal(GameCore::Instance().SoldierCardNum());
    // Pressed directly instead of through EnterFight, which expects the plane to be up after a
    // normal deal.
    ASSERT_TRUE(driver->Press(FirstEntry + "/BtnBg1/Battle"));
    driver->Seconds(1);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIGameDefeatedUI));
    UIManager::Instance().Close(UIID::UIGameDefeatedUI);
    StartRun(8);  // what the defeat panel's again button leads to
    ASSERT_TRUE(driver->IsActive(Panel + "/LevelSelectPlane"));
    EXPECT_FALSE(driver->IsActive(Panel + "/BattleMask"));
    EnterFight();
    EXPECT_EQ(static_cast<int>(Fight().playerCardList.size()), run.PlayerCardNumber());
}

// The game is closed in the pause after the winning play and comes back on its fight: the fight ends
// the won round as the play would have, and the round is settled once, so its panel opens once and the
// round pays once.
TEST_F(FightPlaneTest, AFightResumedAfterItsWinningPlayIsSettledOnce)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    // One point short of the defence, so the real defence of the level can stay in place and any
    // scoring play still wins.
    run.SetCurrentTotalScore(run.bossDefense - 1);  // any scoring play takes the city
    RaiseRecommended();
    ASSERT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    // Steps by frames to stop right when the score reaches the defence; the half second after it
    // then ends at a known place inside the pause.
    for (int frame = 0; frame < 900 && run.CurrentTotalScore < run.bossDefense; ++frame) driver->Frames(1);
    driver->Seconds(0.5);  // inside the pause after the hit
    ASSERT_TRUE(DeckStorage::Instance().HasKey("handCards")) << "the stored fight is not finished yet";
    // Closed here: nothing of the running fight goes on; the run screen comes back on the fight.
    Fight().StopAllRoutines();
    // Stopped before the reset event, so the win can only come from the resumed fight and not from
    // the play that was cut off.
    PlaneComponent().StopAllRoutines();
    EventMgr::Instance().PushEvent(EventEnum::ResetGame);
    UIManager& ui = UIManager::Instance();
    for (int frame = 0; frame < 600 && !ui.IsOpening(UIID::UISmallLevelWin); ++frame) driver->Frames(1);
    ASSERT_TRUE(ui.IsOpening(UIID::UISmallLevelWin));
    const int32_t goldBefore = run.CurrentTotalGold;
    // Read while the panel is still open, before the confirm press pays it out and moves the run
    // on.
    const int32_t roundTotal = Fight().WinRuondAllCoin();
    ASSERT_TRUE(driver->Press("Canvas/3/UISmallLevelWin(Clone)/LevelBg/ConfirmBtn"));
    bool reopened = false;
    bool closed = false;
    // Watches every frame, because a single check at the end would miss a panel that opened again
    // and closed. A reopening counts only after the panel has once been seen closed.
    for (int frame = 0; frame < 300; ++frame) {
        driver->Frames(1);
        closed = closed || !ui.IsOpening(UIID::UISmallLevelWin);
        reopened = reopened || (closed && ui.IsOpening(UIID::UISmallLevelWin));
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(reopened) << "the won round opens its panel once";
    EXPECT_EQ(run.CurrentTotalGold, goldBefore + roundTotal) << "and pays once";
    EXPECT_TRUE(driver->IsActive(Panel + "/ShopPlane"));
}

// The round's last play does not take the city, and the app is closed in the pause after it: the run
// saved there comes back on a fight with no plays left, which is lost as the refill would have found it.
TEST_F(FightPlaneTest, AFightClosedAfterItsLastPlayWithoutTheCityIsLostOnResume)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    run.bossDefense = engine::BigInteger::Pow(10, 30);
    // One play is left, so the low card raised below is the last play of the round.
    run.SetCurPlayCount(run.CurrentCanPlayCount() - 1);
    // The resumed fight takes its defence from the level again: a lone low card stays below it.
    RaiseLowest();
    ASSERT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    // Waits for the play to be counted, not for a score, since it is the used-up allowance that
    // the saved run must carry.
    for (int frame = 0; frame < 900 && run.CurrentPlayCount < run.CurrentCanPlayCount(); ++frame) driver->Frames(1);
    ASSERT_EQ(run.CurrentPlayCount, run.CurrentCanPlayCount()) << "the play is counted";
    driver->Seconds(0.5);  // inside the pause after the hit
    UIManager& ui = UIManager::Instance();
    ASSERT_FALSE(ui.IsOpening(UIID::UIGameDefeatedUI));
    // Closed here with the run saved as a focus loss saves it; the run is read back and the run screen
    // comes back on its fight.
    RunSaves::SaveRun();
    Fight().StopAllRoutines();
    PlaneComponent().StopAllRoutines();
    // The saved run has to be loaded before the reset event brings the screen back, or the screen
    // would resume from the values still in memory.
    run.LoadGameData();
    EventMgr::Instance().PushEvent(EventEnum::ResetGame);
    for (int frame = 0; frame < 900 && !ui.IsOpening(UIID::UIGameDefeatedUI); ++frame) driver->Frames(1);
    EXPECT_TRUE(ui.IsOpening(UIID::UIGameDefeatedUI)) << "a fight with no plays left is lost";
}

// Closed in the moment after the play button handed the cards over, before any of the play could be
// shown: the run comes back with that play made once - its cards gone from the hand, the play, its
// score and its hand type counted, and the played-card counters matching - so the cards cannot be
// played a second time.
TEST_F(FightPlaneTest, AFightClosedAsItsPlayIsScoredComesBackWithThatPlayMadeOnce)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    // The resumed fight takes its defence from the level again: a lone low card stays below it.
    run.bossDefense = engine::BigInteger::Pow(10, 30);
    const std::vector<int32_t> played = Ids({RaiseLowest()});
    // Read while the card is still raised, because the current type belongs to the selection and
    // the play is about to consume it.
    const PlayCardTypeEnum type = Fight().currentCardType;
    const int32_t typeCount = run.DicPlayCardTypeInfo[type].PlayCardTypeCount;
    // The starting values of both counters, so that the play can be shown to add its cards once to
    // each and not again on resume.
    const int32_t roundCards = run.PlayCardTotal;
    const int32_t runCards = run.AllBattlePlayCardTotal;
    const auto n = static_cast<int32_t>(played.size());
    ASSERT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    // Ends on the first frame in which the counter moves, the earliest moment the play exists, so
    // the close comes before the scoring is shown.
    for (int frame = 0; frame < 120 && run.PlayCardTotal == roundCards; ++frame) driver->Frames(1);
    ASSERT_EQ(run.PlayCardTotal, roundCards + n) << "the cards are handed over";
    CloseAndReopen();
    driver->Seconds(3);
    const std::vector<int32_t> hand = Ids(Fight().playerCardList);
    for (const int32_t id : played)
        EXPECT_EQ(std::find(hand.begin(), hand.end(), id), hand.end()) << "played card " << id << " is back";
    EXPECT_EQ(static_cast<int32_t>(hand.size()), run.PlayerCardNumber()) << "the hand is refilled";
    EXPECT_EQ(run.CurrentPlayCount, 1);
    EXPECT_GT(run.CurrentTotalScore, 0) << "the play scored";
    // The run has made only one play, so its best play and its total must be the same number.
    EXPECT_EQ(run.MaxScore, run.CurrentTotalScore) << "and is the run's best play";
    EXPECT_EQ(run.DicPlayCardTypeInfo[type].PlayCardTypeCount, typeCount + 1);
    EXPECT_EQ(run.PlayCardTotal, roundCards + n);
    EXPECT_EQ(run.AllBattlePlayCardTotal, runCards + n);
    EXPECT_FALSE(driver->IsActive(Panel + "/BattleMask"));
}

// Closed in the pause after the winning play, a blue-sealed card and a weakened gold card in hand: the
// win finished on resume is the win of that play. The seal's chart is of the hand type played, the
// weakened gold card pays nothing, and the play's score counts once in the run's best score and in the
// round's report.
TEST_F(FightPlaneTest, AWinFinishedOnResumeIsTheWinOfItsLastPlay)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    run.SetCurrentTotalScore(run.bossDefense - 1);  // any scoring play takes the city
    const std::vector<CardPtr> picked = RaiseRecommended();
    const PlayCardTypeEnum type = Fight().currentCardType;
    ASSERT_NE(type, PlayCardTypeEnum::Null);
    // The hand without the raised cards. The seal and the gold card must sit on cards that stay in
    // the hand through the play, as they take effect at the win.
    std::vector<CardPtr> held;
    for (const CardPtr& card : Fight().playerCardList)
        if (std::find(picked.begin(), picked.end(), card) == picked.end()) held.push_back(card);
    ASSERT_GE(held.size(), 2u);
    held[0]->AddWaxSeal(EWaxSealType::Blue);
    held[1]->SetStrengCardTypeEnum(StrengCardTypeEnum::HuangJin, false);
    // The list holds card values and not pointers. Without this entry the gold card would pay at
    // the win and the gold check below would fail.
    Fight().weakenCardList.push_back(held[1]->CardValue);
    const size_t bag = run.LtBag.size();
    const engine::BigInteger before = run.CurrentTotalScore;
    ASSERT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    for (int frame = 0; frame < 900 && run.CurrentTotalScore < run.bossDefense; ++frame) driver->Frames(1);
    ASSERT_GE(run.CurrentTotalScore, run.bossDefense);
    // The play's own score is the total less what was there before: from 299 to 349 is a hit of
    // 50. It is kept as text because the report stores scores as strings.
    const std::string hit = (run.CurrentTotalScore - before).ToString();
    driver->Seconds(0.5);  // inside the pause after the hit
    ASSERT_TRUE(DeckStorage::Instance().HasKey("handCards")) << "the stored fight is not finished yet";
    // Read after the hit but before the win is settled, so any payment for the held gold card
    // would show as a difference.
    const int32_t gold = run.CurrentTotalGold;
    CloseAndReopen();
    UIManager& ui = UIManager::Instance();
    for (int frame = 0; frame < 600 && !ui.IsOpening(UIID::UISmallLevelWin); ++frame) driver->Frames(1);
    ASSERT_TRUE(ui.IsOpening(UIID::UISmallLevelWin));
    EXPECT_EQ(run.CurrentTotalGold, gold) << "the weakened gold card pays nothing";
    ASSERT_EQ(run.LtBag.size(), bag + 1) << "the blue seal's chart";
    EXPECT_EQ(run.LtBag.back()->ItemType(), EItemType::ZhenTu);
    EXPECT_EQ(run.LtBag.back()->ItemId(), static_cast<int32_t>(type));
    EXPECT_EQ(run.MaxScore.ToString(), hit);
    // A missing report becomes an empty object, so the test fails at the assertion below with the
    // report printed instead of throwing in the parser.
    const auto report = nlohmann::json::parse(RecordManager::Instance().ReportDataToJson().value_or("{}"));
    ASSERT_TRUE(report.contains("stageInfos")) << report.dump();
    const auto& round = report["stageInfos"][0];
    EXPECT_TRUE(round["pass"].get<bool>());
    // An array with exactly one entry: a play scored again on resume would add a second entry or
    // double the total.
    EXPECT_EQ(round["scores"], nlohmann::json::array({hit}));
    EXPECT_EQ(round["totalScore"], hit);
    EXPECT_EQ(round["maxScore"], hit);
}

// The last cards are played with nothing left to draw and the play does not take the city: the fight
// is lost once its refill finds the deck empty. A fold pressed meanwhile has nothing to fold and
// nothing to deal; it must not count, nor lose the fight a second time.
TEST_F(FightPlaneTest, AFoldWithAnEmptyHandOverAnEmptyDeckDoesNothing)
{
    StartRun();
    EnterFight();
    BattleManager& run = BattleManager::Instance();
    run.bossDefense = engine::BigInteger::Pow(10, 30);
    GameCore& deck = GameCore::Instance();
    // Draws all remaining cards into the hand, which is then cut to two. The cut cards are in
    // neither place any more, so the refill after the play finds nothing.
    deck.Dealt(deck.CardGroupRemain(), Fight().playerCardList);  // the rest of the deck drawn elsewhere
    Fight().playerCardList.resize(2);
    // The hand was changed behind the screen's back; the event makes the slots match it before
    // they are pressed.
    EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
    driver->Frames(2);
    ASSERT_EQ(deck.CardGroupRemain(), 0);
    int defeats = 0;
    // Counts the log line for a lost game, as an open defeat panel alone cannot show whether the
    // fight was lost once or twice. The hook writes to a local variable and must be removed before
    // the test ends.
    const int hook = engine::Log::AddHook([&defeats](const std::string& message, const std::string&, engine::LogType) {
        if (message.find("游戏结束：失败") != std::string::npos) ++defeats;
    });
    EXPECT_TRUE(driver->Press(Slot(0)));
    EXPECT_TRUE(driver->Press(Slot(1)));
    ASSERT_TRUE(driver->Press(Buttons + "/PlayBtn"));
    driver->Seconds(0.5);
    // The wait before this loop lets the played row appear; the loop then runs until it is
    // cleared, which is when the hand takes input again but the defeat has not yet been shown.
    for (int frame = 0; frame < 900 && driver->IsActive(Played); ++frame) driver->Frames(1);
    driver->Seconds(0.3);
    ASSERT_TRUE(Fight().playerCardList.empty());
    ASSERT_FALSE(UIManager::Instance().IsOpening(UIID::UIGameDefeatedUI)) << "the defeat is still on its way";
    EXPECT_TRUE(driver->Press(Buttons + "/FoldBtn")) << "the hand is open to input again";
    driver->Seconds(4);
    engine::Log::RemoveHook(hook);
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UIGameDefeatedUI));
    // Exactly one: zero would mean the refill did not end the fight, two that the fold press lost
    // it again.
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(run.CurrentFoldCount, 0);
}

}  // namespace

// The long-press bubble over a card at either end of the hand and in the middle: on the canvas, its
// pointer under it toward the card, its texts inside its rim and readable, the elite flag clear of
// the title.
TEST_F(FightPlaneTest, TheCardBubbleStandsOverTheCardWithItsTextInsideAndReadable)
{
    StartRun();
    EnterFight();
    const int n = static_cast<int>(Fight().playerCardList.size());
    // With at least three cards the first, middle and last slots are different ones; for three
    // cards they are 0, 1 and 2.
    ASSERT_GE(n, 3);
    // The canvas in screen coordinates, the same space as the bubble's and the texts' rectangles
    // below.
    const engine::Rect canvas = engine::ScreenBounds(*uiRoot);
    for (int slot : {0, n / 2, n - 1}) {
        SCOPED_TRACE(slot);
        engine::SceneObject* widget = driver->Find(Slot(slot));
        ASSERT_NE(widget, nullptr);
        const CardPtr card = widget->GetComponent<SoldierCardUI>()->GetCard();
        card->CardNum = 11;  // an elite rank: the title carries the flag
        EventMgr::Instance().PushEvent(EventEnum::ShowCardInfoInBattle,
                                       engine::Args::Of(engine::Handle<engine::SceneObject>(widget)));
        // Frames for the bubble to be made and laid out; its rectangles are measured right after.
        driver->Frames(3);
        const engine::SceneObject* bubble = widget->Find("SoldierCardDes(Clone)");
        ASSERT_NE(bubble, nullptr);
        const engine::Rect box = engine::ScreenBounds(*bubble);
        EXPECT_TRUE(TextBoxes::Inside(box, canvas)) << "the bubble stays on the canvas";
        // The rim is 6 canvas units wide and is scaled to screen units, so the check holds at any
        // window size. At a scale of 2 the texts must keep 12 away from the edge.
        const engine::Rect inner = TextBoxes::Inset(box, 6 * engine::CanvasScaleFactor());
        const engine::Text* title = bubble->Find("Content/Title")->GetComponent<engine::Text>();
        const engine::Text* des = bubble->Find("Content/Des")->GetComponent<engine::Text>();
        const engine::Text* flag = bubble->Find("Content/Flag")->GetComponent<engine::Text>();
        ASSERT_TRUE(flag->Object().ActiveInHierarchy());
        for (const engine::Text* text : {title, des, flag}) {
            SCOPED_TRACE(text->ShownText());
            // Measures the lines as drawn and not the text's own box, so text that runs over its
            // box is caught.
            EXPECT_TRUE(TextBoxes::Inside(TextBoxes::LinesOnScreen(*text), inner)) << "inside the rim";
            EXPECT_GE(TextBoxes::SizeOnCanvas(*text), 20.f) << "readable on the canvas";
        }
        EXPECT_FALSE(TextBoxes::Overlap(TextBoxes::LinesOnScreen(*flag), TextBoxes::LinesOnScreen(*title)))
            << "the flag sits beside the title";
        // The pointer is the bubble's first child, so the order of the bubble's children matters
        // to this check.
        const engine::Rect pointer = engine::ScreenBounds(*bubble->GetChild(0));
        const engine::Rect cardBox = engine::ScreenBounds(*widget);
        EXPECT_LE(pointer.y, box.y + 1) << "the pointer hangs under the bubble";
        // The middle of the pointer must lie strictly between the card's left and right edges. At
        // the ends of the hand this is the hard case, since the bubble must also stay on the
        // canvas.
        EXPECT_GT(pointer.Center().x, cardBox.x);
        EXPECT_LT(pointer.Center().x, cardBox.x + cardBox.width) << "toward the card";
        if (slot == 0) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_card_bubble.png")));
        }
        // Takes the bubble away before the next slot is tried, so each card is checked with only
        // its own bubble up.
        EventMgr::Instance().PushEvent(EventEnum::ClearCardInfoInBattle);
        driver->Frames(1);
    }
}
