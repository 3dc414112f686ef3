#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "LocalGameServer.h"
#include "ServerEndToEndFixture.h"
#include "app/AppShell.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/bosses/BossCollect.h"
#include "core/save/PlayerDataManager.h"
#include "support/TestSettings.h"

namespace {

const std::string Entry = "Canvas/0/UIEnterGamePanel(Clone)";
const std::string Lobby = "Canvas/0/UIMainPanel(Clone)";
const std::string Battle = "Canvas/1/UIBattlePanel(Clone)";
const std::string Top = Battle + "/Top";
const std::string Rounds = Battle + "/LevelSelectPlane/Scroll/Viewport/LevelInfos";

// A first start of the app on its own content against the local game server, played by clicks only:
// the entry panel's download, the tables, the device login (a new guest), the lobby's stages tab, the
// camp choice and the starting heroes, up to the level select of the new run.
class NewRunEndToEndTest : public ServerEndToEndFixture {
protected:
    explicit NewRunEndToEndTest(LocalGameServer::Options options = {}) : ServerEndToEndFixture(options) {}
};

TEST_F(NewRunEndToEndTest, AFirstStartReachesTheLevelSelectOfANewRunByClicks)
{
    GameManager* root = AppShell::BuildRootScene();
    driver.Frames(1);
    ASSERT_TRUE(driver.IsActive(Entry));
    ASSERT_TRUE(GuestLoginByClicks([&](const std::function<bool()>& c) { return FramesUntil(c); }));
    ASSERT_TRUE(FramesUntil([&] { return root->CurGameState() == EGameState::EnterGame; }))
        << "the download, the tables and the device login";
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Lobby + "/Views/PveView/DragView/1"); })) << "the lobby opens";
    ASSERT_TRUE(CloseTheWeeklyTeaser());
    driver.Frames(3);
    EXPECT_FALSE(driver.Exists(Entry));
    EXPECT_EQ(driver.TextOf(Lobby + "/Views/PveView/BtnStart/Text"), "开始征战");
    EXPECT_FALSE(driver.IsActive(Battle));

    // The run's seed is fixed: a seed whose round-1 tribute opens a pack would cover the level select
    // with the pack plane when round 1 is skipped below.
    ASSERT_NE(server.Control("/test/seed", R"({"seed":12})").find("ok"), std::string::npos);
    ASSERT_TRUE(StartNewRunFromLobby([&](const std::function<bool()>& done) { return FramesUntil(done); }));
    driver.Seconds(0.5);  // the gold count and the plane's input mask run out
    EXPECT_EQ(root->CurGameState(), EGameState::EnterBattle);

    // A new run: level 1 of 25, round 1, the camp's starting gold and the first starting set's, three
    // rounds of level 1.
    const BattleManager& run = BattleManager::Instance();
    EXPECT_EQ(run.Level, 1);
    EXPECT_EQ(run.Round, 1);
    const Table::CampCfg* camp = run.CampRow();
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(driver.TextOf(Top + "/Level/LevelText"), "1/25");
    EXPECT_EQ(driver.TextOf(Top + "/Round/RoundsTxt"), "1");
    const Table::NewbieCfg* set = Table::Find<Table::TbNewbie>(1);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(driver.TextOf(Top + "/Gold/CoinNum"), std::to_string(camp->StartGold + set->JinbiNum));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string entry = Rounds + "/Level" + std::to_string(i + 1);
        const int32_t bossId = LevelConfig::BossId(1, i + 1);
        const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(bossId);
        ASSERT_NE(boss, nullptr);
        EXPECT_FALSE(boss->BossName.empty());
        EXPECT_EQ(driver.TextOf(entry + "/BossName"), boss->BossName);
        EXPECT_EQ(driver.TextOf(entry + "/HaemalNumber"),
                  BossCollect::Instance().BossAddDefense(LevelConfig::WinScore(1), bossId, 1).ToString());
        EXPECT_EQ(driver.IsActive(entry + "/Mask"), i != 0) << "only round 1 is open";
    }
    EXPECT_TRUE(driver.Screenshot(Shot("new_run_level_select.png")));

    // Nothing the new run opened over the level select takes its touches: skipping round 1 opens round 2.
    ASSERT_TRUE(driver.Press(Rounds + "/Level1/BtnBg1/Jump"));
    // The skip's refresh waits for its own loads, which a loaded machine stretches.
    EXPECT_TRUE(FramesUntil([&] { return driver.IsActive(Rounds + "/Level1/JumpShow"); }));
    EXPECT_EQ(run.Round, 2);
    EXPECT_EQ(driver.TextOf(Top + "/Round/RoundsTxt"), "2");
    EXPECT_FALSE(driver.IsActive(Rounds + "/Level2/Mask"));
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

// The same start against a server slow to answer each login, though well within the client's time-out:
// the frames run while a call waits keep the wall clock's pace, so the time-out is the one the
// settings give and the player gets in.
class SlowLoginEndToEndTest : public NewRunEndToEndTest {
protected:
    SlowLoginEndToEndTest() : NewRunEndToEndTest(LocalGameServer::Options{2, 0.1, 10}) {}
};

TEST_F(SlowLoginEndToEndTest, ALoginAnsweredLateButInTimeStillReachesTheLobby)
{
    ASSERT_NE(
        server.Control("/test/fault", R"({"path":"/api/u/login","kind":"delay","delayMs":1000,"count":8})").find("ok"),
        std::string::npos);
    GameManager* root = AppShell::BuildRootScene();
    ASSERT_TRUE(GuestLoginByClicks([&](const std::function<bool()>& c) { return FramesUntil(c); }));
    ASSERT_TRUE(FramesUntil([&] { return root->CurGameState() == EGameState::EnterGame; }))
        << "the guest's two logins, each a second late";
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Lobby + "/Views/PveView/BtnStart"); })) << "the lobby opens";
    ASSERT_TRUE(CloseTheWeeklyTeaser());
    EXPECT_GT(PlayerDataManager::Instance().PlayerId(), 0);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
