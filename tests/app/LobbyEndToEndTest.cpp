/*
 * Plays a seeded player's lobby on a local game server through button presses and a drag, then
 * compares what the scene shows with the client's managers and, where money is paid, with the
 * server. Each test starts with EnterLobby, whose JSON sets the wallet or stage progress that the
 * expected numbers are worked out from. Managers such as DifficultyManager, UIManager and
 * BattleManager are read beside the scene nodes, so a check covers the state as well as its
 * drawing. Steps that wait for an answer or a panel go through FramesUntil, which runs frames
 * until its condition holds. The closing loop over `errors` fails a test whose screen looked right
 * while an error was collected on the way, so it has to come last.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LobbyFixture.h"
#include "LocalGameServer.h"
#include "app/AppShell.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "content/heroes/HeroCollect.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/Preferences.h"
#include "engine/ui/Image.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/UIRankManager.h"
#include "screens/lobby/UIMainPanel.h"
#include "screens/lobby/seeds/UISeedBattleHint.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// The number after Canvas and the "(Clone)" suffix are part of the lookup, so a panel moved under
// another canvas child breaks the checks built on these paths.
const std::string Camp = "Canvas/1/UICampPanel(Clone)";
const std::string Newbie = "Canvas/3/UINewbiePanel(Clone)";
const std::string Battle = "Canvas/1/UIBattlePanel(Clone)";

using LobbyEndToEndTest = LobbyFixture;

TEST_F(LobbyEndToEndTest, TheLobbyOpensOnTheStagesTabWithThePlayerAndTheServersWallet)
{
    // The three amounts differ so that a number shown in the wrong slot is caught: ingot 500 must
    // appear under Gold, lxFu 2 under LanXingFu. No voucher is seeded, hence the "0" under
    // MianGuangQuan.
    ASSERT_TRUE(EnterLobby(R"({"ingot":500,"diamond":30,"lxFu":2})"));
    driver.Seconds(1);
    EXPECT_TRUE(driver.IsActive(Stages));
    EXPECT_TRUE(driver.IsActive(Lobby + "/Bottom/BtnMain/Selected"));
    EXPECT_FALSE(driver.IsActive(Lobby + "/Bottom/BtnShop/Selected"));
    // This name comes from the UserSaveData that EnterLobby stores on the client, not from the
    // seeded JSON.
    EXPECT_EQ(driver.TextOf(Lobby + "/NameBlock/Name"), "赵子龙");
    EXPECT_EQ(driver.TextOf(Top + "/Gold/Num"), "500");
    EXPECT_EQ(driver.TextOf(Top + "/Diamond/Num"), "30");
    EXPECT_EQ(driver.TextOf(Top + "/LanXingFu/Num"), "2");
    EXPECT_EQ(driver.TextOf(Top + "/MianGuangQuan/Num"), "0");
    EXPECT_FALSE(driver.IsActive(Top + "/MianGuangTimeBg")) << "no ad-free time";
    EXPECT_TRUE(driver.Screenshot(Shot("lobby_stages.png")));
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

// What each tab shows of the top area: columns, head button, name block, top bar, decoration, voucher
// block ('+' shown, '-' hidden or disabled, '=' as before). The picture-book tab opens the book panel.
TEST_F(LobbyEndToEndTest, EachTabShowsItsViewAndSetsTheTopAreaAsItsRowSays)
{
    ASSERT_TRUE(EnterLobby("{}"));
    // One press and what must follow it. In `layout`, position 0 covers both columns, and '=' is
    // understood only at positions 4 and 5; the first four are compared with '+' alone, so any
    // other character there means hidden.
    struct Case {
        int tab;
        const char* button;
        const char* view;  // none for the picture book
        const char* layout;
    };
    // The rows run in order and depend on it. The lobby opens on tab 2, so the first press has to
    // go elsewhere, since pressing the tab already shown does nothing. BtnMain comes twice, to
    // check the return from a plain view and from the book panel. No row has '+' for the
    // decoration: the first one switches it off, and the '=' of BtnPvp and BtnPet then expects it
    // to stay off.
    const std::vector<Case> cases = {
        {0, "BtnShop", "ShopView", "---+-="},      {2, "BtnMain", "PveView", "++++-="},
        {3, "BtnChallenge", "SeedView", "---+--"}, {4, "BtnPvp", "AchievementView", "-++-=="},
        {1, "BtnPet", nullptr, "-+++=="},          {2, "BtnMain", "PveView", "++++-="},
    };
    const std::array<std::string, 5> views = {"ShopView", "PetView", "PveView", "SeedView", "AchievementView"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both states are read before the press, because '=' compares the state afterwards with
        // them.
        const bool voucherBefore = driver.IsActive(Top + "/MianGuangQuan");
        const bool decoBefore = driver.Find(Lobby + "/Deco/Cloud1")->GetComponent<engine::Image>()->Enabled();
        ASSERT_TRUE(driver.Press(Lobby + "/Bottom/" + c.button));
        driver.Frames(2);
        // For the picture book `view` is null, so the comparison gives false for all five views,
        // PetView included.
        for (const std::string& view : views)
            EXPECT_EQ(driver.IsActive(Lobby + "/Views/" + view), c.view && view == c.view) << view;
        // The name is turned into a string so that the characters are compared and not two
        // pointers.
        for (const char* tab : {"BtnShop", "BtnPet", "BtnMain", "BtnChallenge", "BtnPvp"})
            EXPECT_EQ(driver.IsActive(Lobby + "/Bottom/" + tab + "/Selected"), std::string(tab) == c.button) << tab;
        const auto expect = [](char rule, bool before) { return rule == '=' ? before : rule == '+'; };
        EXPECT_EQ(driver.IsActive(Lobby + "/LeftTopRect"), c.layout[0] == '+');
        EXPECT_EQ(driver.IsActive(Lobby + "/RightTopRect"), c.layout[0] == '+');
        EXPECT_EQ(driver.IsActive(Lobby + "/BtnHead"), c.layout[1] == '+');
        EXPECT_EQ(driver.IsActive(Lobby + "/NameBlock"), c.layout[2] == '+');
        EXPECT_EQ(driver.IsActive(Top), c.layout[3] == '+');
        EXPECT_EQ(driver.Find(Lobby + "/Deco/Cloud1")->GetComponent<engine::Image>()->Enabled(),
                  expect(c.layout[4], decoBefore));
        // The seed view shows the voucher block again each time it is hidden: on every other tab.
        EXPECT_EQ(driver.Find(Top + "/MianGuangQuan")->ActiveSelf(), c.tab != 3 || expect(c.layout[5], voucherBefore));
        // The book panel must be closed again before the next row, which presses another tab and
        // expects the panel not to be open.
        EXPECT_EQ(UIManager::Instance().IsOpening(UIID::UIBookPanel), c.tab == 1);
        if (c.tab == 1) UIManager::Instance().Close(UIID::UIBookPanel);
        if (c.tab == 2) {
            // The stages view holds one card for each difficulty, no more: cards left over from an
            // earlier visit to the tab would raise this count.
            EXPECT_EQ(driver.Find(Cards)->ChildCount(), DifficultyManager::Instance().MaxDifficulty);
        }
        if (c.tab == 0) {
            EXPECT_TRUE(driver.Screenshot(Shot("lobby_shop_tab.png")));
        }
    }
    // The tab already shown: nothing happens, the cards stay as they are.
    engine::SceneObject* firstCard = driver.Find(Cards + "/1");
    ASSERT_TRUE(driver.Press(Lobby + "/Bottom/BtnMain"));
    driver.Frames(2);
    // Object addresses are compared, since a rebuilt carousel would have a card of the same name
    // at the same path.
    EXPECT_EQ(driver.Find(Cards + "/1"), firstCard);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

// The lobby finds the changes by comparing the wallet with the amounts it last showed: from 500
// and 30 the edits give 600 and 20, so one gain and one loss. Both are toasted, but coins fly for
// the gain alone.
TEST_F(LobbyEndToEndTest, AWalletChangeToastsEachChangedCurrencyAndFliesCoinsForGains)
{
    ASSERT_TRUE(EnterLobby(R"({"ingot":500,"diamond":30})"));
    GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    ASSERT_NE(wallet, nullptr);
    std::vector<int> flights;
    // Records which currency a coin flight was asked for; the currency is the event's argument at
    // index 1.
    struct Probe {
        std::vector<int>* seen;
        void On(const engine::Args& args) { seen->push_back(static_cast<int>(args.Get<MoneyEnum>(1))); }
    } probe{&flights};
    EventMgr::Instance().RegistEvent(EventEnum::CoinbarPileAni, EventBinding(&probe, &Probe::On));
    // Editing the save data announces nothing by itself; the RefreshMoneyNumber event below makes
    // the lobby look at it.
    wallet->CoinBar += 100;
    wallet->Diamond -= 10;
    EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
    // The binding refers to the local `probe`, so it has to be removed before the test returns. A
    // second binding of the same object and method names the one to take out. No frame runs
    // between the push and this line, so the flight must be announced during the push itself.
    EventMgr::Instance().RemoveEvent(EventEnum::CoinbarPileAni, EventBinding(&probe, &Probe::On));
    EXPECT_EQ(flights, (std::vector<int>{static_cast<int>(MoneyEnum::JinTiao)}));
    EXPECT_EQ(driver.TextOf(Top + "/Gold/Num"), "600");
    EXPECT_EQ(driver.TextOf(Top + "/Diamond/Num"), "20");
    ASSERT_TRUE(FramesUntil([&] { return Toasts().size() == 2; }, 3));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"获得100金条", "钻石-10"}));
    // The old toasts must be gone first; otherwise the check after the second event could not tell
    // a repeated toast from one still fading.
    ASSERT_TRUE(FramesUntil([&] { return Toasts().empty(); }, 10));
    EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
    driver.Frames(10);
    EXPECT_TRUE(Toasts().empty()) << "nothing changed since";
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(LobbyEndToEndTest, TheRedDotsFollowTheServersAnswersAndLaterCounts)
{
    ASSERT_TRUE(EnterLobby("{}"));
    const std::string left = Lobby + "/LeftTopRect/";
    // The server's configuration: a free draw, today's sign-in open, no task done yet.
    ASSERT_TRUE(FramesUntil([&] { return !GameConfiguredMgr::Instance().remain.empty(); }));
    EXPECT_TRUE(driver.IsActive(left + "BtnLuckyDraw/Red"));
    EXPECT_TRUE(driver.IsActive(left + "BtnSign/Red"));
    EXPECT_FALSE(driver.IsActive(left + "BtnTask/Red"));
    EXPECT_FALSE(driver.IsActive(left + "BtnMail/Red"));
    EXPECT_TRUE(driver.IsActive(left + "BtnLuckyDraw")) << "heroes remain to be drawn";
    EXPECT_EQ(driver.Find(Lobby + "/LeftTopRect")->Rect().SizeDelta(), (engine::Vector2{195, 855}));

    // The counts are set straight on the nodes, and the event makes the lobby redraw its dots. A
    // count of 2 lights the dot, 0 puts it out, and a count on the hero node under the book lights
    // the dot of the book's own button.
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Task, 2);
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Sign, 0);
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Book_Hero, 1);
    EventMgr::Instance().PushEvent(EventEnum::OnRefreshMainUIRedPoint);
    EXPECT_TRUE(driver.IsActive(left + "BtnTask/Red"));
    EXPECT_FALSE(driver.IsActive(left + "BtnSign/Red"));
    EXPECT_TRUE(driver.IsActive(Lobby + "/RightTopRect/BtnIllustrations/Red"));

    // An empty `remain` means no hero is left to draw, which takes the draw button off the column.
    // The frame after the event lets the column take its new size.
    GameConfiguredMgr::Instance().remain.clear();
    EventMgr::Instance().PushEvent(EventEnum::SetBtnLuckyDraw);
    driver.Frames(1);
    EXPECT_FALSE(driver.IsActive(left + "BtnLuckyDraw"));
    // One button fewer makes the column 855 - 646.5 = 208.5 shorter.
    EXPECT_EQ(driver.Find(Lobby + "/LeftTopRect")->Rect().SizeDelta(), (engine::Vector2{195, 646.5f}));
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(LobbyEndToEndTest, ADragSnapsToTheNearestCardAndSelectsItsDifficulty)
{
    // With stage 3 as the highest open one, the lobby selects difficulty 3, which leaves card 4 as
    // the first locked card and one step away.
    ASSERT_TRUE(EnterLobby(R"({"maxOpenStage":3})"));
    DifficultyManager& difficulties = DifficultyManager::Instance();
    ASSERT_EQ(difficulties.CurDifficulty(), 3);
    EXPECT_EQ(driver.AnchoredPositionOf(Cards + "/3").x, 0) << "the selected card in the middle";
    // A drag to the left by more than half the cards' spacing brings card 4 nearest the centre.
    const engine::Vector2 centre = driver.ScreenPositionOf(Cards);
    // Pressed on the card (the button columns lie beside it), moved by more than 324 pixels.
    driver.DragScreen({centre.x + 150, centre.y}, {centre.x - 230, centre.y}, 10);
    // The pointer went 150 + 230 = 380 pixels to the left. With 324 pixels as half the spacing,
    // card 4 is then 648 - 380 = 268 pixels from the centre and card 3 is 380 away, so card 4 is
    // the nearer. The half second lets the carousel glide into place.
    driver.Seconds(0.5);
    EXPECT_EQ(difficulties.CurDifficulty(), 4);
    // The snap is animated, so the positions are compared with a small tolerance; card 5 stands
    // one spacing of 1080 to the right.
    EXPECT_NEAR(driver.AnchoredPositionOf(Cards + "/4").x, 0, 0.01);
    EXPECT_NEAR(driver.AnchoredPositionOf(Cards + "/5").x, 1080, 0.01);
    // Difficulty 4 is locked: the start button is grey and only toasts.
    EXPECT_EQ(driver.Find(Stages + "/BtnStart")->GetComponent<engine::Image>()->Material(),
              engine::ImageMaterial::Grey);
    // The grey button still takes the press: it has to, as the press is what brings up the toast.
    ASSERT_TRUE(driver.Press(Stages + "/BtnStart"));
    EXPECT_TRUE(Toasted("尚未解锁此关，请先解锁上个关卡!"));
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UICampPanel));
    EXPECT_TRUE(driver.Screenshot(Shot("lobby_stage_locked.png")));

    // Left from the first difficulty wraps to the last and moves the carousel there.
    difficulties.SetDifficultyEx(1);
    driver.Frames(1);
    ASSERT_TRUE(driver.Press(Stages + "/BtnLeft"));
    driver.Frames(1);
    EXPECT_EQ(difficulties.CurDifficulty(), difficulties.MaxDifficulty);
    // Compared exactly after a single frame: choosing with the arrow puts the card in the middle
    // without a glide to wait for.
    EXPECT_EQ(driver.AnchoredPositionOf(Cards + "/" + std::to_string(difficulties.MaxDifficulty)).x, 0);

    // The card opens the stage information of the selected difficulty.
    ASSERT_TRUE(driver.Press(Cards + "/" + std::to_string(difficulties.MaxDifficulty)));
    ASSERT_TRUE(FramesUntil([] { return UIManager::Instance().IsOpening(UIID::UIStageInfoPanel); }));
    driver.Seconds(0.5);
    // The expected texts come from the difficulty table itself, so edits to the stage names or
    // descriptions leave this check valid.
    const Table::DifficultyCfg* row = difficulties.Item(difficulties.MaxDifficulty);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(driver.TextOf("Canvas/3/UIStageInfoPanel(Clone)/Window/Ribbon/Title"), row->Name);
    EXPECT_EQ(driver.TextOf("Canvas/3/UIStageInfoPanel(Clone)/Window/Description"), row->Des);
    EXPECT_TRUE(driver.Screenshot(Shot("lobby_stage_info.png")));
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

// The box on a card follows the difficulty's status: at 1 (cleared, reward open) the card glows,
// at 2 (reward taken) box and glow are both gone. The clear is reported to the server directly
// instead of being played, so the client learns of it only when it enters the lobby again.
TEST_F(LobbyEndToEndTest, TheFirstClearBoxGoesFromIdleToClaimableToClaimedWithTheServersClaim)
{
    ASSERT_TRUE(EnterLobby(R"({"maxOpenStage":2})"));
    const std::string box = Cards + "/1/Box";
    EXPECT_TRUE(driver.IsActive(box));
    EXPECT_FALSE(driver.IsActive(Cards + "/1/Glow")) << "not cleared yet";

    // A run of difficulty 1 that reports its won rounds in order up to the eighth level's boss.
    const std::string run = server.Call("/api/sd/get", R"({"stageType":1,"stageMode":1,"seed":0})", token);
    // The server names the run here, and each reported round carries this id to be counted for it.
    const auto uniqueId = nlohmann::json::parse(run)["data"]["uniqueId"].get<std::string>();
    nlohmann::json rounds = nlohmann::json::array();
    // Integer division and remainder turn the running count into a position with three levels to a
    // stage: 1 gives stage 1 level 2, 3 gives stage 2 level 1, and 24 gives stage 9 level 1. The
    // count starts at 1, so stage 1 level 1, where a run begins, is not in the list.
    for (int reached = 1; reached <= 24; ++reached)
        rounds.push_back({{"ts", reached},
                          {"uniqueId", uniqueId},
                          {"pass", true},
                          {"stage", reached / 3 + 1},
                          {"level", reached % 3 + 1}});
    const std::string reported =
        server.Call("/api/bh/report",
                    nlohmann::json{{"stageInfos", rounds}, {"loginInfos", nlohmann::json::array()}}.dump(), token);
    ASSERT_NE(reported.find("\"code\":0"), std::string::npos) << reported;
    UIManager::Instance().Close(UIID::UIMainPanel);  // as a run's start closes it
    root->ChangeGameStatus(EGameState::EnterGame);   // the lobby entry after the run
    ASSERT_TRUE(FramesUntil([&] { return DifficultyManager::Instance().GetDifficultyStatus(1) == 1; }));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Cards + "/1/Glow"); }));
    // After the clear the lobby may have another difficulty selected, and the box is pressed on
    // the card in the middle. One press to the left is enough, as it leads from difficulty 2 to 1.
    if (DifficultyManager::Instance().CurDifficulty() != 1) {
        ASSERT_TRUE(driver.Press(Stages + "/BtnLeft"));  // the cleared difficulty's card in the middle
    }
    driver.Seconds(1);
    EXPECT_TRUE(driver.Screenshot(Shot("lobby_first_clear.png")));

    // Taken before the claim, since the check below is on the difference.
    const int64_t diamonds = PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond;
    ASSERT_TRUE(driver.Press(box));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive("Canvas/4/UICommonRewardPanel(Clone)/Window/BtnGet"); }))
        << "the reward list with its get button";
    ASSERT_TRUE(driver.Press("Canvas/4/UICommonRewardPanel(Clone)/Window/BtnGet"));
    ASSERT_TRUE(FramesUntil([&] { return DifficultyManager::Instance().GetDifficultyStatus(1) == 2; }));
    driver.Frames(2);
    EXPECT_FALSE(driver.IsActive(box));
    EXPECT_FALSE(driver.IsActive(Cards + "/1/Glow"));
    // The difficulty's first-pass reward, as the server paid it.
    const int64_t paid = PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond;
    // The amount itself is not fixed here: the wallet must have grown, and the server's state must
    // hold the same total.
    EXPECT_GT(paid, diamonds);
    EXPECT_NE(server.State(playerId).find("\"diamond\":" + std::to_string(paid)), std::string::npos)
        << server.State(playerId);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

// Start opens the camp choice; a locked camp refuses; the first run of the lowest difficulty offers
// the starting sets, and the chosen set's gold and heroes are granted once. Back in the lobby
// the saved run is offered: continue resumes it, and a new run over it asks first.
TEST_F(LobbyEndToEndTest, StartGoesThroughTheCampChoiceAndTheStartingHeroesAndASavedRunIsOffered)
{
    // The seed is set before the run is asked for, because the checks further down name an exact
    // starting set and exact hero ids.
    ASSERT_NE(server.Control("/test/seed", R"({"seed":12})").find("ok"), std::string::npos);
    ASSERT_TRUE(EnterLobby("{}"));
    ASSERT_TRUE(driver.Press(Stages + "/BtnStart"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Camp + "/Points/UIPointItem(Clone)/On"); }));
    driver.Seconds(0.5);
    EXPECT_FALSE(driver.IsActive(Camp + "/Buttons/GoOnBtn")) << "no saved run";
    EXPECT_EQ(driver.TextOf(Camp + "/Deck/Name"), CampManager::Instance().Item(1)->Name + "介绍");
    EXPECT_FALSE(driver.IsActive(Camp + "/Buttons/StartBtn/Cost")) << "difficulty 1 costs nothing";
    EXPECT_FALSE(driver.IsActive(Camp + "/Flag/LockBtn"));
    EXPECT_TRUE(driver.Screenshot(Shot("camp_choice.png")));

    // Camps 3 and 4 open with first-clear chests: the last camp, from camp 1 to the left, is locked.
    ASSERT_TRUE(driver.Press(Camp + "/BtnLeft"));
    driver.Frames(2);
    EXPECT_EQ(CampManager::Instance().CurCampId, 4);
    EXPECT_TRUE(driver.IsActive(Camp + "/Flag/LockBtn"));
    EXPECT_TRUE(driver.Screenshot(Shot("camp_choice_locked.png")));
    // The press itself succeeds on a locked camp; the refusal shows in the game state, which stays
    // at EnterGame.
    ASSERT_TRUE(driver.Press(Camp + "/Buttons/StartBtn"));
    driver.Frames(2);
    EXPECT_EQ(root->CurGameState(), EGameState::EnterGame) << "a locked camp starts nothing";
    // The camps form a ring: left from 1 led to 4, and right from 4 leads back to 1.
    ASSERT_TRUE(driver.Press(Camp + "/BtnRight"));
    driver.Frames(2);
    EXPECT_EQ(CampManager::Instance().CurCampId, 1);

    ASSERT_TRUE(driver.Press(Camp + "/Buttons/StartBtn"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Newbie + "/Sets/Set2/SelectBtn"); }));
    EXPECT_EQ(root->CurGameState(), EGameState::EnterBattle);
    // The select button is there before the hero cards are, so the cards are waited for
    // separately.
    ASSERT_TRUE(FramesUntil([&] { return driver.Exists(Newbie + "/Sets/Set0/Heroes/UICommonHeroCardItem(Clone)"); }));
    driver.Seconds(2.5);  // the locked camp's hint has faded
    EXPECT_EQ(driver.TextOf(Newbie + "/Sets/Set0/Name"), "猛将之路");
    EXPECT_EQ(driver.Find(Newbie + "/Sets/Set0/Heroes")->ChildCount(), 2);
    EXPECT_TRUE(driver.Screenshot(Shot("starting_heroes.png")));

    BattleManager& run = BattleManager::Instance();
    // Gold and hero count are read before the choice, so the checks test what the set adds (5
    // gold, two heroes) whatever the run started with.
    const int32_t gold = run.CurrentTotalGold;
    const size_t heroes = HeroCollect::Instance().HeroCardList().size();
    ASSERT_TRUE(driver.Press(Newbie + "/Sets/Set0/SelectBtn"));
    ASSERT_TRUE(FramesUntil([] { return !UIManager::Instance().IsOpening(UIID::UINewbiePanel); }));
    EXPECT_EQ(run.CurrentTotalGold, gold + 5);
    ASSERT_EQ(HeroCollect::Instance().HeroCardList().size(), heroes + 2);
    // New heroes are appended, so the old size is the index of the first one granted.
    EXPECT_EQ(HeroCollect::Instance().HeroCardList()[heroes]->tableId, 1);
    EXPECT_EQ(HeroCollect::Instance().HeroCardList()[heroes + 1]->tableId, 37);
    // This flag marks the set as chosen, and has to survive leaving and resuming: the last check
    // of this test relies on the offer not coming again.
    EXPECT_TRUE(run.NewbieConfig);
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Battle + "/LevelSelectPlane"); }));

    // The player leaves mid-run: back in the lobby the run is kept and offered.
    driver.Seconds(1);
    ASSERT_TRUE(PlayerDataManager::Instance().HasRecord(PlayerDataConst::GameSaveData));
    // Copied, because `run` refers to the shared manager, whose id would change with it if a new
    // run were started by mistake.
    const std::string uniqueId = run.uniqueId;
    UIManager::Instance().Close(UIID::UIBattlePanel);  // as the run's way back to the lobby does
    root->ChangeGameStatus(EGameState::EnterGame);
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Stages + "/BtnStart"); }));
    ASSERT_TRUE(driver.Press(Stages + "/BtnStart"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Camp + "/Buttons/GoOnBtn"); }));
    ASSERT_TRUE(driver.Press(Camp + "/Buttons/StartBtn"));
    ASSERT_TRUE(FramesUntil([] { return UIManager::Instance().IsOpening(UIID::UIConfirmPanel); }))
        << "a new run over the saved one asks first";
    UIManager::Instance().Close(UIID::UIConfirmPanel);  // refused: nothing changes
    driver.Frames(2);
    EXPECT_TRUE(PlayerDataManager::Instance().HasRecord(PlayerDataConst::GameSaveData));
    ASSERT_TRUE(driver.Press(Camp + "/Buttons/GoOnBtn"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Battle + "/LevelSelectPlane"); }));
    EXPECT_EQ(run.uniqueId, uniqueId) << "the same run, resumed";
    EXPECT_EQ(HeroCollect::Instance().HeroCardList().size(), heroes + 2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UINewbiePanel)) << "the set was chosen in this run";
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
