/*
 * Checks the queue that opens popups one after another in the lobby. A test moves the stub shell
 * through game states, queues panel ids and closes panels through the panel manager, whose close
 * event makes the queue advance. Whether something opens depends on the current and the previous
 * game state and on the tutorial check. Results are read from the panel log and from the queue
 * itself.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "ShellStub.h"
#include "core/events/EventMgr.h"
#include "core/singleton/SingletonReset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopManager.h"

namespace {

constexpr int kRankPreview = 56;

class PopManagerTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // The stub installs itself as the game shell when it awakes, so it is in place before the
        // managers start.
        shell = engine::SceneObject::Create("GameManager")->AddComponent<ShellStub>();
        StartManager();
        queue = &PopManager::Instance();
        queue->Init();
    }

    void LobbyAfterLogin()
    {
        // Both steps are needed: they leave EnterGame as the current state and Login as the
        // previous one.
        shell->ChangeGameStatus(EGameState::Login);
        shell->ChangeGameStatus(EGameState::EnterGame);
    }
    // The panels shown since the last call, through their Show.
    std::vector<std::string> Shown()
    {
        // One frame lets a requested template load and its Show reach the log. Clearing the log
        // afterwards makes the next call report new openings only.
        Frames(1);
        std::vector<std::string> shown;
        for (const std::string& line : Log())
            if (line.rfind("Show", 0) == 0) shown.push_back(line);
        Log().clear();
        return shown;
    }
    void Close(int uiID) { UIManager::Instance().Close(uiID); }

    ShellStub* shell = nullptr;
    PopManager* queue = nullptr;
};

TEST_F(PopManagerTest, AfterALoginEachClosedPanelOpensTheNext)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, true);
    queue->AddUI(kRankPreview, true);  // dropped by the manager: the first is still loading
    EXPECT_EQ(Shown(), std::vector<std::string>{"Show 56"});
    EXPECT_TRUE(UIManager::Instance().IsOpening(kRankPreview));

    Close(kRankPreview);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Show 56"});
    // The queue keeps both requests for the same id. The first close removes one entry and opens
    // the panel again for the other.
    EXPECT_EQ(queue->UiQueue().size(), 1u);
    EXPECT_TRUE(UIManager::Instance().IsOpening(kRankPreview));

    Close(kRankPreview);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(queue->UiQueue().empty());
}

TEST_F(PopManagerTest, QueuedWithoutOpeningWaitsForTheLobby)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, false);
    queue->AddUI(12, false);
    EXPECT_TRUE(Shown().empty());
    queue->PopupUI();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Show 56"});
    Close(kRankPreview);
    // Closing 56 takes it off the front, and 12 stays queued while it is being shown.
    EXPECT_EQ(queue->UiQueue(), std::deque<int>{12});
    EXPECT_EQ(Shown(), std::vector<std::string>{"Show 12"});
}

TEST_F(PopManagerTest, NothingShowsAfterReturningFromARun)
{
    shell->ChangeGameStatus(EGameState::Login);
    shell->ChangeGameStatus(EGameState::EnterGame);
    shell->ChangeGameStatus(EGameState::EnterBattle);
    // Now the previous state is EnterBattle and not Login, so the lobby is entered from a run and
    // the entry waits.
    shell->ChangeGameStatus(EGameState::EnterGame);
    queue->AddUI(kRankPreview, true);
    queue->PopupUI();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(queue->UiQueue().size(), 1u);
}

TEST_F(PopManagerTest, NothingShowsWhileTheTutorialRuns)
{
    LobbyAfterLogin();
    bool guideRunning = true;
    // The check is a function asked anew at each attempt, so clearing the flag below is enough for
    // the next PopupUI to succeed.
    queue->SetGuideRunning([&guideRunning] { return guideRunning; });
    queue->AddUI(kRankPreview, true);
    queue->PopupUI();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(queue->UiQueue().size(), 1u);

    guideRunning = false;
    queue->PopupUI();
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(PopManagerTest, ClosingAPanelThatIsNotQueuedChangesNothing)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, true);
    // Panel 4 is opened past the queue, so its close event carries an id the queue does not hold.
    // The entry for 56 must survive it.
    UIManager::Instance().Show(4);
    Shown();
    Close(4);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(queue->UiQueue(), std::deque<int>{kRankPreview});
}

TEST_F(PopManagerTest, AClosingOutsideTheLobbyKeepsThePanelQueued)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, true);
    Shown();
    // The state changes before the close, so the close event arrives outside the lobby and removes
    // nothing.
    shell->ChangeGameStatus(EGameState::EnterBattle);
    Close(kRankPreview);
    EXPECT_EQ(queue->UiQueue(), std::deque<int>{kRankPreview});
}

TEST_F(PopManagerTest, DisposeEmptiesTheQueueAndStopsListening)
{
    LobbyAfterLogin();
    queue->AddUI(kRankPreview, false);
    // A second Init empties the queue and leaves one handler; two would handle each close twice.
    queue->Init();
    EXPECT_EQ(EventMgr::Instance().HandlerCount(EventEnum::OnCloseUI), 1);
    EXPECT_TRUE(queue->UiQueue().empty());
    queue->Dispose();
    EXPECT_EQ(EventMgr::Instance().HandlerCount(EventEnum::OnCloseUI), 0);
}

}  // namespace
