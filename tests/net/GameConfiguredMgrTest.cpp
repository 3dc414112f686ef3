/*
 * Checks how the configuration store takes in the shop configuration, sign-in, task and hero
 * answers, and how it passes them on to red dots, the rank manager, Global and the book rebuild.
 * Some tests go through Init in the lobby state with the local server answering; the last one
 * calls the handlers directly with JSON text. An answer replaces the values of its own area, while
 * a lost, refused or unreadable one leaves them as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetFixture.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/settings/Global.h"
#include "net/GameConfiguredMgr.h"
#include "net/UIRankManager.h"

namespace {

// The server configuration store against the local server's configuration file, and its handlers
// fed answers of every shape.
class GameConfiguredMgrTest : public NetFixture {
protected:
    void SetUp() override
    {
        NetFixture::SetUp();
        // The red nodes are set up before an answer can write a count to them.
        RedNodeMgr::Instance().Init();
    }
    GameConfiguredMgr& Store() { return GameConfiguredMgr::Instance(); }
    int Red(RedNodeEnum node) { return RedNodeMgr::Instance().GetRedCount(node); }
    int CountLog(const std::string& part) const
    {
        // Counts log lines that contain the text, not the times it occurs within a line.
        int n = 0;
        for (const LogLine& line : log.lines) n += line.message.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // The lobby entry's Init, in the lobby state, until all four answers are in (or the time is up).
    void Enter()
    {
        // Emptied so that the wait below sees new answers. Otherwise a second entry would find the
        // old contents and return before its own answers were in. The remain list needs no
        // clearing here, since Init empties it itself.
        Store().dayRewards.clear();
        Store().dayTaskDic.clear();
        Store().createModels.clear();
        // Init asks the server in this state; in the login state it sends nothing.
        shell->ChangeGameStatus(EGameState::EnterGame);
        Store().Init();
        EXPECT_TRUE(FramesUntil([&] {
            return !Store().remain.empty() && !Store().dayRewards.empty() && !Store().dayTaskDic.empty() &&
                   !Store().createModels.empty();
        }));
    }
};

TEST_F(GameConfiguredMgrTest, TheFourAnswersFillTheStoreTheRedDotsAndTheHandOffs)
{
    LogIn();
    Global::advideoNum = 3;  // as a login answer left it
    int rebuilds = 0;
    Store().rebuildBook = [&] { ++rebuilds; };
    Enter();
    GameConfiguredMgr& store = Store();
    EXPECT_EQ(store.adToIngot, 20);
    EXPECT_EQ(store.adToDiamLimit, 3);
    EXPECT_EQ(store.freeAdIngot, 20);
    EXPECT_EQ(store.heroPrice, 100);
    EXPECT_EQ(store.freeHeroLimit, 1);
    EXPECT_EQ(Global::advideoNum, 10) << "the server's in-run allowance";
    EXPECT_EQ(store.createModels, (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(store.passRewardbase, 30);
    EXPECT_EQ(store.passRewarddelta, 5);
    ASSERT_EQ(store.WeeklyRankRewardInfos.size(), 6u);
    EXPECT_EQ(store.WeeklyRankRewardInfos[3].from, 4);
    EXPECT_EQ(store.WeeklyRankRewardInfos[3].to, 10);
    ASSERT_EQ(store.WeeklyRankRewardInfos[0].rewards.size(), 3u);
    EXPECT_EQ(store.WeeklyRankRewardInfos[0].rewards[0].Id, 2);
    EXPECT_EQ(store.WeeklyRankRewardInfos[0].rewards[0].Value, 300);
    EXPECT_TRUE(UIRankManager::Instance().weeklyRankReward);
    // A new player signs day 1 today; no task is done yet.
    EXPECT_EQ(store.canCheckindex, 1);
    EXPECT_TRUE(store.canCheck);
    ASSERT_EQ(store.dayRewards.size(), 7u);
    EXPECT_EQ(store.dayRewards[6].dayIndex, 7);
    ASSERT_EQ(store.dayRewards[6].rewards.size(), 2u);
    EXPECT_EQ(store.dayRewards[6].rewards[0].type, MoneyEnum::MianGuangQuan);
    ASSERT_EQ(store.dayTaskDic.size(), 4u);
    EXPECT_EQ(store.dayTaskDic.at(3).name, "攻下5座城池");
    EXPECT_EQ(store.dayTaskDic.at(3).need, 5);
    EXPECT_EQ(store.dayTaskDic.at(3).completed, 0);
    EXPECT_EQ(store.dayTaskDic.at(3).status, 0);
    EXPECT_EQ(store.remain, (std::vector<int32_t>{124, 126, 127, 132}));
    // With 4 heroes still to be drawn, 129 are owned.
    EXPECT_EQ(store.heroes.size() + store.remain.size(), 133u) << "every hero is owned or still to be drawn";
    EXPECT_EQ(rebuilds, 1);
    // The draw dot comes from the free hero limit of 1 and the sign-in dot from canCheck; the task
    // dot counts tasks with status 1, of which there are none yet.
    EXPECT_EQ(Red(RedNodeEnum::Main_LuckyDraw), 1);
    EXPECT_EQ(Red(RedNodeEnum::Main_Sign), 1);
    EXPECT_EQ(Red(RedNodeEnum::Main_Task), 0);

    // A run started today completes the first task: the second entry replaces the tasks.
    server.Call("/api/sd/get", R"({"stageType":1,"stageMode":1,"seed":0})", net->token);
    Enter();
    ASSERT_EQ(store.dayTaskDic.size(), 4u);
    EXPECT_EQ(store.dayTaskDic.at(1).status, 1);
    EXPECT_EQ(store.dayTaskDic.at(1).completed, 1);
    EXPECT_EQ(store.dayTaskDic.at(2).completed, 1);
    EXPECT_EQ(store.dayTaskDic.at(2).status, 0);
    EXPECT_EQ(Red(RedNodeEnum::Main_Task), 1);
    EXPECT_EQ(store.dayRewards.size(), 7u) << "replaced, not added to";
    EXPECT_EQ(store.createModels.size(), 3u);
}

TEST_F(GameConfiguredMgrTest, ALostOrRefusedAnswerLeavesItsOwnValuesAndRedDotAndTheOthersWork)
{
    LogIn();
    GameConfiguredMgr& store = Store();
    // Plants a task, a red count and sign-in values that a new player's answers would overwrite,
    // so any change to them would be seen.
    store.dayTaskDic[99] = DayTask{99, "昨日任务", 1, {}, 1, 1};
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Task, 1);
    store.canCheckindex = 5;
    store.canCheck = false;
    // One refusal is enough, because a refused call is not sent again. The dropped sign-in needs
    // four, one for the first attempt and three for its resends.
    Fault(R"({"path":"/api/task/list","kind":"code","code":50001,"message":"任务服务繁忙","count":1})");
    Fault(R"({"path":"/api/task/checkin/get","kind":"drop","count":4})");
    shell->ChangeGameStatus(EGameState::EnterGame);
    // Called directly, not through Enter, which would clear the planted task and wait for answers
    // that do not come here.
    store.Init();
    ASSERT_TRUE(FramesUntil([&] { return !store.remain.empty() && store.adToIngot == 20; }));
    Frames(600);  // the lost sign-in's resends run out
    EXPECT_EQ(store.dayTaskDic.size(), 1u);
    EXPECT_EQ(store.dayTaskDic.count(99), 1u);
    EXPECT_EQ(Red(RedNodeEnum::Main_Task), 1);
    EXPECT_EQ(store.canCheckindex, 5);
    EXPECT_FALSE(store.canCheck);
    EXPECT_EQ(Red(RedNodeEnum::Main_Sign), 0);
    EXPECT_EQ(Red(RedNodeEnum::Main_LuckyDraw), 1) << "the configuration answer still works";
    EXPECT_EQ(DialogShown(), "0 提示 任务服务繁忙") << "the refusal's own dialog";
}

TEST_F(GameConfiguredMgrTest, BeforeTheLobbyInitSendsNothingAndEmptiesTheHeroLists)
{
    LogIn();
    // Planted so that the emptying can be seen: Init clears both lists even when it sends no
    // request.
    Store().remain = {5};
    Store().heroes = {6};
    shell->ChangeGameStatus(EGameState::Login);
    Store().Init();
    // Leaves time for an answer; if one came, adToIngot would no longer be 0.
    Frames(60);
    EXPECT_TRUE(Store().remain.empty());
    EXPECT_TRUE(Store().heroes.empty());
    EXPECT_EQ(Store().adToIngot, 0) << "nothing was asked";
}

TEST_F(GameConfiguredMgrTest, AnswersOfEveryShapeAreReadAsTheirMembersSay)
{
    GameConfiguredMgr& store = Store();
    struct Weekly {
        const char* value;
        bool on;
    };
    for (const Weekly& c : std::vector<Weekly>{
             {"1", true}, {"1.0", true}, {"true", false}, {"\"1\"", false}, {"2", false}, {"null", false}}) {
        SCOPED_TRACE(c.value);
        // Set to the opposite of what is expected, so a handler that left the flag alone would
        // fail the row. The flag turns on for a number equal to 1, which includes 1.0, but not for
        // true, the text "1", 2 or null.
        UIRankManager::Instance().weeklyRankReward = !c.on;
        store.OnShopConfig(std::string(R"({"rankingReward":{"weeklyReward":)") + c.value + "}}");
        EXPECT_EQ(UIRankManager::Instance().weeklyRankReward, c.on);
    }
    store.OnShopConfig(R"({"assetsExchange":{"freeHeroLimit":3}})");
    EXPECT_EQ(Red(RedNodeEnum::Main_LuckyDraw), 1) << "any positive count lights the dot once";
    store.OnShopConfig(R"({"assetsExchange":{"freeHeroLimit":0}})");
    EXPECT_EQ(Red(RedNodeEnum::Main_LuckyDraw), 0);
    EXPECT_TRUE(store.createModels.empty()) << "a missing member reads as empty";

    // Task 7 comes twice: the first entry stays and the second, with status 0, is dropped and
    // logged. Task 8 has neither name nor items and is still taken in, so two tasks with status 1
    // give a red count of 2.
    store.OnTaskList(R"({"tasks":[{"id":7,"name":"一","status":1,"items":[{"need":3,"completed":3}]},
                                  {"id":7,"name":"二","status":0},{"id":8,"status":1}]})");
    ASSERT_EQ(store.dayTaskDic.size(), 2u);
    EXPECT_EQ(store.dayTaskDic.at(7).name, "一") << "the first of a repeated id wins";
    EXPECT_EQ(store.dayTaskDic.at(7).need, 3);
    EXPECT_EQ(Red(RedNodeEnum::Main_Task), 2);
    EXPECT_EQ(CountLog("服务器任务ID重复：7"), 1);
    store.OnTaskList(R"({"tasks":[]})");
    EXPECT_TRUE(store.dayTaskDic.empty());
    EXPECT_EQ(Red(RedNodeEnum::Main_Task), 0);

    // The repeated 12 is kept once, at its first place, and logged.
    store.OnHeroOwn(R"({"heroes":[1,2],"remain":[12,13,12]})");
    EXPECT_EQ(store.remain, (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(CountLog("拥有重复英雄ID：12"), 1);

    // Texts that are no answer change nothing.
    store.OnHeroOwn("");
    store.OnHeroOwn("[not json");
    EXPECT_EQ(store.remain, (std::vector<int32_t>{12, 13}));
    store.OnCheckin(R"({"index":2,"canCheckIn":true,"taskRewards":[{"index":1,"rewards":[{"type":1,"count":5}]}]})");
    EXPECT_EQ(store.canCheckindex, 2);
    EXPECT_EQ(Red(RedNodeEnum::Main_Sign), 1);
    // Has no taskRewards member, so the rewards of the answer before are emptied, not kept.
    store.OnCheckin(R"({"index":3,"canCheckIn":false})");
    EXPECT_TRUE(store.dayRewards.empty());
    EXPECT_EQ(Red(RedNodeEnum::Main_Sign), 0);
}

}  // namespace
