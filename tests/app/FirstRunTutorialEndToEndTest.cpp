#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FightByPresses.h"
#include "LocalGameServer.h"
#include "OverlayContentBackend.h"
#include "ServerEndToEndFixture.h"
#include "app/AppShell.h"
#include "app/GameManager.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "engine/content/ContentCatalog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "screens/run/guide/GuideManager.h"
#include "screens/run/guide/GuideStepLayout.h"
#include "screens/run/guide/UIGuidePanel.h"
#include "support/TestSettings.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Lobby = "Canvas/0/UIMainPanel(Clone)";
using FightByPresses::Buttons;
using FightByPresses::Hand;
using FightByPresses::Panel;
using FightByPresses::Plane;
const std::string Entries = Panel + "/LevelSelectPlane/Scroll/Viewport/LevelInfos";
const std::string Shop = Panel + "/ShopPlane/Content";
const std::string Overlay = "Canvas/5/UIGuidePanel(Clone)";
const std::string Banter = "Canvas/5/UIDiaglogPanel(Clone)";
const std::string RoundWon = "Canvas/3/UISmallLevelWin(Clone)/LevelBg/ConfirmBtn";
const std::string Banner = "Canvas/3/UIBossEnterPanel(Clone)/BgBtn";
const std::string BuyHero = "Canvas/3/UIConfirmBuyHeroPanel(Clone)/Window";
const std::string BuyItem = "Canvas/3/UIConfirmBuyItemPanel(Clone)/Window";
const std::string RunInfo = "Canvas/3/BattleInfo(Clone)/Window/CloseBtn";
const std::string DeckViewer = "Canvas/3/CardPileInfo(Clone)/Window/CloseBtn";

// A new player's first run from a fresh data folder, as the player plays it: every tutorial step the
// overlay shows is read from the overlay and answered as it asks (its continue button, or its target
// pressed through the hole); between the steps the player does what the tutorial has just taught
// (selects a card, plays, closes a popup, buys, fights the boss). The run goes from the lobby through
// level 1 into the first fight of level 2, where the last step ends the tutorial.
class FirstRunTutorialEndToEndTest : public ServerEndToEndFixture {
protected:
    FirstRunTutorialEndToEndTest() : ServerEndToEndFixture({}, false) {}
    void SetUp() override
    {
        ServerEndToEndFixture::SetUp();
        if (HasFatalFailure()) return;
        // A seed whose first fights the recommended plays take.
        ASSERT_NE(server.Control("/test/seed", R"({"seed":1})").find("ok"), std::string::npos);
    }
    // The shipped guide table with one step's target moved to a path that names nothing.
    void MoveTarget(int step)
    {
        std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/Table/tbguide.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string table = text.str();
        const std::string row = "{\"id\": " + std::to_string(step) + ",";
        const auto at = table.find(row);
        ASSERT_NE(at, std::string::npos);
        const std::string key = "\"path\": \"";
        const auto path = table.find(key, at) + key.size();
        table.insert(path, "Moved/");
        auto content = std::make_unique<OverlayContentBackend>();
        content->AddFile("Table/tbguide.json", table);
        engine::ContentCatalog::SetMain(std::move(content));
    }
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
    // Frames of game time only: the tutorial's waits run on the game's timers.
    bool FramesUntil(const std::function<bool()>& done, double seconds)
    {
        for (int frame = 0; !done() && frame < static_cast<int>(seconds * 60); ++frame) driver.Frames(1);
        return done();
    }
    // Whether a press at the object's centre reaches it (or a child of it).
    bool Reachable(const std::string& path) const
    {
        const engine::SceneObject* aim = driver.Find(path);
        if (!aim) return false;
        for (const engine::SceneObject* hit = engine::UiSystem::Raycast(driver.ScreenPositionOf(path)); hit;
             hit = hit->Parent())
            if (hit == aim) return true;
        return false;
    }
    static bool Opening(int id) { return UIManager::Instance().IsOpening(id); }
    static bool MaskDown()
    {
        const engine::SceneObject* mask = UIManager::Instance().GetGlobalMask();
        return !mask || !mask->ActiveInHierarchy();
    }
    // The step the overlay shows once it takes touches, else 0.
    int ShownStep() const
    {
        if (!Opening(UIID::UIGuidePanel) || !driver.IsActive(Overlay) || !MaskDown()) return 0;
        const auto* panel = UIManager::Instance().GetPanel(UIID::UIGuidePanel);
        const auto* overlay = dynamic_cast<const UIGuidePanel*>(panel);
        return overlay ? overlay->guideId : 0;
    }
    bool FightReady() const
    {
        const GameControl* fight = GameControl::Current();
        return driver.IsActive(Plane) && !driver.IsActive(Panel + "/BattleMask") && MaskDown() && fight &&
               !fight->playerCardList.empty() &&
               static_cast<int>(fight->playerCardList.size()) == BattleManager::Instance().PlayerCardNumber();
    }
    // What the player does while no tutorial step shows; false when nothing on screen asks for anything.
    bool PlayerMove()
    {
        BattleManager& run = BattleManager::Instance();
        const GuideManager& guide = GuideManager::Instance();
        if (Opening(UIID::UIDiaglogPanel)) return Did("banter", driver.Press(Banter + "/NextBtn"));
        if (Opening(UIID::UIBossEnterPanel)) return Did("banner", driver.Press(Banner));
        if (Opening(UIID::BattleInfo)) return Did("close run info", driver.Press(RunInfo));
        if (Opening(UIID::CardPileInfo)) return Did("close deck viewer", driver.Press(DeckViewer));
        if (Opening(UIID::UIConfirmBuyHeroPanel))
            return Did("buy hero", driver.Press(BuyHero + "/Buttons/PriceBuyBtn"));
        if (Opening(UIID::UIConfirmBuyItemPanel)) {
            if (driver.IsActive(BuyItem + "/Buttons/BuyAndUseBtn"))
                return Did("buy and use", driver.Press(BuyItem + "/Buttons/BuyAndUseBtn"));
            return Did("close item", driver.Press(BuyItem + "/CloseBtn"));
        }
        if (Opening(UIID::UISmallLevelWin))
            return Did("round won", driver.IsActive(RoundWon) && driver.Press(RoundWon));
        if (FightReady()) {
            if (guide.BStartGuide() && guide.CurGuideID == 8)
                return Did("select a card", driver.Press(Hand + "/Card0"));
            return Did("play", FightByPresses::PlayRecommended(driver));
        }
        if (driver.IsActive(Shop + "/Next") && MaskDown()) return Did("shop next", driver.Press(Shop + "/Next"));
        if (driver.IsActive(Panel + "/LevelSelectPlane") && MaskDown()) {
            const std::string entry = Entries + "/Level" + std::to_string(run.Round);
            return Did("battle", driver.Press(entry + (run.Round == 3 ? "/BtnBg2/Battle" : "/BtnBg1/Battle")));
        }
        return false;
    }
    bool Did(const std::string& what, bool ok)
    {
        moves.push_back(what + (ok ? "" : " (failed)"));
        return ok;
    }
    // Plays from the lobby until the tutorial closes (or the step `until` has been answered); every step
    // shown is answered once.
    void PlayTheTutorial(int until = 0)
    {
        GameManager* root = AppShell::BuildRootScene();
        ASSERT_TRUE(GuestLoginByClicks([&](const std::function<bool()>& c) { return Until(c, 30); }));
        ASSERT_TRUE(Until([&] { return ShownStep() == 1; }, 30))
            << "the first step over the lobby: " << static_cast<int>(root->CurGameState()) << " "
            << ::testing::PrintToString(errors);
        GuideManager& guide = GuideManager::Instance();
        int idle = 0;
        int movesSinceStep = 0;
        while (guide.BStartGuide() && moves.size() < 200) {
            if (const int step = ShownStep()) {
                idle = 0;
                const Table::GuideCfg* row = Table::Find<Table::TbGuide>(step);
                ASSERT_NE(row, nullptr);
                ASSERT_TRUE(shown.empty() || step > shown.back()) << "step " << step << " after " << shown.back();
                shown.push_back(step);
                movesSinceStep = 0;
                Shots(*row);
                const std::optional<GuideStepLayout> layout = LayoutOfGuideType(row->Type);
                ASSERT_TRUE(layout);
                // A target may still lie under an animation that ends by itself (a formation's level-up).
                const std::string press = layout->continueButton ? Overlay + "/NormalBtn" : row->Path;
                FramesUntil([&] { return Reachable(press) || ShownStep() != step; }, 3);
                if (ShownStep() != step) {
                    moves.push_back("step " + std::to_string(step) + " gone by itself");
                    continue;
                }
                const bool pressed = driver.Press(press);
                ASSERT_TRUE(pressed) << "step " << step << " at " << row->Path << " "
                                     << ::testing::PrintToString(moves);
                moves.push_back("step " + std::to_string(step));
                driver.Frames(2);
                if (step == until) return;
                continue;
            }
            if (FramesUntil([&] { return ShownStep() != 0 || !guide.BStartGuide(); }, 0.9)) continue;
            if (Opening(UIID::UIDiaglogPanel) && !banterShot) {
                EXPECT_TRUE(driver.Screenshot(Shot("guide_banter.png")));
                banterShot = true;
            }
            ASSERT_FALSE(Opening(UIID::UIGameDefeatedUI)) << ::testing::PrintToString(moves);
            if (!PlayerMove()) ++idle;
            ASSERT_LT(idle, 20) << "nothing to do at " << guide.CurGuideID << ": " << ::testing::PrintToString(moves)
                                << ::testing::PrintToString(errors);
            // A whole fight takes fewer moves than this; more without a step means the tutorial waits.
            ASSERT_LT(++movesSinceStep, 60) << "no step after step " << guide.CurGuideID << ": "
                                            << ::testing::PrintToString(moves) << ::testing::PrintToString(errors);
            driver.Frames(2);
        }
    }
    void Shots(const Table::GuideCfg& row)
    {
        if (row.Type == 1 && !textShot) {
            EXPECT_TRUE(driver.Screenshot(Shot("guide_text_step.png")));
            textShot = true;
        }
        if (row.Type == 3 && !handTextShot) {
            EXPECT_TRUE(driver.Screenshot(Shot("guide_hand_text_step.png")));
            handTextShot = true;
        }
        if (row.Type == 4 && !arrowShot) {
            EXPECT_TRUE(driver.Screenshot(Shot("guide_arrow_step.png")));
            arrowShot = true;
        }
        if (row.Type == 2 && !handShot) {
            EXPECT_TRUE(driver.Screenshot(Shot("guide_hand_step.png")));
            handShot = true;
        }
    }
    // The error lines of the run but the tavern draw's shortfall at a scripted shop, which is the shop's.
    std::vector<std::string> Unexpected() const
    {
        std::vector<std::string> left;
        for (const std::string& e : errors)
            if (e.find("获取英雄数量异常") == std::string::npos) left.push_back(e);
        return left;
    }
    std::set<int> Groups() const
    {
        std::set<int> groups;
        for (int step : shown) groups.insert(Table::Find<Table::TbGuide>(step)->Group);
        return groups;
    }
    void ExpectTheTutorialEnded()
    {
        const GuideManager& guide = GuideManager::Instance();
        EXPECT_FALSE(guide.BStartGuide());
        EXPECT_EQ(engine::Preferences::GetInt(GuideManager::GuideKey, 0), 1);
        EXPECT_EQ(BattleManager::Instance().Level, 2) << "the last step is the first fight of level 2";
        driver.Frames(2);
        EXPECT_TRUE(driver.IsActive(Panel + "/Top/Options")) << "the options button is back";
        EXPECT_TRUE(driver.IsActive(Panel + "/Top/Recommend")) << "the recommend button is back";
        EXPECT_FALSE(Opening(UIID::UIGuidePanel));
    }

    std::vector<int> shown;
    std::vector<std::string> moves;
    bool textShot = false, handTextShot = false, arrowShot = false, handShot = false, banterShot = false;
};

TEST_F(FirstRunTutorialEndToEndTest, ANewPlayersFirstRunIsGuidedThroughEveryGroupToTheEnd)
{
    PlayTheTutorial();
    if (HasFatalFailure()) return;
    const auto& rows = Table::Rows<Table::TbGuide>();
    std::set<int> all;
    for (const Table::GuideCfg& row : rows) all.insert(row.Group);
    EXPECT_EQ(Groups(), all) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown.size(), rows.size()) << "every step once: " << ::testing::PrintToString(shown);
    ExpectTheTutorialEnded();
    EXPECT_TRUE(textShot && handShot && banterShot);
    EXPECT_EQ(Unexpected(), std::vector<std::string>{});
}

// The shop's next button moved by a content update: its hand step is given up with its group, the
// player goes on by himself, and the tutorial picks up at the level select with the next group.
TEST_F(FirstRunTutorialEndToEndTest, AStepWhoseTargetMovedIsSkippedWithItsGroupAndTheRestFollows)
{
    constexpr int Moved = 24;
    constexpr int NextGroupsFirst = 25;
    MoveTarget(Moved);
    PlayTheTutorial(NextGroupsFirst);
    if (HasFatalFailure()) return;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), Moved), 1) << "shown, then given up";
    EXPECT_TRUE(std::find(moves.begin(), moves.end(), "step 24 gone by itself") != moves.end())
        << ::testing::PrintToString(moves);
    const std::string error = "引导 Id = 24: 还是没找到 path = Moved/";
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        return e.find(error) != std::string::npos;
    })) << ::testing::PrintToString(errors);
    const auto shop = std::find(moves.begin(), moves.end(), "shop next");
    EXPECT_TRUE(shop != moves.end() && std::find(shop, moves.end(), "step 25") != moves.end())
        << "the player left the shop himself, then group 12 came: " << ::testing::PrintToString(moves);
    EXPECT_TRUE(GuideManager::Instance().BStartGuide());
}

}  // namespace
