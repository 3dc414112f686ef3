/*
 * Plays one continuous session by clicks, so each stage starts from the state the stage before it
 * left. A press is followed by FramesUntil, which runs frames until the screen or the game state
 * shows the result, because loads and server answers take a varying number of frames. The seed is
 * set on the server before the click that makes a run ask for one. Checks read both the singletons
 * and the scene nodes, so a run reset in only one of them fails.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "LocalGameServer.h"
#include "ServerEndToEndFixture.h"
#include "app/AppShell.h"
#include "app/GameManager.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "support/TestSettings.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Lobby = "Canvas/0/UIMainPanel(Clone)";
const std::string Battle = "Canvas/1/UIBattlePanel(Clone)";
const std::string Rounds = Battle + "/LevelSelectPlane/Scroll/Viewport/LevelInfos";
const std::string Options = "Canvas/3/UIOptions(Clone)";
const std::string Buttons = Options + "/Window/Buttons";

// The run options through the real app against the local game server: a new run from the options
// takes a new seed from the server and begins at round 1; the lobby button ends the run's state and
// shows the lobby again.
class RunOptionsEndToEndTest : public ServerEndToEndFixture {
protected:
    // Needs the battle panel on screen, since the button sits in its top bar. False means that the
    // press failed or the panel did not become active in time.
    bool OpenOptions()
    {
        return driver.Press(Battle + "/Top/Options") && FramesUntil([&] { return driver.IsActive(Options); });
    }
};

TEST_F(RunOptionsEndToEndTest, ANewRunFromTheOptionsTakesANewSeedAndTheLobbyButtonLeavesTheRun)
{
    GameManager* root = AppShell::BuildRootScene();
    ASSERT_TRUE(GuestLoginByClicks([&](const std::function<bool()>& c) { return FramesUntil(c); }));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Lobby + "/Views/PveView/DragView/1"); }));
    ASSERT_TRUE(CloseTheWeeklyTeaser());
    ASSERT_NE(server.Control("/test/seed", R"({"seed":12})").find("ok"), std::string::npos);
    ASSERT_TRUE(StartNewRunFromLobby([&](const std::function<bool()>& done) { return FramesUntil(done); }));
    driver.Seconds(0.5);
    ASSERT_EQ(SeedCollect::Instance().Seed(), 12);
    // Skipping moves the run to round 2, so finding round 1 later proves a reset and not an
    // untouched run.
    ASSERT_TRUE(driver.Press(Rounds + "/Level1/BtnBg1/Jump"));
    ASSERT_TRUE(FramesUntil([] { return BattleManager::Instance().Round == 2; }));

    // Differs from the first seed, 12, so the wait for 31 below cannot pass on the old run's
    // value.
    ASSERT_NE(server.Control("/test/seed", R"({"seed":31})").find("ok"), std::string::npos);
    ASSERT_TRUE(OpenOptions());
    ASSERT_TRUE(driver.IsActive(Buttons + "/BtnNewGame")) << "a normal run offers a new one";
    ASSERT_TRUE(driver.Press(Buttons + "/BtnNewGame"));
    ASSERT_TRUE(FramesUntil([] { return SeedCollect::Instance().Seed() == 31; })) << "the server's new seed";
    // A first run of the lowest difficulty offers its starting sets again.
    const std::string set = "Canvas/3/UINewbiePanel(Clone)/Sets/Set0/SelectBtn";
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(set); }));
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.Press(set));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Rounds + "/Level1") && !driver.Exists(set); }));
    driver.Seconds(0.5);
    EXPECT_EQ(root->CurGameState(), EGameState::EnterBattle);
    EXPECT_EQ(BattleManager::Instance().Level, 1);
    EXPECT_EQ(BattleManager::Instance().Round, 1) << "the new run begins at round 1";
    // The skip in the first run turned this mark on; it must not carry over.
    EXPECT_FALSE(driver.IsActive(Rounds + "/Level1/JumpShow"));
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIOptions));

    ASSERT_TRUE(OpenOptions());
    ASSERT_TRUE(driver.Press(Buttons + "/BtnMenu"));
    ASSERT_TRUE(FramesUntil([&] { return root->CurGameState() == EGameState::EnterGame; }));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Lobby); })) << "the lobby shows again";
    EXPECT_FALSE(driver.IsActive(Battle));
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIOptions));
    // Reached only when no ASSERT above has failed, as those return from the test early.
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
