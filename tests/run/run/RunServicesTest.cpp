/*
 * Checks the managers around a run through their public calls: camp and difficulty choice in the
 * lobby, the strengthening of cards, and the JSON that RecordManager reports. The lobby tests go
 * through EnterLobby, which loads the camps and difficulties and then hands over the server's
 * statistics or their absence. Events are observed with small local probes, and toasts are looked
 * up in the scene. The report tests fix the clock and the seed, because they compare whole JSON
 * strings, time stamp included.
 */
#include "RunFixture.h"
#include "battle/hands/GameCore.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/RecordManager.h"
#include "battle/run/SeedCollect.h"
#include "battle/run/SoldierCollect.h"
#include "content/heroes/HeroCollect.h"
#include "engine/Clock.h"

namespace {

class RunServicesTest : public RunTest {
protected:
    // The base constructor has already built fresh singletons and a scene, so the shell can be
    // installed here and the two managers initialised before a test body runs.
    RunServicesTest()
    {
        InstallShell();
        CampManager::Instance().Init();
        DifficultyManager::Instance().Init();
    }
    // Lobby entry: the camps, then the difficulties with the server's statistics (none: lost).
    void EnterLobby(const std::optional<S2CStageInfo>& info, bool* actionRan = nullptr)
    {
        // Both managers are cleared first because tests enter the lobby more than once on the same
        // singletons; what holds afterwards must come from the storage and the given statistics.
        CampManager::Instance().Clear();
        CampManager::Instance().SetData();
        DifficultyManager::Instance().Clear();
        // The action is kept, not run, by SetData; it runs when OnStageInfo delivers the outcome,
        // even an empty one.
        DifficultyManager::Instance().SetData([actionRan] {
            if (actionRan) *actionRan = true;
        });
        DifficultyManager::Instance().OnStageInfo(info);
    }
    // The one statistics entry is for difficulty 1, so GetStageTotalInfo(1) tells whether an
    // answer was taken in.
    static S2CStageInfo Stats(int32_t maxOpen, std::vector<StageTaskInfo> passes = {})
    {
        S2CStageInfo info;
        info.maxOpenStage = maxOpen;
        info.statStageList = {StageTotalInfo{1, 4, 2}};
        info.stage1stPass = std::move(passes);
        return info;
    }
};

TEST_F(RunServicesTest, CampsBrowseWithWrapAroundAndPushOneEventPerStep)
{
    int changes = 0;
    struct Probe {
        int* count;
        void On(const engine::Args&) { ++*count; }
    } probe{&changes};
    // The probe is registered before the lobby is entered, so the total of 3 also shows that
    // entering pushes no such event. The binding is made from the probe's address, so the probe
    // has to outlive the clicks.
    EventMgr::Instance().RegistEvent(EventEnum::OnChangeCamp, EventBinding(&probe, &Probe::On));
    EnterLobby(Stats(1));
    CampManager& camps = CampManager::Instance();
    EXPECT_EQ(camps.CurCampId, 1) << "no run is saved";
    // With four camps, left from 1 wraps to 4, and right from 4 wraps back to 1.
    camps.OnClickLeft();
    EXPECT_EQ(camps.CurCampId, 4);
    camps.OnClickRight();
    EXPECT_EQ(camps.CurCampId, 1);
    camps.OnClickRight();
    EXPECT_EQ(camps.CurCampId, 2);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(camps.CampList().size(), 4u);
    EXPECT_FALSE(camps.HaveSaveData());
    EXPECT_EQ(camps.GetSeedBattleId(), -1);
}

TEST_F(RunServicesTest, ALockedCampNamesTheDifficultyThatUnlocksItAndAClaimUnlocksIt)
{
    EnterLobby(Stats(1));
    CampManager& camps = CampManager::Instance();
    EXPECT_TRUE(camps.IsUnlockCamp(1, true));
    // The second argument decides whether a locked camp is explained: false must leave no such
    // text among the recorded calls, true shows the toast checked below.
    EXPECT_FALSE(camps.IsUnlockCamp(3, false));
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.find("首通宝箱奖励解锁") != std::string::npos; }));
    EXPECT_FALSE(camps.IsUnlockCamp(3, true));
    EXPECT_TRUE(Toast("领取<color=#d462ff>第四关(驰骋沙场)</color>首通宝箱奖励解锁"));
    // An unknown camp counts as locked, and camp 1, which no difficulty locks, gives -1 instead of
    // a difficulty.
    EXPECT_FALSE(camps.IsUnlockCamp(99, true));
    EXPECT_EQ(DifficultyManager::Instance().GetDifficultyByLockCamp(1), -1);

    // Both handlers write to one list, so the test also fixes their order: the money event comes
    // before the first-pass event.
    std::vector<std::string> seen;
    struct Probe {
        std::vector<std::string>* seen;
        void Money(const engine::Args&) { seen->push_back("RefreshMoneyNumber"); }
        void Pass(const engine::Args& args)
        {
            seen->push_back("OnRefreshStageFirstPass " + std::to_string(args.Get<int32_t>(0)));
        }
    } probe{&seen};
    EventMgr::Instance().RegistEvent(EventEnum::RefreshMoneyNumber, EventBinding(&probe, &Probe::Money));
    EventMgr::Instance().RegistEvent(EventEnum::OnRefreshStageFirstPass, EventBinding(&probe, &Probe::Pass));
    const SendTaskClaimReward claim = DifficultyManager::UnlockRewardsRequest(4);
    EXPECT_EQ(claim.taskIds, std::vector<int32_t>{4});
    EXPECT_EQ(claim.category, 2);
    // The wallet starts empty, so the balances below are the rewards themselves: ingot goes to
    // CoinBar, diamond to Diamond and lxFu to LanXingFu. The claim also moves difficulty 4 to
    // status 2, which opens camp 3.
    DifficultyManager::Instance().OnUnlockRewards(4, R"({"ingot":120,"diamond":7,"lxFu":3})");
    EXPECT_TRUE(camps.IsUnlockCamp(3, false));
    EXPECT_TRUE(Toast("解锁阵营东吴"));
    EXPECT_EQ(Wallet().CoinBar, 120);
    EXPECT_EQ(Wallet().Diamond, 7);
    EXPECT_EQ(Wallet().LanXingFu, 3);
    EXPECT_EQ(DifficultyManager::Instance().GetDifficultyStatus(4), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"RefreshMoneyNumber", "OnRefreshStageFirstPass 4"}));

    // The next lobby entry: the server reports the claim, so the camp stays unlocked.
    StageTaskInfo claimed;
    claimed.id = 4;
    claimed.status = 2;
    claimed.rewards = {RewardsInfo(1, 50)};
    EnterLobby(Stats(4, {claimed}));
    EXPECT_TRUE(camps.IsUnlockCamp(3, false));
    // The pointer is null when no rewards are known for the difficulty, so it is asserted before
    // the next line reads through it.
    ASSERT_NE(DifficultyManager::Instance().GetUnlockCampRewards(4), nullptr);
    EXPECT_EQ(*DifficultyManager::Instance().GetUnlockCampRewards(4), std::vector<RewardsInfo>{RewardsInfo(1, 50)});
}

TEST_F(RunServicesTest, TheStageStatisticsSetTheOpenAndCurrentDifficulties)
{
    struct Case {
        const char* name;
        std::optional<int32_t> maxOpen;  // none: the request was lost
        int32_t savedDifficulty;         // 0: no run saved
        int32_t current, highest;
        std::vector<int32_t> challengeable;
    };
    // The server's 12 is cut to the table's 9. A saved difficulty is taken only up to the open
    // one: 4 with 2 open gives 2, 3 with 5 open stays 3. A lost request falls back to current 1
    // and highest 2, yet leaves all nine challengeable.
    for (const Case& c : {Case{"open up to 3", 3, 0, 3, 3, {1, 2, 3}},
                          Case{"more than the table", 12, 0, 9, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                          Case{"a saved run above the open ones", 2, 4, 2, 2, {1, 2}},
                          Case{"a saved run below", 5, 3, 3, 5, {1, 2, 3, 4, 5}},
                          Case{"the request was lost", std::nullopt, 0, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        // The cases share one storage, so a run saved by the case before would otherwise set this
        // one's camp and difficulty.
        engine::Preferences::DeleteAll();
        if (c.savedDifficulty) {
            PlayerData::GameSaveData saved;
            saved.Difficulty = c.savedDifficulty;
            saved.CampId = 2;
            PlayerDataManager::Instance().SaveByJsonEx("GameSaveData", saved);
        }
        bool ran = false;
        EnterLobby(c.maxOpen ? std::optional<S2CStageInfo>(Stats(*c.maxOpen)) : std::nullopt, &ran);
        DifficultyManager& d = DifficultyManager::Instance();
        EXPECT_TRUE(ran) << c.name;
        EXPECT_EQ(d.CurDifficulty(), c.current) << c.name;
        EXPECT_EQ(d.CurMaxDifficulty, c.highest) << c.name;
        std::vector<int32_t> open;
        for (int32_t id = 1; id <= 9; ++id)
            if (d.CanChallenge(id)) open.push_back(id);
        EXPECT_EQ(open, c.challengeable) << c.name;
        EXPECT_EQ(d.GetStageTotalInfo(1) != nullptr, c.maxOpen.has_value()) << c.name;
        // The saved camp is kept even where the saved difficulty was lowered to an open one.
        EXPECT_EQ(CampManager::Instance().CurCampId, c.savedDifficulty ? 2 : 1) << c.name;
    }
    // An error code: the transport answers no one, and the lobby's action does not run.
    bool ran = false;
    // OnStageInfo is not called after this, so the action stays waiting.
    DifficultyManager::Instance().SetData([&ran] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(RunServicesTest, DifficultyBrowsingWrapsAndNamesCarryTheirColours)
{
    DifficultyManager& d = DifficultyManager::Instance();
    std::vector<bool> drags;
    struct Probe {
        std::vector<bool>* drags;
        void On(const engine::Args& args) { drags->push_back(args.Get<bool>(0)); }
    } probe{&drags};
    EventMgr::Instance().RegistEvent(EventEnum::OnChangeDifficulty, EventBinding(&probe, &Probe::On));
    d.SetDifficultyEx(9);
    d.OnRight();
    EXPECT_EQ(d.CurDifficulty(), 1);
    d.OnLeft();
    EXPECT_EQ(d.CurDifficulty(), 9);
    d.SetDifficulty(3);
    // One flag per change, in order: SetDifficultyEx, OnRight and OnLeft push false, SetDifficulty
    // pushes true.
    EXPECT_EQ(drags, (std::vector<bool>{false, false, false, true}));
    // Difficulty 1 has plain text without a colour tag, in its name as well as its grade.
    EXPECT_EQ(d.GetColorName(1), "第一关(初出茅庐)");
    EXPECT_EQ(d.GetColorName(2), "<color=#85db15>第二关(小试牛刀)</color>");
    EXPECT_EQ(d.GetColorDiff(1), "简单");
    EXPECT_EQ(d.GetColorDiff(8), "<color=#f73f3f>地狱</color>");
}

TEST_F(RunServicesTest, StrengtheningIsReproducibleFromTheSeedAndSilentWithoutAChance)
{
    SeedCollect::Instance().SetSeed(2024);
    // Strengthening changes the cards in place, so each comparison needs newly created cards of
    // the same ids 1 to 40.
    const auto fresh = [] {
        std::vector<CardPtr> cards;
        for (int32_t id = 1; id <= 40; ++id) cards.push_back(Card::Create(id));
        return cards;
    };
    const auto describe = [](const std::vector<CardPtr>& cards) {
        std::string text;
        for (const CardPtr& card : cards)
            text += std::to_string(static_cast<int>(card->statusEnum)) + "/" +
                    std::to_string(static_cast<int>(card->waxSealType)) + "/" + std::to_string(card->Weapon) + " ";
        return text;
    };
    const std::vector<CardPtr> first = fresh();
    const std::vector<CardPtr> second = fresh();
    SoldierCollect::Instance().StrengthenSoldierInPackage(first, 4, 2, 1);
    // The same arguments give the same cards although another draw came before, so the result
    // hangs on the seed and the arguments, not on how many draws were made.
    SoldierCollect::Instance().StrengthenSoldierInPackage(second, 4, 2, 1);
    EXPECT_EQ(describe(first), describe(second));
    EXPECT_NE(describe(first), describe(fresh())) << "a chance of 20 changes some of 40 cards";
    const std::vector<CardPtr> other = fresh();
    SoldierCollect::Instance().StrengthenSoldierInPackage(other, 4, 2, 4);
    EXPECT_NE(describe(first), describe(other)) << "another refresh number draws otherwise";

    const std::vector<CardPtr> hub = fresh();
    SoldierCollect::Instance().StrengthenSoldierInHub(hub, 4, 3, 0);
    EXPECT_EQ(describe(hub), describe(fresh())) << "soldierWeaponWeight 0: the tavern's cards stay as they are";

    const std::vector<CardPtr> sure = fresh();
    SoldierCollect::Strengthen(sure, 99, 5);
    for (const CardPtr& card : sure) {
        EXPECT_TRUE(card->IsStrength);
        EXPECT_NE(card->statusEnum, StrengCardTypeEnum::Null);
    }
    // No expectation follows: an empty list just has to return normally.
    SoldierCollect::Strengthen({}, 99, 5);
}

TEST_F(RunServicesTest, TheRoundReportOfAWonRoundIsGolden)
{
    engine::Time::SetClock(std::make_shared<engine::TestClock>(1.0 / 60, 1798761600000));
    CampManager::Instance().CurCampId = 2;  // two passes over troops 1 and 2: card 40 is 2:1, card 27 is 1:1
    DifficultyManager::Instance().SetDifficultyEx(1);
    BattleManager::Instance().Init();
    AnswerSeed(SeedAnswer(55));
    BattleManager& run = BattleManager::Instance();
    GameCore& deck = GameCore::Instance();
    RecordManager& report = RecordManager::Instance();
    // The empty second slot must be skipped: jokers lists table id 9 alone.
    HeroCollect::Instance().heroCardList = {std::make_shared<HeroInfo>(), nullptr};
    HeroCollect::Instance().heroCardList[0]->tableId = 9;
    run.OnAddItemToBag(std::make_shared<ShopItem>(7, EItemType::JinNang));
    // One added level and three plays make the entry "5:2:3" in levelInfos: type 5, level 2,
    // played three times. The untouched types stay at level 1 with 0 plays.
    run.InsertPlayCardTypeLevel(PlayCardTypeEnum::ShunZi);
    for (int i = 0; i < 3; ++i) run.PlayCardTypeNumber(PlayCardTypeEnum::ShunZi);
    deck.GetCard(3)->AddWaxSeal(EWaxSealType::Red);
    deck.GetCard(3)->Weapon = 3;
    deck.GetCard(4)->AddWaxSeal(EWaxSealType::Red);
    // Two troops of 13 fill 26 cards, then the pass repeats: card 27 matches card 1 (1:1) and card
    // 40 matches card 14 (2:1). Plays and draws appear in playInfos in the order of these calls.
    report.AddPlayCardArr({deck.GetCard(1), deck.GetCard(14)});
    report.AddStepScore(120);
    report.AddPlayCardArr({deck.GetCard(40)});
    report.AddStepScore(40);
    report.AddDrawCardArr({deck.GetCard(27)});
    run.SetRound(2);  // a won round reports the round that follows
    report.RecordData(true);
    // The text is compared whole, so field order and the quoting of scores and seed count too. The
    // steps 120 and 40 give totalScore 160, while maxScore is the best single step, 120.
    const std::string expected =
        R"({"stageInfos":[{"ts":1798761600000,"seed":"55","uniqueId":"u55","pass":true,"stageType":1,"stageMode":1,)"
        R"("stage":1,"level":2,"country":10002,"stage1stPass":0,"totalScore":"160","maxScore":"120",)"
        R"("scores":["120","40"],"playInfos":[{"play":"1:1,2:1"},{"play":"2:1"},{"draw":"1:1"}],"jokers":[9],)"
        R"("strategies":[7],"orderFlags":[],"levelInfos":["12:1:0","11:1:0","10:1:0","9:1:0","8:1:0","7:1:0",)"
        R"("6:1:0","5:2:3","4:1:0","3:1:0","2:1:0","1:1:0"],"specialCards":"1:1"}],"loginInfos":[]})";
    EXPECT_EQ(report.ReportDataToJson().value_or(""), expected);
    // Recording a round empties its list of plays, so the next round starts its own.
    EXPECT_TRUE(report.playCardInfos.empty());
    EXPECT_EQ(run.MaxScore, engine::BigInteger(120));

    report.AddStepScore(500);
    report.RecordData(false);
    EXPECT_NE(report.ReportDataToJson()->find(R"("maxScore":"500")"), std::string::npos);
    EXPECT_EQ(report.maxScores, engine::BigInteger(0)) << "a lost round starts the best play again";
    BattleManager::Instance().Dispose();
    EXPECT_FALSE(report.ReportDataToJson());
}

TEST_F(RunServicesTest, AnErrorReportCarriesTheRunOnlyDuringARun)
{
    engine::Time::SetClock(std::make_shared<engine::TestClock>(1.0 / 60, 1798761600000));
    // The state is set directly because the fixture's shell starts in EnterBattle, which would
    // count as being in a run. Here the report has status 5, an empty seed and zeros for stage,
    // level and boss.
    shell->state_ = EGameState::EnterGame;
    RecordManager::Instance().RecordError(0, "error=boom,stackTrace=");
    EXPECT_EQ(RecordManager::Instance().ReportDataToJson().value_or(""),
              R"({"appError":{"ts":1798761600000,"status":5,"seed":"","stage":0,"level":0,)"
              R"("boss":0,"errorType":0,"error":"error=boom,stackTrace="}})");
    shell->state_ = EGameState::EnterBattle;
    BattleManager::Instance().Init();
    AnswerSeed(SeedAnswer(8));
    // Written after the seed answer to pin the boss to a known value: at level 1 the report takes
    // 14, the last number of the first group.
    BattleManager::Instance().levelBossStr = "1,2,14;1,2,5";
    RecordManager::Instance().RecordError(4, "error=x,stackTrace=");
    EXPECT_EQ(RecordManager::Instance().ReportDataToJson().value_or(""),
              R"({"appError":{"ts":1798761600000,"status":6,"seed":"8","stage":1,"level":1,)"
              R"("boss":14,"errorType":4,"error":"error=x,stackTrace="}})");
    // Statuses follow the shell's state: None gives 1, EnterGame 5 and EnterBattle 6.
    shell->state_ = EGameState::None;
    EXPECT_EQ(RecordManager::Instance().GetCurStatus(), 1);
}

}  // namespace
