// The rank board, the player detail, the achievement tab and tips, the weekly reward teaser and
// preview, on the app's own content, against a local game server holding several players' reports.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "LobbyServerFixture.h"
#include "battle/hands/GameCore.h"
#include "battle/run/DifficultyManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/Preferences.h"
#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/UIAchievementManager.h"
#include "net/UIRankManager.h"
#include "screens/lobby/LobbyComponents.h"
#include "screens/lobby/achievement/UIAchievementItem.h"
#include "screens/lobby/achievement/UIAchievementTipsPanel.h"
#include "screens/lobby/achievement/UIAchievementView.h"
#include "screens/lobby/rank/UIRankDetailPanel.h"
#include "screens/lobby/rank/UIRankItem.h"
#include "screens/lobby/rank/UIRankPanel.h"
#include "screens/lobby/rank/UIRankRewardPreviewItem.h"
#include "screens/lobby/rank/UIRankRewardPreviewPanel.h"
#include "ui/dialogs/UIConfirmPanel.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/UICommonHeroCardItem.h"
#include "ui/widgets/UICommonItem.h"
#include "ui/widgets/UIImageList.h"

namespace {

using Json = nlohmann::json;

// Drives the rank, achievement and weekly reward screens through presses, drags and frames, and
// compares their texts, sprites and active flags with known input. The usual path is to create and
// report players on the server, log one in, trigger a request or open a panel, then pump frames
// until the answer has been drawn. Answers arrive asynchronously, so a check made right after a
// request would read the old screen. Managers are singletons, so a request type, reward switch or
// stored stamp set by one step is still there for the next. The fixture adds nothing of its own;
// helpers and server come from its base.
class RankScreensTest : public LobbyServerFixture {};

// Follows one board from opening through a tab change, the help dialog and a player's detail to
// closing, then opens it again for a player without a rank. The steps share the same open board,
// so each dialog on top is closed before the board is pressed again.
TEST_F(RankScreensTest, TheBoardShowsThePodiumTheListAndTheOwnRowFromTheServer)
{
    const Player first = NewPlayer("赵云"), second = NewPlayer("<b>红名</b>"), third = NewPlayer("关羽"),
                 me = NewPlayer("我自己"), fifth = NewPlayer("张飞"), idle = NewPlayer("旁观者");
    // The reports are chosen so that score alone can't explain the order. The second and third
    // players are both at 8/1, and the third has by far the higher score (500000000 against
    // 98765), yet the second must rank above because its first number is 3 rather than 2. The
    // player named idle is created but reports nothing, which leaves it off the board for the last
    // part.
    Play(first, 3, 8, 2, "1234567890");
    Play(second, 3, 8, 1, "98765");
    Play(third, 2, 8, 1, "500000000");
    Play(me, 1, 6, 3, "45678");
    Play(fifth, 1, 3, 1, "12");
    for (int id : {1, 9}) Wear(first, id);
    LogIn(me);
    // The achievement list has to be loaded before the board opens, because the board's badges are
    // drawn from those rows. The wait below keeps the badge checks from depending on which answer
    // comes first.
    UIAchievementManager::Instance().SetData();  // as at every lobby entry: the badges' rows
    ASSERT_TRUE(FramesUntil([] { return !UIAchievementManager::Instance().LtAchievementInfos().empty(); }));

    UIRankManager::Instance().ReqRank();
    ASSERT_TRUE(FramesUntil([&] { return Panel<UIRankPanel>(UIID::UIRankPanel) != nullptr; }));
    UIRankPanel* board = Panel<UIRankPanel>(UIID::UIRankPanel);
    driver->Frames(10);
    const engine::SceneObject& root = board->Object();
    EXPECT_EQ(TextAt(root, "Podium/Top1/Name"), "赵云");
    // Scores are cut to two decimals, not rounded: 1234567890 / 100000000 is 12.3456789 and must
    // read 12.34, where rounding would give 12.35. The own row follows the same rule, with 45678 /
    // 10000 = 4.5678 shown as 4.56.
    EXPECT_EQ(TextAt(root, "Podium/Top1/Score"), "12.34亿");
    EXPECT_EQ(TextAt(root, "Podium/Top2/Name"), "<b>红名</b>") << "names are plain text";
    EXPECT_FALSE(root.Find("Podium/Top2/Name")->GetComponent<engine::Text>()->RichTextEnabled());
    EXPECT_EQ(TextAt(root, "Podium/Top3/Name"), "关羽");
    struct RowCase {
        int index;
        std::string name, icon;
        bool number;
    };
    // List cells are named by a zero-based index while ranks start at 1, so cell 3 shows rank 4.
    // Ranks 1 to 3 get a medal sprite and hide the number; from rank 4 on, the plate sprite
    // appears with the number.
    for (const RowCase& row : {RowCase{0, "赵云", "medal_1", false}, RowCase{1, "<b>红名</b>", "medal_2", false},
                               RowCase{2, "关羽", "medal_3", false}, RowCase{3, "我自己", "rank_plate", true},
                               RowCase{4, "张飞", "rank_plate", true}}) {
        SCOPED_TRACE(row.index);
        const std::string cell = "List/Viewport/Content/" + std::to_string(row.index);
        ASSERT_NE(root.Find(cell), nullptr);
        EXPECT_EQ(TextAt(root, cell + "/Name"), row.name);
        EXPECT_EQ(SpriteAt(root, cell + "/Icon"), row.icon);
        EXPECT_EQ(ActiveAt(root, cell + "/RankIdx"), row.number);
    }
    EXPECT_EQ(TextAt(root, "List/Viewport/Content/3/RankIdx"), "4");
    EXPECT_EQ(TextAt(root, "List/Viewport/Content/0/Stage"), "8/2");
    // The first player wears two badges, which fill slots 0 and 1 and leave slot 2 hidden. The
    // second player wears none, so the whole badge container is hidden rather than its slots one
    // by one.
    EXPECT_TRUE(ActiveAt(root, "List/Viewport/Content/0/Achievements/1"));
    EXPECT_FALSE(ActiveAt(root, "List/Viewport/Content/0/Achievements/2"));
    EXPECT_FALSE(ActiveAt(root, "List/Viewport/Content/1/Achievements"));
    EXPECT_TRUE(ActiveAt(root, "Mine"));
    EXPECT_FALSE(ActiveAt(root, "Tips"));
    EXPECT_EQ(TextAt(root, "Mine/RankIdx"), "4");
    EXPECT_EQ(TextAt(root, "Mine/Score"), "4.56万");
    EXPECT_FALSE(ActiveAt(root, "Reward")) << "the weekly reward is off until the server configuration says so";
    ASSERT_TRUE(driver->Screenshot(Shot("rank_board.png")));

    // The press changes the type at once, but the rows change only with the answer. As the monthly
    // leader is the same player as before, the text can't show that the refresh has happened;
    // waiting for no request in flight does.
    ASSERT_TRUE(driver->Press(root.Path() + "/Tabs/Month"));
    EXPECT_EQ(UIRankManager::Instance().CurRankType(), UIRankManager::ERankType::Monthly);
    ASSERT_TRUE(FramesUntil([] { return engine::Http::InFlight() == 0; }));
    driver->Frames(2);
    EXPECT_EQ(TextAt(root, "Podium/Top1/Name"), "赵云");

    ASSERT_TRUE(driver->Press(root.Path() + "/Help"));
    driver->Frames(3);
    UIConfirmPanel* help = Panel<UIConfirmPanel>(UIID::UIConfirmPanel);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->content->GetText(), UIRankPanel::HelpText);
    help->CloseUI(false);
    driver->Frames(2);

    ASSERT_TRUE(driver->Press(root.Path() + "/List/Viewport/Content/0"));
    ASSERT_TRUE(FramesUntil([&] { return Panel<UIRankDetailPanel>(UIID::UIRankDetailPanel) != nullptr; }));
    UIRankDetailPanel* detail = Panel<UIRankDetailPanel>(UIID::UIRankDetailPanel);
    // The panel being open doesn't mean its hero cards are there, so they are awaited separately.
    // Without this, the reads of ltItems[0] below could hit an empty list.
    ASSERT_TRUE(FramesUntil([&] { return detail->ltItems.size() == 2; }));  // hero 99999 has no row
    driver->Frames(10);
    const engine::SceneObject& card = detail->Object();
    EXPECT_EQ(TextAt(card, "Window/Ribbon/Title"), "赵云的成就");
    EXPECT_EQ(TextAt(card, "Window/Camp/Value"), Table::Find<Table::TbCamp>(3)->Name);
    EXPECT_EQ(TextAt(card, "Window/Difficulty/Value"), DifficultyManager::Instance().GetColorName(3));
    EXPECT_EQ(TextAt(card, "Window/Score/Value"), "12.34亿");
    EXPECT_EQ(TextAt(card, "Window/Formation/Value"), GameCore::CardTypeMap(PlayCardTypeEnum(3)) + "(等级2)");
    EXPECT_TRUE(ActiveAt(card, "Window/Badges/1"));
    EXPECT_FALSE(ActiveAt(card, "Window/Badges/2"));
    // The tooltip is shown by a direct call, anchored to the first hero card, and shown again
    // after the drag so that the drag and the tap are each tested against a visible tooltip.
    detail->ShowCollocationHeroInfo(3, detail->ltItems[0]->Object());
    driver->Frames(2);
    EXPECT_TRUE(ActiveAt(card, "Window/HeroTips"));
    ASSERT_TRUE(driver->Screenshot(Shot("rank_detail.png")));
    ASSERT_TRUE(driver->Drag(card.Path() + "/Window/Difficulty", {0.f, -200.f}));  // a drag hides the tooltip
    EXPECT_FALSE(ActiveAt(card, "Window/HeroTips"));
    detail->ShowCollocationHeroInfo(3, detail->ltItems[0]->Object());
    ASSERT_TRUE(driver->Press(card.Path() + "/Window/Camp"));  // so does a tap beside the cards
    EXPECT_FALSE(ActiveAt(card, "Window/HeroTips"));
    detail->CloseUI(false);
    driver->Frames(2);

    ASSERT_TRUE(driver->Press(root.Path() + "/Back"));
    driver->Frames(2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIRankPanel));
    // Closing the board also resets the current type to None, so the next opening doesn't inherit
    // the monthly tab.
    EXPECT_EQ(UIRankManager::Instance().CurRankType(), UIRankManager::ERankType::None);

    LogIn(idle);  // not ranked: the hint in place of the own row
    UIRankManager::Instance().ReqRank();
    ASSERT_TRUE(FramesUntil([&] { return Panel<UIRankPanel>(UIID::UIRankPanel) != nullptr; }));
    driver->Frames(3);
    // The board was closed and opened again, so its object is fetched anew; the earlier root
    // reference belongs to the closed board and must not be used from here on.
    const engine::SceneObject& again = Panel<UIRankPanel>(UIID::UIRankPanel)->Object();
    EXPECT_TRUE(ActiveAt(again, "Tips"));
    EXPECT_FALSE(ActiveAt(again, "Mine"));
}

// Feeds the board a hand-made page to reach states that are awkward to produce through the server:
// fewer entries than podium slots, a score that isn't a number, and more badges on the own row
// than the slots checked.
TEST_F(RankScreensTest, ShortPagesEmptyTheMissingPodiumSlotsAndALateRefreshOfAGoneBoardDrawsNothing)
{
    S2CRankData page;
    page.items.resize(2);
    page.items[0] = {.index = 1, .name = "甲", .stage = "3", .level = "1", .score = "not a number"};
    page.items[1] = {.index = 2, .name = "乙", .stage = "2", .level = "2", .score = "7"};
    page.me = page.items[1];
    // The own entry is a copy of the second item, so giving it five badges leaves the list's
    // second row without any.
    page.me.achList = {1, 2, 3, 4, 5};
    // Rows for all five badge ids are handed straight to the manager, since a badge needs its
    // achievement row to be drawn.
    UIAchievementManager::Instance().OnListAnswer(
        AchievementList{
            {AchievementInfo(1), AchievementInfo(2), AchievementInfo(3), AchievementInfo(4), AchievementInfo(5)}},
        nullptr);
    LogIn(NewPlayer("无名"));
    UIRankManager::Instance().ChangeRankType(UIRankManager::ERankType::Daily);  // nobody has played today
    ASSERT_TRUE(FramesUntil([&] { return Panel<UIRankPanel>(UIID::UIRankPanel) != nullptr; }))
        << "an answer while the board is closed opens it";
    driver->Frames(3);
    UIRankPanel* board = Panel<UIRankPanel>(UIID::UIRankPanel);
    const engine::SceneObject& root = board->Object();
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(TextAt(root, "Podium/Top" + std::to_string(slot) + "/Name"), "暂未用户上榜");
    EXPECT_FALSE(ActiveAt(root, "List"));
    EXPECT_TRUE(ActiveAt(root, "Tips"));
    EXPECT_FALSE(ActiveAt(root, "Mine"));

    // Calling the answer handler directly skips the server. The board pointer must stay the same
    // afterwards, which shows that the open panel was redrawn and not replaced by a second one.
    UIRankManager::Instance().OnRankAnswer(page);  // open: only a refresh
    driver->Frames(5);
    EXPECT_EQ(Panel<UIRankPanel>(UIID::UIRankPanel), board);
    EXPECT_EQ(TextAt(root, "Podium/Top1/Score"), "0") << "a score that does not parse reads as 0";
    EXPECT_EQ(TextAt(root, "Podium/Top3/Name"), "暂未用户上榜");
    EXPECT_FALSE(ActiveAt(root, "Podium/Top3/Head"));
    EXPECT_TRUE(ActiveAt(root, "List"));
    EXPECT_FALSE(ActiveAt(root, "Mine/RankIdx"));  // rank 2: a medal, no number
    EXPECT_EQ(SpriteAt(root, "Mine/Icon"), "medal_2");
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(ActiveAt(root, "Mine/Achievements/" + std::to_string(slot)));

    board->CloseUI(false);  // destroyed at close
    driver->Frames(2);
    // The board and root variables refer to a destroyed panel here, so only the manager is
    // touched. A listener count of 0 shows that the board removed its own subscription; one left
    // behind would be called on a dead object.
    UIRankManager::Instance().RefreshView.Invoke();  // a late refresh reaches no board
    EXPECT_EQ(UIRankManager::Instance().RefreshView.ListenerCount(), 0);
}

// Checks how the detail turns raw entry fields into display values, and which defaults it uses
// when a field is zero, empty, malformed or has no table row.
TEST_F(RankScreensTest, TheDetailFallsBackForWhatTheTablesLack)
{
    struct Case {
        int country, stageType;
        std::vector<std::string> levelInfos;
        int camp, difficulty, handType, handLevel;
    };
    // The hand shown comes from the "type:level:count" text with the highest last number, the
    // earlier one winning a tie: "3:2:5" and "7:4:5" give type 3, level 2. In the last case
    // "x:1:9" is skipped because x is no number, "5:6:0" loses to "9:3:2:extra" by 0 against 2,
    // and the extra field is ignored, giving type 9, level 3. With no texts at all the result is
    // type 1, level 0. Countries 0 and 19999 fall back to camp 1, and stage types 0 and 77 to
    // difficulty 1.
    for (const Case& c : {Case{10003, 2, {"3:2:5", "7:4:5"}, 3, 2, 3, 2}, Case{0, 0, {}, 1, 1, 1, 0},
                          Case{19999, 77, {"x:1:9", "5:6:0", "9:3:2:extra"}, 1, 1, 9, 3}}) {
        SCOPED_TRACE(c.country);
        S2CRankItem entry;
        entry.name = "测试";
        entry.country = c.country;
        entry.stageType = c.stageType;
        entry.levelInfos = c.levelInfos;
        entry.score = "123456";
        entry.heroes = {99998, 99999};
        UIManager::Instance().Show(UIID::UIRankDetailPanel, {entry});
        driver->Frames(3);
        UIRankDetailPanel* detail = Panel<UIRankDetailPanel>(UIID::UIRankDetailPanel);
        ASSERT_NE(detail, nullptr);
        const engine::SceneObject& card = detail->Object();
        EXPECT_EQ(TextAt(card, "Window/Camp/Value"), Table::Find<Table::TbCamp>(c.camp)->Name);
        EXPECT_EQ(TextAt(card, "Window/Difficulty/Value"), DifficultyManager::Instance().GetColorName(c.difficulty));
        EXPECT_EQ(TextAt(card, "Window/Formation/Value"),
                  GameCore::CardTypeMap(PlayCardTypeEnum(c.handType)) + "(等级" + std::to_string(c.handLevel) + ")");
        EXPECT_EQ(TextAt(card, "Window/Score/Value"), "12.34万");
        EXPECT_TRUE(detail->ltItems.empty()) << "hero ids without a row are skipped";
        detail->CloseUI(false);
        driver->Frames(2);
    }
    UIManager::Instance().Show(UIID::UIRankDetailPanel);  // an empty podium slot: nothing but the cleared cards
    driver->Frames(3);
    EXPECT_NE(Panel<UIRankDetailPanel>(UIID::UIRankDetailPanel), nullptr);
}

// A rate is counted in ten-thousandths of a percent, so 1000000 is 100 percent. Unlike the board's
// scores it is rounded: 123456 is 12.3456 and reads 12.35, 50 is 0.005 and goes up to 0.01, while
// 49 goes down to 0.
TEST(AchievementRateTextTest, TwoDecimalsWithoutTrailingZeros)
{
    struct Case {
        int rate;
        const char* text;
    };
    for (const Case& c : {Case{123456, "12.35"}, Case{500000, "50"}, Case{1000, "0.1"}, Case{1000000, "100"},
                          Case{0, "0"}, Case{49, "0"}, Case{50, "0.01"}, Case{10, "0"}})
        EXPECT_EQ(UIAchievementTipsPanel::RateText(c.rate), c.text) << c.rate;
}

// Checks the tab's totals, then the tips for each status, then a real take-off through the server,
// and last what happens to answers that arrive after the tab was hidden or destroyed.
TEST_F(RankScreensTest, TheAchievementTabCountsTheListAndTheTipsWearAndTakeOff)
{
    const Player me = NewPlayer("成就玩家");
    Play(me, 1, 1, 2, "2000000");  // first win and the million hit
    for (int id : {1, 9}) Wear(me, id);
    LogIn(me);
    engine::SceneObject* made = Make("UIPrefabs/UIMainPanel/UIAchievementView.prefab");
    ASSERT_NE(made, nullptr);
    UIAchievementView* view = made->GetComponent<UIAchievementView>();
    view->Init();
    view->ShowUI(true);
    ASSERT_TRUE(FramesUntil([&] { return view->lt.size() == 10; }));
    driver->Frames(10);
    // The report completes two of the ten listed achievements, so the counter reads 2/10 and the
    // bar is filled to 2 / 10 = 0.2.
    EXPECT_EQ(driver->TextOf(made->Path() + "/Header/Bar/Count"), "2/10");
    EXPECT_EQ(driver->TextOf(made->Path() + "/Header/Done/Value"), "2");
    EXPECT_FLOAT_EQ(driver->FillOf(made->Path() + "/Header/Bar/Fill"), 0.2f);
    // Finds a row by achievement id on each call instead of keeping a pointer, because the list is
    // emptied when the tab is hidden. Handles that no longer point to a row are passed over, and
    // an unknown id gives null.
    auto row = [&](int id) -> UIAchievementItem* {
        for (const auto& handle : view->lt)
            if (handle && handle->achievementId == id) return handle.Get();
        return nullptr;
    };
    ASSERT_NE(row(9), nullptr);
    EXPECT_TRUE(row(9)->putOnObj->ActiveSelf());
    EXPECT_FALSE(row(2)->putOnObj->ActiveSelf());
    ASSERT_TRUE(driver->Screenshot(Shot("achievement_tab.png")));

    struct TipsCase {
        int status;
        bool putOn, takeOff, unComplete;
    };
    // Exactly one of the three buttons shows per status: 0 is not completed, 1 and 2 can be put
    // on, 3 is worn and can be taken off. The date is hidden for status 0, though its text is
    // still filled in, which is why the text is checked in every case.
    for (const TipsCase& c : {TipsCase{0, false, false, true}, TipsCase{1, true, false, false},
                              TipsCase{2, true, false, false}, TipsCase{3, false, true, false}}) {
        SCOPED_TRACE(c.status);
        AchievementInfo info(9);
        info.status = c.status;
        info.rate = 123456;
        // This time is in seconds and falls on 2026-01-01; the reward preview's dates further down
        // take milliseconds.
        info.createTime = 1767225600;
        UIManager::Instance().Show(UIID::UIAchievementTipsPanel, {info});
        driver->Frames(3);
        UIAchievementTipsPanel* tips = Panel<UIAchievementTipsPanel>(UIID::UIAchievementTipsPanel);
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->putOnBtn->Object().ActiveSelf(), c.putOn);
        EXPECT_EQ(tips->takeOffBtn->Object().ActiveSelf(), c.takeOff);
        EXPECT_EQ(tips->unCompleteBtn->Object().ActiveSelf(), c.unComplete);
        EXPECT_EQ(tips->achievementTime->Object().ActiveSelf(), c.status != 0);
        EXPECT_EQ(tips->achievementTime->GetText(), "2026-01-01");
        EXPECT_EQ(tips->achievementlock->GetText(), "<color=#FF0000>12.35%</color>玩家已解锁");
        tips->CloseUI(false);
        driver->Frames(2);
    }

    // Tapping the worn million-hit row opens its tips; taking it off redraws only that row.
    ASSERT_NE(server.Call("/api/achm/put", R"({"id":1,"status":4})", me.token).find("\"code\":0"), std::string::npos);
    row(9)->Object().SetName("Row9");  // rows share their template's name: one is named to press it
    ASSERT_TRUE(driver->Press(row(9)->Object().Path()));
    driver->Frames(3);
    UIAchievementTipsPanel* tips = Panel<UIAchievementTipsPanel>(UIID::UIAchievementTipsPanel);
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->takeOffBtn->Object().ActiveSelf());
    driver->Frames(20);
    ASSERT_TRUE(driver->Screenshot(Shot("achievement_tips.png")));
    ASSERT_TRUE(driver->Press(tips->takeOffBtn->Object().Path()));
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIAchievementTipsPanel));
    // The tips close right at the press, but the row changes only once the server has answered, so
    // the closed panel is no sign that the take-off is done.
    ASSERT_TRUE(FramesUntil([] { return engine::Http::InFlight() == 0; }));
    driver->Frames(2);
    EXPECT_FALSE(row(9)->putOnObj->ActiveSelf());
    EXPECT_EQ(UIAchievementManager::Instance().GetAchievementInfo(9)->status, 4);
    EXPECT_EQ(UIAchievementManager::Instance().GetAchievementInfo(1)->status, 4);
    EXPECT_TRUE(row(1)->putOnObj->ActiveSelf()) << "other rows change at the next showing of the tab";

    view->ShowUI(false);
    EXPECT_TRUE(view->lt.empty());
    view->ShowUI(true);
    view->ShowUI(false);  // left before the answer: it draws nothing
    ASSERT_TRUE(FramesUntil([] { return engine::Http::InFlight() == 0; }));
    driver->Frames(3);
    EXPECT_TRUE(view->lt.empty());
    made->SetActive(true);
    view->ShowUI(true);
    // Both made and view are gone after this call and must not be used again; what remains to
    // check is that the pending answer causes no logged error.
    engine::Destroy(made);  // gone before the answer: nothing is drawn, nothing breaks
    ASSERT_TRUE(FramesUntil([] { return engine::Http::InFlight() == 0; }));
    driver->Frames(3);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The stored value under the player's own key decides: it holds the time in milliseconds at which
// the teaser was silenced, or "0" when it wasn't. The toggle in the teaser writes that value, and
// the second half checks the round trip.
TEST_F(RankScreensTest, TheTeaserIsQueuedAtMostOnceADayAndNotAtAllWithTheSwitchOff)
{
    const Player me = NewPlayer("预告");
    LogIn(me);
    const std::string key = UIRankManager::PreviewKey(me.id);
    const int64_t now = EngineUtils::GetTimeStamp();
    struct Case {
        bool on;
        std::string stamp;
        size_t queued;
    };
    // A stamp from now blocks the teaser, one from 86400000 ms (24 hours) earlier no longer does,
    // and text that doesn't parse counts as never silenced. With the switch off nothing is queued,
    // even though the stamp "0" would allow it.
    for (const Case& c : {Case{false, "0", 0}, Case{true, "0", 1}, Case{true, std::to_string(now), 0},
                          Case{true, std::to_string(now - 86400000), 1}, Case{true, "garbage", 1}}) {
        SCOPED_TRACE(c.stamp);
        // Starts the case with an empty queue, so that its size counts only what this case adds.
        // The stamp has to be stored before the switch is set, because setting it is what reads
        // the stamp and queues the teaser.
        PopManager::Instance().Init();
        engine::Preferences::SetString(key, c.stamp);
        UIRankManager::Instance().SetWeeklyRankReward(c.on);
        EXPECT_EQ(UIRankManager::Instance().OpenWeeklyRankReward(), c.on);
        EXPECT_EQ(PopManager::Instance().UiQueue().size(), c.queued);
    }

    engine::Preferences::SetString(key, "0");
    UIManager::Instance().Show(UIID::UIRankPreviewPanel);
    driver->Frames(10);
    auto* teaser = UIManager::Instance().GetPanel(UIID::UIRankPreviewPanel);
    ASSERT_NE(teaser, nullptr);
    const std::string path = teaser->Object().Path();
    engine::Toggle* toggle = driver->Find(path + "/Window/Toggle")->GetComponent<engine::Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    ASSERT_TRUE(driver->Screenshot(Shot("rank_teaser.png")));
    ASSERT_TRUE(driver->Press(path + "/Window/Toggle"));
    EXPECT_EQ(engine::Preferences::GetString(key), std::to_string(EngineUtils::GetTimeStamp()));
    PopManager::Instance().Init();
    UIRankManager::Instance().SetWeeklyRankReward(true);
    EXPECT_TRUE(PopManager::Instance().UiQueue().empty()) << "silenced for today";
    ASSERT_TRUE(driver->Press(path + "/Window/Toggle"));
    EXPECT_EQ(engine::Preferences::GetString(key), "0");
    // The queue is still empty from the check above, so no new Init is needed and the single entry
    // must come from this call.
    UIRankManager::Instance().SetWeeklyRankReward(true);
    EXPECT_EQ(PopManager::Instance().UiQueue().size(), 1u);

    ASSERT_TRUE(driver->Press(path + "/Window/Go"));
    driver->Frames(5);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIRankPreviewPanel));
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UIRankRewardPreviewPanel));
}

// Checks both tabs of the preview: reward bands from the configuration, and last week's ranking,
// which is requested only when its tab is chosen.
TEST_F(RankScreensTest, ThePreviewListsTheBandsOnceAndLastWeeksRankingOnItsTab)
{
    const Player me = NewPlayer("周榜");
    LogIn(me);
    std::vector<WeeklyRankRewardInfo>& bands = GameConfiguredMgr::Instance().WeeklyRankRewardInfos;
    // The bands are written into the shared configuration through a reference, before the panel
    // opens and builds its rows from them. A band gives its first rank, its last rank and its
    // rewards as id and count; ranks 4 to 10 are left out, so the fourth row shows 11-20.
    bands = {
        {1, 1, {{2, 300}, {5, 50}, {6, 3}}}, {2, 2, {{2, 200}}}, {3, 3, {{2, 150}}}, {11, 20, {{1, 100}, {2, 50}}}};
    UIManager::Instance().Show(UIID::UIRankRewardPreviewPanel);
    auto* preview = static_cast<UIRankRewardPreviewPanel*>(nullptr);
    // The panel is looked up again on each frame, because it may not exist yet when Show returns,
    // and existing is not enough: rewardInit tells when the rows have been built.
    ASSERT_TRUE(FramesUntil([&] {
        preview = Panel<UIRankRewardPreviewPanel>(UIID::UIRankRewardPreviewPanel);
        return preview && preview->rewardInit;
    }));
    driver->Frames(10);
    ASSERT_EQ(preview->ltRewardsItems.size(), 4u);
    // The single-rank bands 1, 2 and 3 show an image in place of text, while a band over several
    // ranks shows its range as text.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(preview->ltRewardsItems[i]->imageList->Object().ActiveSelf());
        EXPECT_FALSE(preview->ltRewardsItems[i]->rankLb->Object().ActiveSelf());
    }
    EXPECT_FALSE(preview->ltRewardsItems[3]->imageList->Object().ActiveSelf());
    EXPECT_EQ(preview->ltRewardsItems[3]->rankLb->GetText(), "11-20");
    EXPECT_EQ(preview->ltRewardsItems[0]->ltItems.size(), 3u);

    engine::SceneObject* card = &preview->ltRewardsItems[0]->ltItems[1]->Object();
    // Sends the click event by hand with the reward and the object clicked. The tip's text is
    // built from the reward's count, here 50; the later event with id 2 must hide a tip that is
    // already open.
    EventMgr::Instance().PushEvent(EventEnum::OnClickItem, {RewardsInfo(5, 50), card});
    EXPECT_TRUE(preview->tipsObj->ActiveSelf());
    EXPECT_EQ(preview->desLb->GetText(), "50元京东购物卡");
    ASSERT_TRUE(driver->Screenshot(Shot("rank_reward_preview.png")));
    engine::SceneObject* panel = &preview->Object();
    EventMgr::Instance().PushEvent(EventEnum::OnClickItem, {RewardsInfo(2, 300), panel});
    EXPECT_FALSE(preview->tipsObj->ActiveSelf()) << "diamonds have no tip";

    const std::string path = preview->Object().Path();
    ASSERT_TRUE(driver->Press(path + "/Window/Tabs/Rank"));
    EXPECT_EQ(UIRankManager::Instance().CurRankType(), UIRankManager::ERankType::LastWeek);
    ASSERT_TRUE(FramesUntil([&] { return !preview->dateLb->GetText().empty(); }));
    EXPECT_TRUE(preview->rankObj->ActiveSelf());
    EXPECT_FALSE(preview->rankInit) << "an empty last week asks again at the next choice";
    // The real dates depend on the day the test runs, so only the length is compared: 10 + 1 + 10
    // = 21 characters.
    EXPECT_EQ(preview->dateLb->GetText().size(), std::string("2026.01.01-2026.01.07").size());
    ASSERT_TRUE(driver->Press(path + "/Window/Tabs/Reward"));
    driver->Frames(3);
    EXPECT_EQ(preview->ltRewardsItems.size(), 4u) << "built once per opening";
    // The label of the chosen tab sits at -5 and the other at 10, so these two values show that
    // the choice moved back to the reward tab.
    EXPECT_EQ(preview->rewardPreviewText->Object().Rect().AnchoredPosition().y, -5.f);
    EXPECT_EQ(preview->rankText->Object().Rect().AnchoredPosition().y, 10.f);
}

// For Thursday 2026-01-01 the current week began on 2025-12-29, so last week is 12-22 to 12-28. A
// Sunday gives the week that ends on that same day, so 2026-01-04 and the Monday after it share
// one range, which also crosses the year's end.
TEST(RewardPreviewDatesTest, MondayToSundayOfLastWeek)
{
    struct Case {
        int64_t millis;
        const char* text;
    };
    // 2026-01-01 is a Thursday, 2026-01-04 a Sunday, 2026-01-05 a Monday.
    for (const Case& c : {Case{1767225600000, "2025.12.22-2025.12.28"}, Case{1767484800000, "2025.12.29-2026.01.04"},
                          Case{1767571200000, "2025.12.29-2026.01.04"}})
        EXPECT_EQ(UIRankRewardPreviewPanel::GetDateFormat(c.millis), c.text) << c.millis;
}

}  // namespace
