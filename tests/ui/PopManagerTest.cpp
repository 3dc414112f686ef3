#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "ShellStub.h"
#include "core/events/EventMgr.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/SingletonReset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopManager.h"

namespace {

constexpr int kRankPreview = 56;

class PopManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        StandInCalls::SetSink([this](const std::string& call) {
            if (call.rfind("UIManager.Show", 0) == 0) shown.push_back(call);
        });
        EventMgr::Instance().Init();
        shell = engine::SceneObject::Create("GameManager")->AddComponent<ShellStub>();
        queue = &PopManager::Instance();
        queue->Init();
    }
    void TearDown() override
    {
        StandInCalls::SetSink(nullptr);
        ResetSingletonsForTests();
    }

    void LobbyAfterLogin()
    {
        shell->ChangeGameStatus(EGameState::Login);
        shell->ChangeGameStatus(EGameState::EnterGame);
    }
    // What the panel manager does when it closes a panel.
    void Close(int uiID)
    {
        UIManager::Instance().Close(uiID);
        EventMgr::Instance().PushEvent(EventEnum::OnCloseUI, engine::Args::Of(uiID));
    }

    engine::Scene scene;
    ShellStub* shell = nullptr;
    PopManager* queue = nullptr;
    std::vector<std::string> shown;
};

TEST_F(PopManagerTest, AfterALoginEachClosedPanelOpensTheNext)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, true);
    queue->AddUI(kRankPreview, true);
    EXPECT_EQ(shown, (std::vector<std::string>{"UIManager.Show 56 sound", "UIManager.Show 56 sound"}));
    EXPECT_TRUE(UIManager::Instance().IsOpening(kRankPreview));

    shown.clear();
    Close(kRankPreview);
    EXPECT_EQ(shown, std::vector<std::string>{"UIManager.Show 56 sound"});
    EXPECT_EQ(queue->UiQueue().size(), 1u);
    EXPECT_TRUE(UIManager::Instance().IsOpening(kRankPreview));

    shown.clear();
    Close(kRankPreview);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(queue->UiQueue().empty());
}

TEST_F(PopManagerTest, QueuedWithoutOpeningWaitsForTheLobby)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, false);
    queue->AddUI(12, false);
    EXPECT_TRUE(shown.empty());
    queue->PopupUI();
    EXPECT_EQ(shown, std::vector<std::string>{"UIManager.Show 56 sound"});
    Close(kRankPreview);
    EXPECT_EQ(queue->UiQueue(), std::deque<int>{12});
    EXPECT_EQ(shown.back(), "UIManager.Show 12 sound");
}

TEST_F(PopManagerTest, NothingShowsAfterReturningFromARun)
{
    shell->ChangeGameStatus(EGameState::Login);
    shell->ChangeGameStatus(EGameState::EnterGame);
    shell->ChangeGameStatus(EGameState::EnterBattle);
    shell->ChangeGameStatus(EGameState::EnterGame);
    queue->AddUI(kRankPreview, true);
    queue->PopupUI();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(queue->UiQueue().size(), 1u);
}

TEST_F(PopManagerTest, NothingShowsWhileTheTutorialRuns)
{
    LobbyAfterLogin();
    bool guideRunning = true;
    queue->SetGuideRunning([&guideRunning] { return guideRunning; });
    queue->AddUI(kRankPreview, true);
    queue->PopupUI();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(queue->UiQueue().size(), 1u);

    guideRunning = false;
    queue->PopupUI();
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(PopManagerTest, ClosingAPanelThatIsNotQueuedChangesNothing)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, true);
    shown.clear();
    UIManager::Instance().Show(4);
    shown.clear();
    Close(4);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(queue->UiQueue(), std::deque<int>{kRankPreview});
}

TEST_F(PopManagerTest, AClosingOutsideTheLobbyKeepsThePanelQueued)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, true);
    shell->ChangeGameStatus(EGameState::EnterBattle);
    Close(kRankPreview);
    EXPECT_EQ(queue->UiQueue(), std::deque<int>{kRankPreview});
}

TEST_F(PopManagerTest, DisposeEmptiesTheQueueAndStopsListening)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, false);
    queue->Init();
    EXPECT_EQ(EventMgr::Instance().HandlerCount(EventEnum::OnCloseUI), 1);
    EXPECT_TRUE(queue->UiQueue().empty());
    queue->Dispose();
    EXPECT_EQ(EventMgr::Instance().HandlerCount(EventEnum::OnCloseUI), 0);
}

}  // namespace
