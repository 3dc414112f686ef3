// Seed challenges in the running game, two players on one server and one device: A plays a run and
// stakes it; B joins it from the lobby's seed tab through the row's confirm dialog and is dealt what A
// was dealt; a join whose call is lost enters no run and costs nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "LobbyFixture.h"
#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/SeedCollect.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "net/NetManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

using Json = nlohmann::json;

const std::string SeedTab = Lobby + "/Views/SeedView";
const std::string Row = SeedTab + "/Scroll/Viewport/Content/Row(Clone)";
const std::string Confirm = "Canvas/4/UIConfirmPanel(Clone)/Window";
const std::string Battle = "Canvas/1/UIBattlePanel(Clone)";
const std::string Levels = Battle + "/LevelSelectPlane";
const std::string FirstRound = Levels + "/Scroll/Viewport/LevelInfos/Level1/BtnBg1/Battle";
const std::string Set0 = "Canvas/3/UINewbiePanel(Clone)/Sets/Set0/SelectBtn";

class SeedChallengeEndToEndTest : public LobbyFixture {
protected:
    SeedChallengeEndToEndTest() { clockOfTheServer = true; }

    struct Player {
        long long id = 0;
        std::string token;
    };
    Player Seeded(const Json& player)
    {
        Player made;
        server.SeedPlayer(player.dump(), made.id, made.token);
        return made;
    }
    Json Call(const std::string& path, const Json& body, const std::string& as)
    {
        return Json::parse(server.Call(path, body.dump(), as));
    }
    // The run's round 1 won and round 2 lost, as the run would report them, then a challenge staking
    // 5 tickets on its record.
    void FinishAndStake(const std::string& as, const std::string& run, int camp)
    {
        int ts = 1;
        for (const auto& [level, pass] : {std::pair{1, true}, std::pair{2, false}}) {
            const Json entry = {{"ts", ts++},       {"uniqueId", run},         {"pass", pass},
                                {"stage", 1},       {"level", level},          {"maxScore", "1200"},
                                {"jokers", {3, 5}}, {"country", 10000 + camp}, {"levelInfos", {"3:2:5"}}};
            ASSERT_EQ(Call("/api/bh/report", {{"stageInfos", {entry}}}, as)["code"], 0);
        }
        const Json history = Call("/api/stage/history", {{"num", 10}}, as);
        ASSERT_EQ(history["code"], 0) << history.dump();
        const int record = history["data"]["items"][0]["id"];
        ASSERT_EQ(Call("/api/pk/create", {{"recordId", record}, {"lxFu", 5}}, as)["code"], 0);
    }
    // The device changes hands: back to the lobby as the other player.
    bool EnterLobbyAs(const Player& player)
    {
        // As the run's way back to the lobby does; the lobby opens anew with the entry's answers.
        UIManager::Instance().Close(UIID::UIBattlePanel);
        UIManager::Instance().Close(UIID::UIMainPanel);
        driver.Frames(2);
        NetManager::Instance()->token = player.token;
        PlayerDataManager::Instance().SetPlayerId(player.id);
        root->ChangeGameStatus(EGameState::EnterGame);
        return FramesUntil([&] {
            return UIManager::Instance().IsOpening(UIID::UIMainPanel) && driver.IsActive(Cards + "/1") &&
                   !driver.IsActive(Battle);
        });
    }
    // The first round's fight of the level select, once its hand is dealt: that hand, suit and number.
    std::vector<std::pair<std::string, int>> FirstDeal()
    {
        std::vector<std::pair<std::string, int>> hand;
        if (!FramesUntil([&] { return driver.IsActive(FirstRound); })) return hand;
        driver.Seconds(0.5);
        if (!driver.Press(FirstRound)) return hand;
        const bool dealt = FramesUntil([&] {
            const GameControl* fight = GameControl::Current();
            return fight && driver.IsActive(Battle + "/BattlePlane") && !driver.IsActive(Battle + "/BattleMask") &&
                   static_cast<int>(fight->playerCardList.size()) == BattleManager::Instance().PlayerCardNumber();
        });
        if (!dealt) return hand;
        for (const CardPtr& card : GameControl::Current()->playerCardList)
            hand.emplace_back(card->CardColor, card->CardNum);
        return hand;
    }
    // B on the seed tab with A's challenge in its row.
    bool OnTheSeedTab()
    {
        const bool shown =
            driver.Press(Lobby + "/Bottom/BtnChallenge") && FramesUntil([&] { return driver.IsActive(Row + "/Join"); });
        if (!shown)
            ADD_FAILURE() << "tab " << driver.IsActive(SeedTab) << " row " << driver.Exists(Row) << " toasts "
                          << ::testing::PrintToString(Toasts()) << " " << ::testing::PrintToString(errors);
        return shown;
    }
    void PressJoinAndConfirm()
    {
        ASSERT_TRUE(driver.Press(Row + "/Join"));
        ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Confirm + "/DoubleButton/ConfirmBtn1"); }));
        driver.Frames(2);
        EXPECT_EQ(driver.TextOf(Confirm + "/Content"),
                  "发起挑战后必须在1天内挑战完毕，否则视为失败。是否发起挑战消耗：\n钻石×50");
        ASSERT_TRUE(driver.Press(Confirm + "/DoubleButton/ConfirmBtn1"));
    }
    int64_t Diamonds() const { return PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond; }
    int ServerDiamonds(const Player& player) const { return Json::parse(server.State(player.id))["diamond"]; }
};

TEST_F(SeedChallengeEndToEndTest, BJoinsAsChallengeFromItsRowIsDealtAsFirstHandAndContinuesItsRun)
{
    ASSERT_NE(server.Control("/test/seed", R"({"seed":4242})").find("ok"), std::string::npos);
    ASSERT_TRUE(EnterLobby(R"({"lxFu":30})"));
    const Player a{playerId, token};
    const Player b = Seeded({{"userName", "挑战者"}, {"diamond", 500}});

    // A's run, started from the stages tab: its first deal, then its end and the stake on the server.
    ASSERT_TRUE(StartNewRunFromLobby([&](const std::function<bool()>& done) { return FramesUntil(done); }));
    const SeedCollect& seeds = SeedCollect::Instance();
    const int32_t seedOfA = seeds.Seed(), levelOfA = seeds.SeedLevel(), camp = CampManager::Instance().CurCampId;
    const std::string runOfA = BattleManager::Instance().uniqueId;
    ASSERT_EQ(seedOfA, 4242);
    const std::vector<std::pair<std::string, int>> dealtToA = FirstDeal();
    ASSERT_FALSE(dealtToA.empty()) << "A's first fight";
    FinishAndStake(a.token, runOfA, camp);

    // B, on the same device, joins it from the seed tab: the seed answer hands over A's seed and level.
    ASSERT_TRUE(EnterLobbyAs(b));
    TakeTheServersTime();
    ASSERT_TRUE(OnTheSeedTab());
    driver.Seconds(1);
    EXPECT_EQ(driver.TextOf(Row + "/Days"), "2天") << "a challenge open three days, on the server's clock";
    EXPECT_EQ(driver.TextOf(Row + "/Attempt"), "剩余时间：0分钟");
    EXPECT_TRUE(driver.Screenshot(Shot("seed_tab.png")));
    PressJoinAndConfirm();
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(FirstRound) || driver.IsActive(Set0); }))
        << "the seed run starts";
    if (driver.IsActive(Set0)) {
        driver.Seconds(0.5);
        ASSERT_TRUE(driver.Press(Set0));
    }
    EXPECT_EQ(root->CurBattleType(), EBattleType::Seed);
    EXPECT_EQ(seeds.Seed(), seedOfA);
    EXPECT_EQ(seeds.SeedLevel(), levelOfA);
    EXPECT_NE(BattleManager::Instance().uniqueId, runOfA) << "a run of B's own";
    EXPECT_EQ(CampManager::Instance().CurCampId, camp);
    EXPECT_EQ(Diamonds(), 450);
    EXPECT_EQ(ServerDiamonds(b), 450) << "charged once, on the server";
    EXPECT_EQ(FirstDeal(), dealtToA);
    EXPECT_TRUE(driver.Screenshot(Shot("seed_run_first_deal.png")));

    // B leaves mid-run: the row offers the attempt, and continuing resumes this very run.
    const std::string runOfB = BattleManager::Instance().uniqueId;
    ASSERT_TRUE(EnterLobbyAs(b));
    TakeTheServersTime();
    ASSERT_TRUE(driver.Press(Lobby + "/Bottom/BtnChallenge"));
    ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Row + "/GoOn"); }));
    EXPECT_FALSE(driver.IsActive(Row + "/Join"));
    EXPECT_EQ(driver.TextOf(Row + "/Attempt"), "剩余时间：23小时");
    ASSERT_TRUE(driver.Press(Row + "/GoOn"));
    ASSERT_TRUE(FramesUntil([&] { return UIManager::Instance().IsOpening(UIID::UIBattlePanel); })) << "resumed";
    EXPECT_EQ(BattleManager::Instance().uniqueId, runOfB);
    EXPECT_EQ(seeds.Seed(), seedOfA);
    EXPECT_EQ(root->CurBattleType(), EBattleType::Seed);
    EXPECT_EQ(ServerDiamonds(b), 450) << "continuing costs nothing";
}

// A join that reaches the server too late for the client, or not at all, enters no run; the next lobby
// entry shows the server's wallet either way.
TEST_F(SeedChallengeEndToEndTest, AJoinWhoseCallIsLostEntersNoRunAndTheNextLobbyShowsTheServersWallet)
{
    const Player a = Seeded({{"userName", "创建者"}, {"lxFu", 30}, {"maxOpenStage", 9}});
    const Json seed = Call("/api/sd/get", {{"stageType", 1}, {"stageMode", 1}, {"seed", 0}}, a.token);
    FinishAndStake(a.token, seed["data"]["uniqueId"], 2);
    ASSERT_TRUE(EnterLobby(R"({"diamond":500})"));
    const Player b{playerId, token};
    struct Case {
        const char* what;
        const char* fault;  // on the join, after the seed answer came
        int diamonds;       // on the server once it has done with the join
        bool attempting;    // the server holds B's attempt
    };
    for (const Case& c :
         {Case{"every sending cut", R"({"path":"/api/pk/challenge","kind":"drop","count":100})", 500, false},
          Case{"handled after the client gave up",
               R"({"path":"/api/pk/challenge","kind":"delay","delayMs":5000,"count":100})", 450, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OnTheSeedTab());
        ASSERT_NE(server.Control("/test/fault", c.fault).find("ok"), std::string::npos);
        PressJoinAndConfirm();
        EXPECT_TRUE(FramesUntil([&] {
            if (SeedCollect::Instance().joining) return false;
            for (const std::string& shown : Toasts())
                if (shown == SeedCollect::SeedFailedMessage) return true;
            return false;
        }));
        EXPECT_EQ(root->CurGameState(), EGameState::EnterGame);
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBattlePanel)) << "no run entered";
        EXPECT_FALSE(PlayerDataManager::Instance().HasRecord(PlayerDataConst::SeedSaveData));
        EXPECT_EQ(CampManager::Instance().GetSeedBattleId(), -1);
        EXPECT_EQ(Diamonds(), 500) << "nothing taken off locally";
        EXPECT_TRUE(FramesUntil([&] { return ServerDiamonds(b) == c.diamonds; })) << ServerDiamonds(b);
        server.Control("/test/fault", R"({"clear":true})");

        // The next lobby entry shows the server's wallet; the row offers a join or the attempt.
        ASSERT_TRUE(driver.Press(Lobby + "/Bottom/BtnMain"));
        ASSERT_TRUE(EnterLobbyAs(b));
        EXPECT_TRUE(FramesUntil([&] { return driver.TextOf(Top + "/Diamond/Num") == std::to_string(c.diamonds); }))
            << driver.TextOf(Top + "/Diamond/Num");
        EXPECT_EQ(Diamonds(), c.diamonds);
        TakeTheServersTime();
        ASSERT_TRUE(driver.Press(Lobby + "/Bottom/BtnChallenge"));
        ASSERT_TRUE(FramesUntil([&] { return driver.IsActive(Row + (c.attempting ? "/GoOn" : "/Join")); }));
        if (c.attempting) {
            EXPECT_EQ(driver.TextOf(Row + "/Attempt"), "剩余时间：23小时") << "a day's attempt begun seconds ago";
            ASSERT_TRUE(driver.Press(Row + "/GoOn"));
            EXPECT_TRUE(Toasted("没有这场挑战的存档，无法继续")) << "no run of it was saved";
            EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBattlePanel));
        }
        ASSERT_TRUE(driver.Press(Lobby + "/Bottom/BtnMain"));
        driver.Frames(2);
    }
}

}  // namespace
