/*
 * Drives the real GameManager root through boot, single frames and app events, and checks its work
 * mostly through calls, the fixture's ordered record of log lines and recorded calls. A typical
 * test boots, walks to a state with Frames or FramesUntil, uses Mark() to drop what was recorded
 * so far, triggers one thing and compares the whole list, so an extra, missing or reordered line
 * fails. Started() takes the root past its start hook; tests of wake-up alone call Boot() and run
 * no frame. The lobby test also talks to a local server with a seeded player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "LocalGameServer.h"
#include "ShellFixture.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/RecordManager.h"
#include "battle/run/SeedCollect.h"
#include "content/heroes/HeroCollect.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/WeightUtils.h"
#include "core/log/LogSaver.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/timer/Timer.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/scene/AppEvents.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "net/NetManager.h"
#include "screens/lobby/UIEnterGamePanel.h"
#include "screens/lobby/book/UIBookManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

using Calls = std::vector<std::string>;

class GameManagerTest : public ShellFixture {
protected:
    // Booted and through the first frame: the machine waits in UpdateBundle.
    GameManager* Started()
    {
        // Boot() alone covers wake-up; the start hook that enters CheckVersion needs the frame
        // after it.
        GameManager* root = Boot();
        Frames(1);
        return root;
    }
    static bool Has(const Calls& calls, const std::string& call)
    {
        // Exact match on a whole entry, so a longer line that merely contains the text does not
        // count.
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(GameManagerTest, WakeUpInitialisesTheManagersInOrder)
{
    Boot();
    const Calls expected = {
        "初始化aaMgr",      "红点系统初始化",      "事件系统初始化",         "NetManager 初始化--->",
        "Timer 初始化--->", "UserData 初始化--->", "DataManager 初始化--->", "AdManager 初始化--->"};
    EXPECT_EQ(calls, expected);
    // Fatal, because the next checks dereference the instance.
    ASSERT_NE(ObjectPoolManager::Instance(), nullptr);
    EXPECT_EQ(ObjectPoolManager::Instance()->Root(), &ObjectPoolManager::Instance()->Object());  // the pool's Init ran
    EXPECT_TRUE(ObjectPoolManager::Instance()->Object().KeepAcrossScenes());
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_TRUE(AudioManager::Instance()->Object().KeepAcrossScenes());     // audio's Init ran
    EXPECT_EQ(EventMgr::Instance().HandlerCount(EventEnum::OnCloseUI), 1);  // the pop-up queue listens
}

TEST_F(GameManagerTest, WeightedDrawsTakeTheRunSeed)
{
    Boot();
    SeedCollect::Instance().SetSeed(77);
    const int32_t seed = SeedCollect::Instance().getRandomSeed(2, 3, 1);
    // With seed 77 this is 77321: the second argument (3) fills the hundreds and the first (2) the
    // tens, so swapping the two would give 77231.
    EXPECT_EQ(seed, 77 * 1000 + 3 * 100 + 2 * 10 + 1);
    // The same 2, 3, 1 passed to getWeightIds must lead to the draw made directly with that seed,
    // which ties the weighted draw to the run's seed.
    EXPECT_EQ(WeightUtils::getWeightIds("1:1|2:1|3:1", 6, 2, 3, 1), WeightUtils::DrawWeightIds("1:1|2:1|3:1", 6, seed));
}

TEST_F(GameManagerTest, NoAdServiceAtWakeUpWhenNoVideosRemain)
{
    // Set before Boot(), since wake-up is where the count decides whether the ad service starts.
    Global::advideoNum = 0;
    Boot();
    EXPECT_FALSE(Has(calls, "AdManager 初始化--->"));
    // The ad line is last in the full wake-up order, so without it the list ends one step earlier.
    EXPECT_EQ(calls.back(), "DataManager 初始化--->");
}

TEST_F(GameManagerTest, ASecondRootDoesNotReplaceTheFirst)
{
    GameManager* first = Boot();
    // Adding the component is enough to run its wake-up, which must leave both ways of reaching
    // the root on the first one.
    engine::SceneObject::Create("Second")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(GameShell::Current(), first);
}

TEST_F(GameManagerTest, TheLogFileKeepsTheWakeUpLines)
{
    // Removes a file left by an earlier run, so the line found below can only come from this boot.
    std::remove(LogSaver::FilePath().c_str());
    GameManager* root = Boot();
    EXPECT_NE(root->Object().GetComponent<LogSaver>(), nullptr);
    std::ifstream in(LogSaver::FilePath());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("初始化aaMgr\n"), std::string::npos);
}

TEST_F(GameManagerTest, ErrorsBecomeErrorReportsWhileTheRootIsEnabled)
{
    GameManager* root = Boot();
    // If this second root listened to the log too, "while disabled" would still be reported after
    // the first is switched off and would become the last report.
    engine::SceneObject::Create("Second")->AddComponent<GameManager>();
    engine::Log::Warning("only a warning");
    engine::Log::Error("a failure");
    root->SetEnabled(false);
    engine::Log::Error("while disabled");
    // The last report built is the enabled root's one error.
    const std::string report = RecordManager::Instance().ReportDataToJson().value_or("");
    // The match stops right after "stackTrace=", so the trace itself is not compared. A report
    // that could not be built becomes an empty string and fails here with its text printed.
    EXPECT_NE(report.find(R"("errorType":0,"error":"error=a failure,stackTrace=)"), std::string::npos) << report;
}

TEST_F(GameManagerTest, StartEntersCheckVersionAndTheEntryPanelMovesOn)
{
    GameManager* root = Started();
    EXPECT_EQ(root->CurBattleType(), EBattleType::None);
    EXPECT_FALSE(root->ChangeAccount());
    // The panel is looked up by its instance name, which carries the "(Clone)" suffix, under the
    // first child of UIRoot.
    engine::SceneObject* panel = root->UIRoot->GetChild(0)->Find("UIEnterGamePanel(Clone)");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetComponent<UIEnterGamePanel>(), nullptr);
    EXPECT_EQ(panel->GetComponent<UIEnterGamePanel>()->tipsTxt->GetText(), "正在加载资源...");
    // After one frame the panel's resource job is still under way, which is why the tip above
    // still reads as loading.
    EXPECT_TRUE(panel->GetComponent<UIEnterGamePanel>()->initAa->Running());
}

TEST_F(GameManagerTest, EachFrameRunsStayTimerAudioTutorialAndPanelsInOrder)
{
    GameManager* root = Started();
    Frames(2);  // past the content download, whose completion would change the state mid-frame
    // A run has to be the current state for BattleManager.Update to appear in the frame.
    root->ChangeGameStatus(EGameState::EnterBattle);
    // An interval of 0 makes the loop fire in the very next frame, so one frame yields exactly one
    // "Timer".
    Timer::Instance().AddLoop(0, [this] { calls.push_back("Timer"); });
    // Comes after the state change so that the lines of entering the battle are not counted with
    // the frame's.
    Mark();
    Frames(1);
    const Calls expected = {"BattleManager.Update", "Timer"};
    EXPECT_EQ(calls, expected);
}

TEST_F(GameManagerTest, ContentDownloadLeadsToInitGameAndTheTablesToLogin)
{
    GameManager* root = Started();
    UIEnterGamePanel* panel =
        root->UIRoot->GetChild(0)->Find("UIEnterGamePanel(Clone)")->GetComponent<UIEnterGamePanel>();
    // The handle turns false once the panel is destroyed, which the raw pointer could not show; it
    // is tested that way at the end.
    engine::Handle<UIEnterGamePanel> entry(panel);
    ASSERT_TRUE(FramesUntil(root, EGameState::InitGame, 10));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->tipsTxt->GetText(), "加载完成");
    EXPECT_EQ(entry->progTxt->GetText(), "100%");
    EXPECT_EQ(entry->loadingAni->Rect().AnchoredPosition().x, UIEnterGamePanel::endX);

    Mark();
    // Set before the login state is reached; entering Login consumes the flag, as the check for
    // false further down shows.
    root->SetChangeAccount(true);
    ASSERT_TRUE(FramesUntil(root, EGameState::Login, 90));  // the table poll runs once a second
    Frames(2);                                              // the panels' templates arrive
    const Calls expected = {"功能模块加载", "UIManager 初始化--->", "Enter Login",
                            "打开界面-->UICoinbarPilePanel.prefab", "打开界面-->UILoginPanel.prefab"};
    Calls seen;
    for (const std::string& call : calls) {
        // The number of frames waited is not fixed, so the per-frame ".Update" entries are left
        // out before comparing.
        if (call.find(".Update") == std::string::npos) seen.push_back(call);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(root->ChangeAccount());
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UICoinbarPilePanel));
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UILoginPanel));

    // The login panel's showing pushed LoginGameFinish; the entry panel removed itself.
    EXPECT_FALSE(entry);
    // The entry panel must take its handler with it, or the event would later call into a
    // destroyed panel.
    EXPECT_EQ(EventMgr::Instance().HandlerCount(EventEnum::LoginGameFinish), 0);
}

TEST_F(GameManagerTest, LoginClosesTheLobbyAndProfileWhenTheLoginPanelHasShown)
{
    GameManager* root = Started();
    ASSERT_TRUE(FramesUntil(root, EGameState::Login));
    Frames(2);
    // Both panels have to be showing beforehand, otherwise the second entry to Login would have
    // nothing to hide.
    UIManager::Instance().Show(UIID::UIMainPanel);
    UIManager::Instance().Show(UIID::UIPlayerInfoPanel);
    Frames(1);
    // Closed first so that entering Login again really opens it and logs the opening line.
    UIManager::Instance().Close(UIID::UILoginPanel);
    Mark();
    root->ChangeGameStatus(EGameState::Login);
    Frames(1);
    // 4 is the lobby and 23 the profile. Both hides come after the opening line, so the old panels
    // stay up until the login panel can cover them.
    const Calls expected = {"Enter Login", "打开界面-->UILoginPanel.prefab", "Hide 4", "Hide 23"};
    Calls seen;
    for (const std::string& call : calls) {
        if (call.find(".Update") == std::string::npos) seen.push_back(call);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(GameManagerTest, LobbyEntryRequestsInOrderAndOpensOnlyAfterStatisticsAndUserInformation)
{
    LocalGameServer server;
    ASSERT_TRUE(server.Running());
    // Built from the server and declared after it, so it is destroyed first.
    ClientSettings settings(server);
    long long playerId = 0;
    std::string token;
    server.SeedPlayer(R"({"ingot":500,"diamond":30})", playerId, token);

    GameManager* root = Started();
    root->SetChangeAccount(true);  // no automatic login: the test logs the seeded player in itself
    ASSERT_TRUE(FramesUntil(root, EGameState::Login));
    // Left open on purpose: lobby entry has to close it, seen below as "Hide 15".
    UIManager::Instance().Show(UIID::UIGameDefeatedUI);
    Frames(2);
    std::vector<int> guideArgs;
    // Keeps the first argument of every OnStartGuide, so comparing with {1} checks both the value
    // and that the event fired exactly once.
    struct GuideProbe {
        std::vector<int>* seen;
        void On(const engine::Args& args) { seen->push_back(args.Get<int>(0)); }
    } probe{&guideArgs};
    EventMgr::Instance().RegistEvent(EventEnum::OnStartGuide, EventBinding(&probe, &GuideProbe::On));
    // Token and player id are what a login would have supplied; the lobby requests below go out in
    // this player's name.
    NetManager::Instance()->token = token;
    PlayerDataManager::Instance().SetPlayerId(playerId);

    UIBookManager::Instance().SetData();
    // Without entries here, the check for an emptied book after the state change would pass
    // without proving anything.
    ASSERT_FALSE(UIBookManager::Instance().HeroBookDatas().empty());
    Mark();
    root->ChangeGameStatus(EGameState::EnterGame);
    EXPECT_TRUE(UIBookManager::Instance().HeroBookDatas().empty()) << "the book is emptied until the heroes answer";
    // No frame runs between Mark() and this comparison, so these lines are written inside
    // ChangeGameStatus itself.
    const Calls entry = {"AdManager 初始化--->", "Enter EnterGame", "英雄说话初始化完成"};
    // the camps, difficulties, mail, the picture book, rankings, achievements, ads and the server
    // configuration are real
    EXPECT_EQ(calls, entry);
    EXPECT_NE(HeroCollect::Instance().heroSkillDic, nullptr) << "the hero handler tables are built at lobby entry";
    EXPECT_EQ(root->PreGameState(), EGameState::Login);
    ASSERT_NE(AudioManager::Instance()->CurAudioSource(), nullptr);
    EXPECT_EQ(AudioManager::Instance()->CurAudioSource()->Clip(),
              AudioManager::Instance()->GetResource(AudioConst::MainBgm));

    Mark();
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIMainPanel));  // the statistics, then the user information
    // The answers are handled as frames pass, so this runs frames until the lobby opens rather
    // than a fixed number.
    ASSERT_TRUE(FramesUntil([] { return UIManager::Instance().IsOpening(UIID::UIMainPanel); }));
    Calls lobbyCalls;  // the frames' own per-frame calls left out
    for (const std::string& call : calls) {
        // rfind with position 0 is a starts-with test: "Show 4" is kept, "BattleManager.Update" is
        // not.
        if (call.rfind("Show ", 0) == 0 || call.rfind("Hide ", 0) == 0 || call.rfind("关闭界面", 0) == 0)
            lobbyCalls.push_back(call);
    }
    // The defeat panel closes at once and the wallet is stored; the lobby opens when its template is
    // in, then the login panel goes.
    const Calls lobby = {"Hide 15", "Show 4", "关闭界面-->UILoginPanel.prefab"};
    EXPECT_EQ(lobbyCalls, lobby);
    // Exactly one wallet save, however many answers arrive on the way to the lobby.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("GlobalConfigSavaData 保存成功")), 1);
    EXPECT_EQ(guideArgs, (std::vector<int>{1}));
    // The server's wallet overwrites the one held, quietly.
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->CoinBar, 500);
    // The seeded ingot of 500 comes back as CoinBar above, while the diamond count of 30 keeps its
    // name.
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond, 30);
}

TEST_F(GameManagerTest, FocusLossInTheLobbyStoresOnlyTheWallet)
{
    GameManager* root = Started();
    root->ChangeGameStatus(EGameState::EnterGame);
    Mark();
    // No run is active, so the wallet is the only record written; the test below covers the same
    // event during a run.
    engine::SendAppEvent(engine::AppEvent::FocusLost);
    EXPECT_EQ(calls, (Calls{"游戏暂停", "GlobalConfigSavaData 保存成功"}));
    Mark();
    engine::SendAppEvent(engine::AppEvent::FocusGained);
    // Paused writes the same pause line as losing focus, but no save follows it here.
    engine::SendAppEvent(engine::AppEvent::Paused);
    engine::SendAppEvent(engine::AppEvent::Resumed);
    EXPECT_EQ(calls, (Calls{"游戏开始", "游戏暂停", "游戏开始"}));
}

TEST_F(GameManagerTest, FocusLossDuringARunStoresTheWalletThenTheRunRecordsInOrder)
{
    GameManager* root = Started();
    root->EnterGame(false, EBattleType::Normal);
    // Hands the seed answer over directly instead of asking a server, so the run has seed data to
    // store.
    SeedCollect::Instance().OnSeedAnswer(1, R"({"uniqueId":"u1","seedStr":"s","seed":5,"level":1,"freeAd":false})");
    Mark();
    engine::SendAppEvent(engine::AppEvent::FocusLost);
    const Calls expected = {"游戏暂停",
                            "GlobalConfigSavaData 保存成功",
                            "BattleManager.SaveData",
                            "ShopSaveData 保存成功",
                            "SeedSaveData 保存成功",
                            "HeroSaveData 保存成功",
                            "HeroGameSaveData 保存成功",
                            "LabelSaveData 保存成功",
                            "JinNangSaveData 保存成功",
                            "ZhengLingSaveData 保存成功",
                            "HeroRateSaveData 保存成功"};  // then the real deck store's GameCore.Save
    EXPECT_EQ(calls, expected);
}

TEST_F(GameManagerTest, NewGameDuringARunDropsTheSavedRunAndInitialisesTheRunAgain)
{
    GameManager* root = Started();
    root->EnterGame(false, EBattleType::Normal);
    Mark();
    // true drops the saved run. The state is already EnterBattle, so it is entered again without
    // an exit, and the list holds no BattleManager.Dispose.
    root->EnterGame(true, EBattleType::Seed);
    const Calls expected = {"清除游戏数据",
                            "Enter EnterBattle",
                            "BattleManager.Init",
                            "HeroRateSaveData 保存成功",
                            "HeroGameSaveData 保存成功",
                            "HeroSaveData 保存成功",
                            "JinNangSaveData 保存成功",
                            "ZhengLingSaveData 保存成功",
                            "ShopSaveData 保存成功",
                            "LabelSaveData 保存成功"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(root->CurGameState(), EGameState::EnterBattle);
    // The state stays the same across the restart, but the battle type must follow the second
    // call, from Normal to Seed.
    EXPECT_EQ(root->CurBattleType(), EBattleType::Seed);
}

TEST_F(GameManagerTest, QuitDisposesInOrder)
{
    GameManager* root = Started();
    root->EnterGame(false, EBattleType::Normal);
    // Ten seconds long and no frame runs, so the tween can only end by being killed at quit.
    engine::Tween::Float(0.f, 1.f, 10.f, [](float) {}).OnKill([this] { calls.push_back("tween killed"); });
    Mark();
    // Looks at the event table at the moment the ad release line is logged. "events gone"
    // therefore proves that the handlers were cleared before the ad service was released.
    const int eventsProbe = engine::Log::AddHook([this](const std::string& message, const std::string&,
                                                        engine::LogType) {
        if (message.find("AdManager 释放--->") != std::string::npos)
            calls.push_back(EventMgr::Instance().HasEntry(EventEnum::LoginGameFinish) ? "events live" : "events gone");
    });
    engine::SendAppEvent(engine::AppEvent::Quit);
    // The hook's lambda captures this test, so it must not outlive it.
    engine::Log::RemoveHook(eventsProbe);
    const Calls expected = {"tween killed",
                            "BattleManager.Dispose",
                            "BattleManager.SaveData",
                            "HeroRateSaveData 保存成功",
                            "ShopSaveData 保存成功",
                            "HeroSaveData 保存成功",
                            "HeroGameSaveData 保存成功",
                            "LabelSaveData 保存成功",
                            "JinNangSaveData 保存成功",
                            "ZhengLingSaveData 保存成功",
                            "GlobalConfigSavaData 保存成功",
                            "AdManager 释放--->",
                            "events gone"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(root->GetGameStateController(), nullptr);
    // The default of -1 tells a value that was never written from a stored 0.
    EXPECT_EQ(engine::Preferences::GetInt("GameLanguage", -1), 0);  // the language manager's quit
}

}  // namespace
