#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "FightByPresses.h"
#include "LocalGameServer.h"
#include "ServerEndToEndFixture.h"
#include "app/AppShell.h"
#include "app/GameManager.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "support/TestSettings.h"
#include "support/TextBoxes.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Lobby = "Canvas/0/UIMainPanel(Clone)";
using FightByPresses::Buttons;
using FightByPresses::Hand;
using FightByPresses::Panel;
using FightByPresses::Plane;
const std::string Entries = Panel + "/LevelSelectPlane/Scroll/Viewport/LevelInfos";
const std::string RoundWon = "Canvas/3/UISmallLevelWin(Clone)";
const std::string Defeat = "Canvas/3/UIGameDefeatedUI(Clone)";
const std::string Banner = "Canvas/3/UIBossEnterPanel(Clone)";

// A whole run as a player plays it: from the root scene through the entry panel, the download, the
// login against the local server and the lobby (stages tab, camp choice, starting heroes) into a new
// run, then level 1 by pressing buttons only (the cards of the recommended play), through the level
// select, its three fights, the result panels and the shop, then a fight of level 2 lost on purpose, and
// back to the lobby. Screenshots in build/screenshots/; at each, every text shown is readable and uncut.
class WholeRunOnScreenTest : public ServerEndToEndFixture {
protected:
    // Frames until the condition holds, for at most `seconds` of game time and of wall time (the
    // server answers in wall time).
    bool Until(const std::function<bool()>& done, double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (int frame = 0; !done(); ++frame) {
            if (frame >= static_cast<int>(seconds * 60) && std::chrono::steady_clock::now() > deadline) break;
            driver.Frames(1);
            if (frame >= static_cast<int>(seconds * 60)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    bool Opening(int id) const { return UIManager::Instance().IsOpening(id); }
    bool FightReady() const
    {
        const GameControl* fight = GameControl::Current();
        return driver.IsActive(Plane) && !driver.IsActive(Panel + "/BattleMask") && fight &&
               !fight->playerCardList.empty() &&
               static_cast<int>(fight->playerCardList.size()) == BattleManager::Instance().PlayerCardNumber();
    }
    // Every text on the screen as the player sees it at this moment: readable (20 canvas units or
    // more; a text squashed flat is popping in), and not cut by the screen's edge (wholly off it is
    // not shown).
    void ExpectReadableTexts(const std::string& moment)
    {
        SCOPED_TRACE(moment);
        engine::SceneObject* canvas = engine::FindObject("Canvas");
        ASSERT_NE(canvas, nullptr);
        const engine::Rect screen = engine::ScreenBounds(*canvas);
        for (const engine::Text* text : canvas->GetComponentsInChildren<engine::Text>()) {
            if (text->ShownText().empty()) continue;
            const float size = TextBoxes::SizeOnCanvas(*text);
            if (size < 0.05f * text->FontSize()) continue;
            const engine::Rect lines = TextBoxes::LinesOnScreen(*text);
            EXPECT_GE(size, 20.f) << text->Object().Path() << " \"" << text->ShownText() << "\"";
            EXPECT_TRUE(!TextBoxes::Overlap(lines, screen) || TextBoxes::Inside(lines, screen))
                << text->Object().Path() << " \"" << text->ShownText() << "\" is cut by the screen's edge";
        }
    }
    bool Shoot(const std::string& name)
    {
        ExpectReadableTexts(name);
        return driver.Screenshot(Shot(name));
    }
};

TEST_F(WholeRunOnScreenTest, LevelOneFromTheEntryPanelThroughItsFightsAndShopsThenADefeat)
{
    // A seed whose level 1 the recommended play takes without buying anything; the normal run's seed is
    // the server's to give.
    ASSERT_NE(server.Control("/test/seed", R"({"seed":12})").find("ok"), std::string::npos);
    GameManager* root = AppShell::BuildRootScene();
    ASSERT_TRUE(GuestLoginByClicks([&](const std::function<bool()>& c) { return Until(c, 30); }));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Lobby + "/Views/PveView/DragView/1"); }, 30))
        << "entry, download, login, lobby: " << static_cast<int>(root->CurGameState()) << " "
        << ::testing::PrintToString(errors);
    ASSERT_TRUE(CloseTheWeeklyTeaser());
    // The starting set of economy heroes, which leaves level 2 losable with single cards.
    ASSERT_TRUE(StartNewRunFromLobby([&](const std::function<bool()>& done) { return Until(done, 30); }, 2))
        << "the stages tab, the camp choice and the starting heroes";
    EXPECT_EQ(root->CurGameState(), EGameState::EnterBattle);
    BattleManager& run = BattleManager::Instance();
    EXPECT_EQ(run.Level, 1);
    const int64_t player = PlayerDataManager::Instance().PlayerId();
    int32_t gold = run.CurrentTotalGold;

    bool shotMidPlay = false;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(run.Round, round);
        ASSERT_TRUE(Until([&] { return driver.IsActive(Panel + "/LevelSelectPlane"); }, 5));
        driver.Seconds(0.5);
        const std::string entry = Entries + "/Level" + std::to_string(round);
        ASSERT_TRUE(driver.Press(entry + (round == 3 ? "/BtnBg2/Battle" : "/BtnBg1/Battle")));
        if (round == 3) {
            ASSERT_TRUE(Until([&] { return Opening(UIID::UIBossEnterPanel); }, 5)) << "the boss banner";
            driver.Seconds(1);
            EXPECT_TRUE(Shoot("run_whole_boss_banner.png"));
            if (Opening(UIID::UIBossEnterPanel)) {
                EXPECT_TRUE(driver.Press(Banner + "/BgBtn"));
            }
            ASSERT_TRUE(Until([&] { return !Opening(UIID::UIBossEnterPanel); }, 5));
        }
        int plays = 0;
        while (!Opening(UIID::UISmallLevelWin)) {
            ASSERT_FALSE(Opening(UIID::UIGameDefeatedUI)) << "the recommended plays take the city of round " << round;
            ASSERT_TRUE(Until([&] { return FightReady() || Opening(UIID::UISmallLevelWin); }, 15)) << "plays " << plays;
            if (Opening(UIID::UISmallLevelWin)) break;
            if (plays == 1 && round == 1) {
                EXPECT_TRUE(Shoot("run_whole_fight.png"));
            }
            ASSERT_TRUE(FightByPresses::PlayRecommended(driver));
            ++plays;
            if (!shotMidPlay) {
                Until([&] { return driver.IsActive(Panel + "/ScoreShow"); }, 3);
                EXPECT_TRUE(Shoot("run_whole_fight_popup.png"));
                shotMidPlay = true;
            }
            Until([&] { return Opening(UIID::UISmallLevelWin) || Opening(UIID::UIGameDefeatedUI) || FightReady(); },
                  20);
        }
        ASSERT_TRUE(Until([&] { return driver.IsActive(RoundWon + "/LevelBg/ConfirmBtn"); }, 5));
        driver.Seconds(1);
        if (round == 1) {
            EXPECT_TRUE(Shoot("run_whole_round_won.png"));
        }
        const int32_t reward = GameControl::Current()->WinRuondAllCoin();
        EXPECT_GT(reward, 0);
        ASSERT_TRUE(driver.Press(RoundWon + "/LevelBg/ConfirmBtn"));
        ASSERT_TRUE(Until([&] { return driver.IsActive(Panel + "/ShopPlane"); }, 10)) << "into the shop";
        ASSERT_TRUE(Until([&] { return driver.IsActive(Panel + "/ShopPlane/Content/Next"); }, 10)) << "the shop";
        driver.Seconds(1.5);  // the coin flight
        EXPECT_EQ(run.CurrentTotalGold, gold + reward) << "the round's reward is in the purse";
        gold = run.CurrentTotalGold;
        if (round == 1) {
            EXPECT_TRUE(Shoot("run_whole_shop.png"));
        }
        ASSERT_TRUE(driver.Press(Panel + "/ShopPlane/Content/Next"));
    }
    ASSERT_TRUE(Until([&] { return driver.IsActive(Panel + "/LevelSelectPlane"); }, 5));
    EXPECT_EQ(run.Level, 2) << "level 1 taken";
    EXPECT_EQ(run.Round, 1);

    // Level 2 played badly: the lowest card alone, play after play, until the plays run out; not a
    // sword ("s"), which the starting heroes strengthen.
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.Press(Entries + "/Level1/BtnBg1/Battle"));
    while (!Opening(UIID::UIGameDefeatedUI)) {
        ASSERT_FALSE(Opening(UIID::UISmallLevelWin)) << "single cards do not take the city";
        ASSERT_TRUE(Until([&] { return FightReady() || Opening(UIID::UIGameDefeatedUI); }, 15));
        if (Opening(UIID::UIGameDefeatedUI)) break;
        const std::vector<CardPtr>& hand = GameControl::Current()->playerCardList;
        const auto weak = [](const CardPtr& c) { return (c->CardColor == "s" ? 100 : 0) + c->CardNum; };
        const auto lowest = std::min_element(hand.begin(), hand.end(),
                                             [&](const CardPtr& a, const CardPtr& b) { return weak(a) < weak(b); });
        ASSERT_TRUE(FightByPresses::PressCards(driver, {*lowest}));
        ASSERT_TRUE(driver.Press(Buttons + "/PlayBtn"));
        Until([&] { return Opening(UIID::UIGameDefeatedUI) || FightReady(); }, 20);
    }
    ASSERT_TRUE(Until([&] { return driver.IsActive(Defeat + "/Buttons/MainUIBtn"); }, 5));
    driver.Seconds(1);
    EXPECT_TRUE(Shoot("run_whole_defeat.png"));

    // Back in the lobby, whose statistics count the lost run.
    ASSERT_TRUE(driver.Press(Defeat + "/Buttons/MainUIBtn"));
    ASSERT_TRUE(Until([&] { return driver.IsActive(Lobby + "/Views/PveView/DragView/1"); }, 30)) << "the lobby";
    ASSERT_TRUE(Until([&] { return driver.TextOf(Lobby + "/Views/PveView/PassObj/NoPass") == "失败次数:1"; }, 5))
        << driver.TextOf(Lobby + "/Views/PveView/PassObj/NoPass");
    EXPECT_EQ(root->CurGameState(), EGameState::EnterGame);
    driver.Seconds(1);
    EXPECT_TRUE(Shoot("run_whole_back_in_lobby.png"));

    // The wallet the client holds is the server's, and the server has the run and its four round reports.
    ASSERT_TRUE(Until([&] { return server.State(player).find("\"reports\":4") != std::string::npos; }, 10))
        << server.State(player);
    const std::string state = server.State(player);
    EXPECT_NE(state.find("\"runs\":1"), std::string::npos) << state;
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    ASSERT_NE(wallet, nullptr);
    EXPECT_NE(state.find("\"ingot\":" + std::to_string(wallet->CoinBar)), std::string::npos) << state;
    EXPECT_NE(state.find("\"diamond\":" + std::to_string(wallet->Diamond)), std::string::npos) << state;
    EXPECT_FALSE(PlayerDataManager::Instance().HasRecord(PlayerDataConst::GameSaveData)) << "a lost run is deleted";
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
