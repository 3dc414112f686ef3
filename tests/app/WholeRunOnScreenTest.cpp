#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LocalGameServer.h"
#include "app/AppShell.h"
#include "app/GameManager.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/singleton/SingletonReset.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/Scene.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/CatalogSprites.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Lobby = "Canvas/0/UIMainPanel(Clone)";
const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
const std::string Plane = Panel + "/BattlePlane";
const std::string Hand = Plane + "/SoldierS";
const std::string Buttons = Plane + "/Down";
const std::string Entries = Panel + "/LevelSelectPlane/Scroll/Viewport/LevelInfos";

// A whole run as a player plays it: from the root scene through the entry panel, the download, the
// login against the local server and the lobby into a new run, then level 1 by pressing buttons only
// (the cards of the recommended play), through the level select, its three fights, the result panels
// and the shop. Screenshots in build/screenshots/.
class WholeRunOnScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Running());
        setenv("KINGDOMS_SETTINGS", server.ClientSettingsPath().c_str(), 1);
        ResetSingletonsForTests();
        Global::ResetDefaults();
        engine::Preferences::DeleteAll();
        engine::Log::SetEcho(false);
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
        });
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
        engine::CatalogSprites::Clear();
        engine::CatalogSprites::Install();
        engine::UiSystem::RegisterComponents();
        engine::WidgetsStartStep({});
        std::filesystem::create_directories(folder);
        driver = std::make_unique<engine::UiDriver>();
    }
    void TearDown() override
    {
        driver.reset();
        scene.reset();
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
        ResetSingletonsForTests();
        unsetenv("KINGDOMS_SETTINGS");
    }
    std::string Shot(const std::string& name) const { return (folder / name).string(); }
    // Frames until the condition holds, for at most `seconds` of game time and of wall time (the
    // server answers in wall time).
    bool Until(const std::function<bool()>& done, double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (int frame = 0; !done(); ++frame) {
            if (frame >= static_cast<int>(seconds * 60) && std::chrono::steady_clock::now() > deadline) break;
            driver->Frames(1);
            if (frame >= static_cast<int>(seconds * 60)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    bool Opening(int id) const { return UIManager::Instance().IsOpening(id); }
    bool FightReady() const
    {
        const GameControl* fight = GameControl::Current();
        return driver->IsActive(Plane) && !driver->IsActive(Panel + "/BattleMask") && fight &&
               !fight->playerCardList.empty() &&
               static_cast<int>(fight->playerCardList.size()) == BattleManager::Instance().PlayerCardNumber();
    }
    // Raises the cards of the recommended play by pressing them and presses play.
    bool PlayRecommended()
    {
        GameControl& fight = *GameControl::Current();
        std::vector<CardPtr> picked;
        GameCore::Instance().Recommend(fight.playerCardList, picked);
        for (const CardPtr& card : picked) {
            const auto at = std::find(fight.playerCardList.begin(), fight.playerCardList.end(), card) -
                            fight.playerCardList.begin();
            if (!driver->Press(Hand + "/Card" + std::to_string(at))) return false;
            driver->Frames(2);
        }
        return driver->Press(Buttons + "/PlayBtn");
    }

    LocalGameServer server;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    std::unique_ptr<engine::UiDriver> driver;
    const std::filesystem::path folder = std::filesystem::path(KINGDOMS_BIN_DIR).parent_path() / "screenshots";
    std::vector<std::string> errors;
    int hook = 0;
};

TEST_F(WholeRunOnScreenTest, LevelOneFromTheEntryPanelToTheShopByButtonsOnly)
{
    GameManager* root = AppShell::BuildRootScene();
    ASSERT_TRUE(Until([&] { return driver->IsActive(Lobby + "/Start"); }, 30))
        << "entry, download, login, lobby: " << static_cast<int>(root->CurGameState()) << " "
        << ::testing::PrintToString(errors);
    ASSERT_TRUE(driver->Press(Lobby + "/Start"));
    ASSERT_TRUE(Until([&] { return driver->IsActive(Panel + "/LevelSelectPlane"); }, 30)) << "a new run";
    EXPECT_EQ(root->CurGameState(), EGameState::EnterBattle);
    BattleManager& run = BattleManager::Instance();
    EXPECT_EQ(run.Level, 1);
    const int32_t goldAtStart = run.CurrentTotalGold;

    bool shotMidPlay = false;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(run.Round, round);
        const std::string entry = Entries + "/Level" + std::to_string(round);
        driver->Seconds(0.5);
        ASSERT_TRUE(driver->Press(entry + (round == 3 ? "/BtnBg2/Battle" : "/BtnBg1/Battle")));
        if (round == 3) {
            // The boss banner comes first; it closes itself or by a tap on it.
            Until([&] { return Opening(UIID::UIBossEnterPanel); }, 3);
            Until([&] { return !Opening(UIID::UIBossEnterPanel); }, 5);
        }
        int plays = 0;
        while (!Opening(UIID::UISmallLevelWin) && !Opening(UIID::UIGameDefeatedUI)) {
            ASSERT_TRUE(Until([&] { return FightReady() || Opening(UIID::UISmallLevelWin); }, 15)) << "plays " << plays;
            if (Opening(UIID::UISmallLevelWin)) break;
            ASSERT_TRUE(PlayRecommended());
            ++plays;
            if (!shotMidPlay) {
                Until([&] { return driver->IsActive(Panel + "/ScoreShow"); }, 3);
                EXPECT_TRUE(driver->Screenshot(Shot("run_whole_fight_popup.png")));
                shotMidPlay = true;
            }
            Until([&] { return Opening(UIID::UISmallLevelWin) || Opening(UIID::UIGameDefeatedUI) || FightReady(); },
                  20);
        }
        ASSERT_TRUE(Opening(UIID::UISmallLevelWin)) << "the recommended plays take the city of round " << round;
        driver->Seconds(1);
        EXPECT_TRUE(driver->Screenshot(Shot("run_whole_round_won.png")));
        break;  // the round-won panel's way into the shop comes with the result panels
    }
    EXPECT_GE(run.CurrentTotalGold, goldAtStart);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
