// The panels that close a fight, opened by id as the fight opens them and driven through the real
// hit test on a fixed clock: the round-won panel with its reward lines, coin flight and way into the
// shop, the final win panel, the defeat panel, the city-taken banner and the boss banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordingShell.h"
#include "RunScreenFixture.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "battle/run/records/SeedSaveData.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"
#include "core/helpers/GameUtils.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "net/GameConfiguredMgr.h"
#include "screens/run/result/UILastLevelWin.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// Paths of the opened panels in the scene. The tests append child paths to them, so a renamed
// panel or a different canvas layer is corrected here once and not in each expectation.
const std::string Small = "Canvas/3/UISmallLevelWin(Clone)";
const std::string Last = "Canvas/3/UILastLevelWin(Clone)";
const std::string Defeat = "Canvas/3/UIGameDefeatedUI(Clone)";
const std::string Perfect = "Canvas/3/UIPerfectHitCityPanel(Clone)";
const std::string Boss = "Canvas/3/UIBossEnterPanel(Clone)";

// Writes the observed events into one log in arrival order. The guide event carries its group
// number from argument 0 into the text, so group 8 is logged as "OnStartGuide 8", and a test can
// tell one tutorial request from another.
struct Pushes {
    std::vector<std::string> log;
    void Hero(const engine::Args&) { log.push_back("HeroCardScoreShow"); }
    void Shop(const engine::Args&) { log.push_back("RefreshShopPlane"); }
    void Guide(const engine::Args& args) { log.push_back("OnStartGuide " + std::to_string(args.Get<int32_t>(0))); }
};

// Puts the run into a known position before each test and offers the helpers the tests share. The
// usual order in a test is run state first, then Rewards where gold matters, then Open, then
// presses and waits through the driver. State set after Open may come too late for the panel,
// which fills its texts as it opens.
class ResultPanelsTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the helpers here work with its driver and fight
        // members.
        RunScreenFixture::SetUp();
        shell = engine::SceneObject::Create("Shell")->AddComponent<RecordingShell>();
        BattleManager& run = BattleManager::Instance();
        // Level and Round name the round to be played next, not the one just won. With level 3 and
        // round 2 the round-won panel reports level 3, round 1.
        run.Level = 3;
        run.Round = 2;
        run.CampId = 1;
        run.DifficultyId = 1;
        run.CurBattleType = EBattleType::Normal;
        run.roundState = {3, 0, 0};
        // Gives the three rounds of a level fixed boss ids, so that the expected defences can be
        // worked out. The third id runs from 3 to 22 and starts over after twenty levels: index 0
        // gives 3, index 19 gives 22 and index 20 gives 3 again.
        for (int level = 0; level < LevelConfig::LevelCount; ++level)
            LevelConfig::bossArr[level] = {1, 2, 3 + level % 20};
        HeroCollect::Instance().Init();
        GongPinCollect::Instance().Init();
        EventMgr& events = EventMgr::Instance();
        // The bindings point at the fixture's own log, so a test can clear pushes.log at any
        // moment to count from there on without registering again.
        events.RegistEvent(EventEnum::HeroCardScoreShow, EventBinding(&pushes, &Pushes::Hero));
        events.RegistEvent(EventEnum::RefreshShopPlane, EventBinding(&pushes, &Pushes::Shop));
        events.RegistEvent(EventEnum::OnStartGuide, EventBinding(&pushes, &Pushes::Guide));
    }
    // The result panels open over the run screen, which the screenshots show beneath their masks.
    void OverTheRunScreen()
    {
        PlayerDataManager::Instance().SetPlayerAvatar("3");
        UIManager::Instance().Show(UIID::UIBattlePanel);
        driver->Seconds(0.3);  // the level select masks input for its first 0.2 s
    }
    // Three frames are enough for the panel to be open and filled, yet few enough that the grow-in
    // has not begun: the reward test still reads a scale of 0 right after this call. Raising the
    // count would disturb the expectations about the first moment of an animation.
    void Open(int uiID, const engine::Args& args = {})
    {
        UIManager::Instance().Show(uiID, args);
        driver->Frames(3);
    }
    void Rewards(const std::vector<std::pair<std::string, int32_t>>& lines)
    {
        // A fresh fight controller: the reward total is its own, reset only by a fight's set-up.
        engine::Destroy(&fight->Object());
        // A frame runs here so that the destroy can be carried out before the next controller is
        // created. The fight member must then be assigned again, since its old value points at the
        // destroyed component.
        driver->Frames(1);
        fight = engine::SceneObject::Create("GameControl")->AddComponent<GameControl>();
        for (const auto& [caption, gold] : lines) fight->AddRoundWinDes(caption, gold);
    }
    // Compares whole entries, so a guide request is found only with its number, as in
    // "OnStartGuide 8".
    bool Has(const std::string& entry) const
    {
        return std::find(pushes.log.begin(), pushes.log.end(), entry) != pushes.log.end();
    }
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(pushes.log.begin(), pushes.log.end(), entry));
    }
    // A path that leads nowhere gives -1, a scale that no test expects. An absent object therefore
    // fails both the check for 0 (not yet grown) and the check for 1 (fully grown) and cannot pass
    // for either.
    float ScaleOf(const std::string& path) const
    {
        engine::SceneObject* o = driver->Find(path);
        return o ? o->Rect().LocalScale().x : -1.f;
    }
    // Works out the expected text from the level's winning score, with the boss's own addition
    // applied and the result shortened in the Chinese number format. The round passed in must be
    // the one that was won, not the one the run stands at.
    static std::string Defence(int32_t level, int32_t round)
    {
        return GameUtils::GetNumFormatChina(BossCollect::Instance().BossAddDefense(
            LevelConfig::WinScore(level), LevelConfig::BossId(level, round), level));
    }

    // Points at the component on the "Shell" scene object. The fixture only reads and clears its
    // calls and does not delete it.
    RecordingShell* shell = nullptr;
    Pushes pushes;
};

// Each case runs one panel through its whole life: filled but with everything at scale 0, then
// fully grown, then closed. Rewards of zero get no line, so 3, 2 and 0 make two lines and a total
// of 5. The gold bars have a line of their own but stay out of the total: 8 and 4 give 12 although
// 10 bars are listed above them.
TEST_F(ResultPanelsTest, TheRoundWonPanelListsTheRoundsPositiveRewardsAndGrowsThemInOneByOne)
{
    // The level and round fields are where the run stands when the panel opens. takenLevel and
    // takenRound are the round before that, whose defence the panel must show.
    struct Case {
        const char* name;
        int32_t difficulty, level, round;
        std::vector<std::pair<std::string, int32_t>> rewards;
        std::vector<std::pair<std::string, std::string>> lines;  // caption, amount, in order
        std::string total;
        int32_t takenLevel, takenRound;
    };
    // Stepping back one round crosses a level where needed: level 10, round 1 was reached by
    // taking level 9, round 3, while level 3, round 3 was reached from level 3, round 2. The two
    // level 10 cases differ in difficulty, which decides whether the gold bars appear.
    const std::vector<Case> cases = {
        {"first round of level 3",
         1,
         3,
         2,
         {{"过关奖励", 3}, {"剩余出战奖励", 2}, {"获得利息(最高5)", 0}},
         {{"过关奖励", "3"}, {"剩余出战奖励", "2"}},
         "×5",
         3,
         1},
        {"boss of level 9 at difficulty 2: the gold bars come first",
         2,
         10,
         1,
         {{"过关奖励", 8}, {"获得利息(最高5)", 4}},
         {{"获得金条", "10"}, {"过关奖励", "8"}, {"获得利息(最高5)", "4"}},
         "×12",
         9,
         3},
        {"boss of level 9 at difficulty 1: no gold bars", 1, 10, 1, {{"过关奖励", 8}}, {{"过关奖励", "8"}}, "×8", 9, 3},
        {"nothing positive", 1, 3, 3, {{"剩余出战奖励", 0}}, {}, "×0", 3, 2},
    };
    OverTheRunScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleManager& run = BattleManager::Instance();
        run.DifficultyId = c.difficulty;
        run.Level = c.level;
        run.Round = c.round;
        run.CurrentTotalScore = engine::BigInteger(123456);
        // Has to come before Open, because the panel builds its lines from what the fight
        // controller holds. It also replaces the controller of the previous case, whose rewards
        // would otherwise be added to this total.
        Rewards(c.rewards);
        // Without this, the guide entry left by the previous case would satisfy the check below
        // even if this opening sent none.
        pushes.log.clear();
        Open(UIID::UISmallLevelWin);
        ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UISmallLevelWin));
        EXPECT_TRUE(Has("OnStartGuide 8"));
        // The shortened number is cut off, not rounded: 123456 is 12.3456 units of ten thousand
        // and shows as 12.34, where rounding would give 12.35.
        EXPECT_EQ(driver->TextOf(Small + "/LevelBg/Score/Value"), "12.34万");
        EXPECT_EQ(driver->TextOf(Small + "/LevelBg/Defence/Value"), Defence(c.takenLevel, c.takenRound));
        EXPECT_EQ(driver->TextOf(Small + "/LevelBg/Total/Value"), c.total);
        // The window is 670 high with one line and changes by 70 for each line more or less: three
        // lines give 810, two give 740 and none gives 600.
        EXPECT_EQ(driver->Find(Small + "/LevelBg")->Rect().SizeDelta().y,
                  (static_cast<float>(c.lines.size()) - 1) * 70.f + 670.f);
        EXPECT_EQ(ScaleOf(Small + "/LevelBg/Total"), 0.f) << "the total grows in last";
        for (size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string line = Small + "/LevelBg/Awards/Award" + std::to_string(i);
            ASSERT_TRUE(driver->IsActive(line));
            EXPECT_EQ(driver->TextOf(line + "/Caption"), c.lines[i].first);
            EXPECT_EQ(driver->TextOf(line + "/Amount"), c.lines[i].second);
            // The comparison and the && are evaluated before the ?: operator, so the gold bar icon
            // is expected on the first line alone, and only if that line is the gold bars. Other
            // lines must show the coin.
            EXPECT_EQ(driver->SpriteOf(line + "/Icon"),
                      i == 0 && c.lines[i].first == "获得金条" ? "icon_jintiao" : "coin");
            EXPECT_EQ(driver->AnchoredPositionOf(line).y, -70.f * static_cast<float>(i));
            EXPECT_EQ(ScaleOf(line), 0.f);
        }
        // Looks one place past the last expected line. It catches both a line made for a zero
        // reward and one left from an earlier case; with no lines expected, it checks that Award0
        // does not exist.
        EXPECT_FALSE(driver->Exists(Small + "/LevelBg/Awards/Award" + std::to_string(c.lines.size())));
        // The wait grows with the list because the lines appear one after another and the total
        // follows them. Two lines are given 0.2 × 4 + 0.1 = 0.9 s, and an empty list 0.5 s.
        driver->Seconds(0.2 * static_cast<double>(c.lines.size() + 2) + 0.1);
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_FLOAT_EQ(ScaleOf(Small + "/LevelBg/Awards/Award" + std::to_string(i)), 1.f);
        EXPECT_FLOAT_EQ(ScaleOf(Small + "/LevelBg/Total"), 1.f);
        if (c.lines.size() == 3) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_round_won.png")));
        }
        UIManager::Instance().Close(UIID::UISmallLevelWin);
        driver->Frames(2);
    }
}

// Follows one press through time. The shop is entered at once, the gold is still 20 until the
// coins land, it reads 25 after 0.9 s while the panel is still open, and by 1.1 s the panel has
// closed. The gold is read again at the end, so a second payment on closing would be noticed.
TEST_F(ResultPanelsTest, ConfirmFliesTheCoinsIntoTheShopAndPaysTheRoundOnce)
{
    BattleManager& run = BattleManager::Instance();
    run.CurrentTotalGold = 20;
    // Any value other than the configured price of 5 will do. It has to differ so that the check
    // after the press proves that entering the shop set the price again.
    ShopManager::Instance().RefreshGold = 9;
    Rewards({{"过关奖励", 3}, {"剩余出战奖励", 2}});
    Open(UIID::UISmallLevelWin);
    // Lets the two lines and the total finish growing, which takes up to 0.9 s, so the press lands
    // on a window at rest.
    driver->Seconds(1.0);
    // Opening the panel may have logged events of its own. Clearing here makes the later count of
    // one shop refresh cover the confirm and what follows it, and nothing before.
    pushes.log.clear();
    ASSERT_TRUE(driver->Press(Small + "/LevelBg/ConfirmBtn"));
    EXPECT_FALSE(driver->IsActive(Small + "/Mask")) << "the shop shows beneath the flying coins";
    EXPECT_FALSE(driver->IsActive(Small + "/LevelBg"));
    EXPECT_TRUE(driver->IsActive(Small + "/CoinFlight"));
    EXPECT_EQ(ShopManager::Instance().RefreshGold, 5) << "the configuration's refresh price";
    EXPECT_EQ(ShopManager::Instance().curLevel, run.Level) << "the shop's visit began";
    EXPECT_TRUE(Has("RefreshShopPlane"));
    EXPECT_EQ(run.CurrentTotalGold, 20) << "the coins are paid when they arrive";
    driver->Seconds(0.9);
    EXPECT_EQ(run.CurrentTotalGold, 25);
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UISmallLevelWin));
    // The press must find nothing to hit, since the confirm button went inactive together with
    // LevelBg. This is what keeps a second tap during the coin flight from paying the round twice.
    EXPECT_FALSE(driver->Press(Small + "/LevelBg/ConfirmBtn")) << "the confirm is gone with its window";
    driver->Seconds(0.2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UISmallLevelWin));
    EXPECT_EQ(run.CurrentTotalGold, 25);
    EXPECT_EQ(Count("RefreshShopPlane"), 1);
}

TEST_F(ResultPanelsTest, EnteringTheShopFiresTheShopTributesUnderTheCouponRule)
{
    struct Case {
        std::vector<int32_t> owned;
        std::vector<int32_t> left;
    };
    // The outcomes fit a walk through the list in order that spends each 20 and stops after
    // spending a 17. From {17, 20} the 17 goes and the 20 is not reached; from {20, 17} both go.
    // In {2, 17, 3} the 2 and the 3 stay, and their order is kept.
    const std::vector<Case> cases = {
        {{17, 17}, {17}},                        // one coupon per visit
        {{17}, {}},                              // the second visit spends the other
        {{20, 17}, {}},                          // a 20 before a 17 blocks nothing
        {{17, 20}, {20}},                        // a 17 keeps a later 20 for the next visit
        {{20, 20}, {}},   {{2, 17, 3}, {2, 3}},  // tributes of other moments stay
    };
    GongPinCollect& tributes = GongPinCollect::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.owned));
        // Each case writes the whole list itself, so nothing carries over. The single 17 of the
        // second case stands for what the first case left behind, as if the shop were entered
        // again.
        tributes.gongPinList = c.owned;
        Rewards({{"过关奖励", 1}});
        Open(UIID::UISmallLevelWin);
        ASSERT_TRUE(driver->Press(Small + "/LevelBg/ConfirmBtn"));
        // Longer than the 1.1 s after which a confirmed panel has closed, so the tributes have
        // acted and the next case can open a new panel.
        driver->Seconds(1.2);
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UISmallLevelWin));
        EXPECT_EQ(tributes.gongPinList, c.left);
    }
}

// Checks the pass over the line-up when the shop is entered: who acts, in which order, what is
// shown and what gold comes in. Removing a hero during the pass is the delicate part, because the
// list changes while it is being walked.
TEST_F(ResultPanelsTest, IntoShopHeroesActInLineUpOrderAndOneThatSellsItselfOutShowsNoPopUp)
{
    HeroCollect& heroes = HeroCollect::Instance();
    // Builds a hero with its counter already set, so a case can state the value before the visit
    // and compare it with the one after.
    auto hero = [](int32_t tableId, int32_t counter) {
        auto h = std::make_shared<HeroInfo>(tableId);
        h->data = counter;
        return h;
    };
    struct Case {
        const char* name;
        std::vector<HeroInfoPtr> lineUp;
        bool sellsOut;                  // 87 sells itself out of the line-up for 3 gold instead
        std::vector<int32_t> counters;  // of the heroes left, in order
        int popUps;
        int32_t gold;
    };
    // 116 clears its counter on entering the shop; 87 loses 4; 1 has no into-shop moment.
    const std::vector<Case> cases = {
        {"each in turn", {hero(116, 30), hero(1, 7), hero(87, 8)}, false, {0, 7, 4}, 2, 0},
        {"the last sells itself out", {hero(116, 30), hero(87, 4)}, true, {0}, 1, 3},
        {"the first sells itself out: the pass ends", {hero(87, 4), hero(116, 30)}, true, {30}, 0, 3},
    };
    // The handler is copied out of the dictionary before the loop, because the loop replaces the
    // entry this pointer leads to. The copy is what the ordinary case uses and what is put back at
    // the end.
    const HeroCollect::SkillHandle* reduceRate = heroes.heroSkillDic->Find("ReduceRate");
    ASSERT_NE(reduceRate, nullptr);
    const HeroCollect::SkillHandle realReduceRate = *reduceRate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The replacement acts as a hero that leaves during its own turn: it takes the hero out of
        // the line-up, reports 3 gold and marks the effect as having happened. The ordinary
        // handler only lowers the counter here, so removal would not be exercised without it.
        heroes.heroSkillDic->Add("ReduceRate", c.sellsOut ? HeroCollect::SkillHandle([](RoundDataPtr data) {
                                     HeroCollect::Instance().RemoveHeroListId(data->heroInfo);
                                     data->GoldGain = 3;
                                     data->IsTakeEffect = true;
                                     return data;
                                 })
                                                          : realReduceRate);
        // The vector is copied but its heroes are shared pointers, so the pass changes the
        // counters of the very objects built in the case table. Each case therefore needs heroes
        // of its own.
        heroes.heroCardList = c.lineUp;
        BattleManager::Instance().CurrentTotalGold = 0;
        Rewards({{"过关奖励", 1}});
        Open(UIID::UISmallLevelWin);
        pushes.log.clear();
        ASSERT_TRUE(driver->Press(Small + "/LevelBg/ConfirmBtn"));
        // Half a second is enough for the heroes to act but too short for the coins to land. The
        // gold read below is thus the skill's alone, 3 or 0, without the round's reward of 1.
        driver->Seconds(0.5);
        std::vector<int32_t> counters;
        for (const HeroInfoPtr& h : heroes.heroCardList) counters.push_back(h->data);
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(Count("HeroCardScoreShow"), c.popUps);
        EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, c.gold) << "before the round's coins arrive";
        driver->Seconds(1.0);
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UISmallLevelWin));
    }
    // The dictionary belongs to a singleton that outlives this test, so the real handler is put
    // back for whatever uses it next.
    heroes.heroSkillDic->Add("ReduceRate", realReduceRate);
}

// One set of run statistics is shown at four points of a run, and what differs between the cases
// is the level, the buttons, the seed, the gold bars and the fireworks. The endless button and the
// fireworks exclude each other here: the first belongs to level 8 won, the second to the later
// wins.
TEST_F(ResultPanelsTest, TheFinalWinPanelShowsTheRunsStatisticsAndItsWayOn)
{
    GameConfiguredMgr::Instance().passRewardbase = 30;
    GameConfiguredMgr::Instance().passRewarddelta = 5;
    BattleManager& run = BattleManager::Instance();
    run.SetOnceMaxHarm(engine::BigInteger(98765));
    // Three plays of one hand type against one of another make the most played type unambiguous,
    // which is the one the statistics must name.
    for (int i = 0; i < 3; ++i) run.PlayCardTypeNumber(PlayCardTypeEnum::TongHua);
    run.PlayCardTypeNumber(PlayCardTypeEnum::YiDui);
    run.SetAllBattlePlayCardTotal(41);
    run.SetAllBattleFoldCardTotal(17);
    ShopManager::Instance().RefreshTavernSum = 6;
    ShopManager::Instance().SoldierBuyCount = 4;
    SeedCollect::Instance().SetSeedStr("8848");
    run.passEndlessLevelNum = 3;
    OverTheRunScreen();
    struct Case {
        int32_t level, round, difficulty;
        bool endless, fireworks, goldBars;
        std::string bars, levelText;
        float progress;
    };
    // The run already stands one level further, so level 9 shows "8" and a progress of 8/25. With
    // a base of 30, a step of 5 and three endless levels passed, the last case level gives 30 + 3
    // × 5 = 45 bars; the wins at levels 8 and 11 give the base of 30. At difficulty 1 there are
    // none.
    const std::vector<Case> cases = {
        {9, 1, 1, true, false, false, "", "8", 8.f / 25.f},      // after level 8: on into the endless levels
        {9, 1, 2, true, false, true, "30", "8", 8.f / 25.f},     // above difficulty 1: seed and gold bars
        {26, 1, 3, false, true, true, "45", "25", 1.f},          // after the last level: reward grows per endless level
        {12, 1, 2, false, true, true, "30", "11", 11.f / 25.f},  // an endless level won
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        run.Level = c.level;
        run.Round = c.round;
        run.DifficultyId = c.difficulty;
        Open(UIID::UILastLevelWin);
        ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UILastLevelWin));
        // Cut off like the score of the round-won panel: 98765 is 9.8765 units of ten thousand and
        // shows as 9.87, not 9.88.
        EXPECT_EQ(driver->TextOf(Last + "/Stats/Harm/Value"), "9.87万");
        EXPECT_EQ(driver->TextOf(Last + "/Stats/ZhenXing/Value"), GameCore::CardTypeMap(PlayCardTypeEnum::TongHua));
        EXPECT_EQ(driver->TextOf(Last + "/Stats/SoldierUse/Value"), "41");
        EXPECT_EQ(driver->TextOf(Last + "/Stats/SoldierFold/Value"), "17");
        EXPECT_EQ(driver->TextOf(Last + "/Stats/Refresh/Value"), "6");
        EXPECT_EQ(driver->TextOf(Last + "/Stats/SoldierBuy/Value"), "4");
        EXPECT_EQ(driver->TextOf(Last + "/Stats/Round/Value"), "1");
        EXPECT_EQ(driver->TextOf(Last + "/Stats/Level/Value"), c.levelText);
        EXPECT_EQ(driver->TextOf(Last + "/Head/LevelText"), "第" + c.levelText + "关");
        EXPECT_FLOAT_EQ(driver->FillOf(Last + "/Progress/Track/Fill"), c.progress);
        // The marker moves along a track 440 wide whose middle is 0. A progress of 8/25 puts it at
        // 440 × 0.32 - 220 = -79.2, and a full track at 220. The tolerance absorbs float rounding.
        EXPECT_NEAR(driver->AnchoredPositionOf(Last + "/Progress/Track/Marker").x, 440.f * c.progress - 220.f, 1e-3);
        EXPECT_EQ(driver->IsActive(Last + "/Buttons/EndlessBtn"), c.endless);
        EXPECT_EQ(driver->IsActive(Last + "/Buttons/MainUIBtn"), !c.endless);
        EXPECT_TRUE(driver->IsActive(Last + "/Buttons/AgainBtn"));
        EXPECT_EQ(driver->IsActive(Last + "/Stats/Seed"), c.difficulty > 1);
        if (c.difficulty > 1) {
            EXPECT_EQ(driver->TextOf(Last + "/Stats/Seed/Value"), "8848");
        }
        EXPECT_EQ(driver->IsActive(Last + "/Stats/JinTiao"), c.goldBars);
        if (c.goldBars) {
            EXPECT_EQ(driver->TextOf(Last + "/Stats/JinTiao/Value"), c.bars);
        }
        auto* panel = driver->Find(Last)->GetComponent<UILastLevelWin>();
        EXPECT_EQ(panel->isFire, c.fireworks);
        EXPECT_EQ(driver->IsActive(Last + "/Fireworks/Firework0"), c.fireworks);
        if (c.level == 12) {
            // A tenth of a second in, the first firework is still showing, so the picture has one
            // in it.
            driver->Seconds(0.1);
            EXPECT_TRUE(driver->Screenshot(Shot("run_final_win.png")));
        }
        if (c.fireworks) {
            // The position is checked as a range and not as a value: at most 450 to either side
            // and between 700 and 1000 up, with half a unit allowed for rounding.
            const engine::Vector2 at = driver->AnchoredPositionOf(Last + "/Fireworks/Firework0");
            EXPECT_LE(std::abs(at.x), 450.5f);
            EXPECT_GE(at.y, 700.5f);
            EXPECT_LE(at.y, 1000.5f);
            // After 0.4 s the first firework has given way to the second, which shows that they
            // follow one another. Another 1.5 s is enough for all five to end, leaving none active
            // and the panel's isFire flag off.
            driver->Seconds(0.4);
            EXPECT_FALSE(driver->IsActive(Last + "/Fireworks/Firework0"));
            EXPECT_TRUE(driver->IsActive(Last + "/Fireworks/Firework1"));
            driver->Seconds(1.5);
            EXPECT_FALSE(panel->isFire) << "five fireworks, then it ends";
            for (int i = 0; i < 5; ++i)
                EXPECT_FALSE(driver->IsActive(Last + "/Fireworks/Firework" + std::to_string(i)));
        }
        UIManager::Instance().Close(UIID::UILastLevelWin);
        driver->Frames(2);
    }
}

// The shorter way into the shop: 10 gold plus rewards of 6 and 1 is 17 directly after the press.
// The tributes follow the same coupon rule as with the round-won panel, so one of two 17s is
// spent. The gold is read again after the panel has closed to show that it was not paid twice.
TEST_F(ResultPanelsTest, TheFinalWinPanelsEndlessButtonPaysTheRoundAndEntersTheShop)
{
    BattleManager& run = BattleManager::Instance();
    run.Level = 9;
    run.Round = 1;
    run.CurrentTotalGold = 10;
    Rewards({{"过关奖励", 6}, {"剩余出战奖励", 1}});
    GongPinCollect::Instance().gongPinList = {17, 17};
    Open(UIID::UILastLevelWin);
    pushes.log.clear();
    ASSERT_TRUE(driver->Press(Last + "/Buttons/EndlessBtn"));
    EXPECT_EQ(run.CurrentTotalGold, 17) << "paid at once, without the coin flight";
    driver->Frames(3);
    EXPECT_EQ(GongPinCollect::Instance().gongPinList, std::vector<int32_t>{17});
    EXPECT_EQ(Count("RefreshShopPlane"), 1);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UILastLevelWin));
    EXPECT_EQ(run.CurrentTotalGold, 17);
    // Going on with the same run is settled between the panel and the shop. A recorded call would
    // mean that the shell had been asked to change state or to start a run.
    EXPECT_TRUE(shell->calls.empty());
}

// Both buttons leave a panel whose fireworks are still running. Starting again keeps the stored
// seed record and asks the shell for a new run; going to the lobby removes the record and closes
// the run screen as well.
TEST_F(ResultPanelsTest, TheFinalWinPanelStartsAgainOrLeavesForTheLobbyAndStopsItsFireworks)
{
    BattleManager& run = BattleManager::Instance();
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    gateway.SetPlayerId(1);
    struct Case {
        std::string button;
        std::vector<std::string> calls;
        bool recordKept;
    };
    const std::vector<Case> cases = {
        {"AgainBtn", {"enter new 1"}, true},
        {"MainUIBtn", {"state " + std::to_string(static_cast<int>(EGameState::EnterGame))}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        run.Level = 12;  // an endless level won: fireworks and the main menu button
        run.intiSeed = false;
        shell->calls.clear();
        // A record is stored anew for each case, since the lobby button removes it. HasRecord
        // afterwards then tells what this button did and not what an earlier one left.
        gateway.SaveByJsonEx(PlayerDataConst::SeedSaveData, PlayerData::SeedSaveData{});
        // The run screen is opened beneath the panel so that there is something for the lobby
        // button to close, which the last check of that case looks for.
        UIManager::Instance().Show(UIID::UIBattlePanel);
        driver->Seconds(0.3);  // the level select masks input for its first 0.2 s
        Open(UIID::UILastLevelWin);
        // Leaving for the lobby destroys the panel: hold it by handle, never by pointer.
        engine::Handle<UILastLevelWin> panel(driver->Find(Last)->GetComponent<UILastLevelWin>());
        ASSERT_TRUE(panel->isFire);
        ASSERT_TRUE(driver->Press(Last + "/Buttons/" + c.button));
        // The handle yields null once the panel has been destroyed, and then there is no flag left
        // to read. While the panel still exists, the sequence must have been stopped by the press
        // itself and not by a later frame.
        if (const UILastLevelWin* still = panel.Get()) {
            EXPECT_FALSE(still->isFire);
        }
        // As long as a full run of five fireworks takes, so a sequence that had survived the press
        // would have had time to show its second one.
        driver->Seconds(2.0);
        EXPECT_FALSE(driver->IsActive(Last + "/Fireworks/Firework1")) << "the stopped sequence shows no more";
        EXPECT_EQ(shell->calls, c.calls);
        EXPECT_EQ(gateway.HasRecord(PlayerDataConst::SeedSaveData), c.recordKept);
        if (c.button == "AgainBtn") {
            EXPECT_TRUE(run.intiSeed);
            EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UILastLevelWin));
        } else {
            EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBattlePanel));
        }
        UIManager::Instance().CloseAllUI();
        driver->Frames(2);
    }
}

// The defeat panel counts differently from the win panel: it names the level the run stands at,
// without stepping back, and measures progress against 26. Level 10 therefore shows "10" and
// 10/26. Type, difficulty and level decide which buttons, cost marks, taunt and rewards appear.
TEST_F(ResultPanelsTest, TheDefeatPanelShowsTheLevelReachedTheTauntAndTheWayOut)
{
    // Both cases that show gold bars expect the same amount, the base plus the step for each
    // endless level passed: 20 + 2 × 4 = 28.
    GameConfiguredMgr::Instance().passRewardbase = 20;
    GameConfiguredMgr::Instance().passRewarddelta = 4;
    BattleManager& run = BattleManager::Instance();
    run.passEndlessLevelNum = 2;
    run.SetOnceMaxHarm(engine::BigInteger(4321));
    run.PlayCardTypeNumber(PlayCardTypeEnum::SanTiao);
    run.SetAllBattlePlayCardTotal(23);
    SeedCollect::Instance().SetSeedStr("77");
    OverTheRunScreen();
    // The panel may say any of these lines, so the test checks membership and not one fixed text.
    // A taunt added to the game has to be added here too.
    const std::vector<std::string> taunts = {"胜败乃兵家常事，大侠请重新来过。", "今日之败，来日必报！",
                                             "留得青山在，不怕没柴烧。", "知己知彼，方能百战不殆。",
                                             "卧薪尝胆，卷土重来。"};
    struct Case {
        const char* name;
        EBattleType type;
        int32_t difficulty, level;
        bool again, costMarks, taunt, goldBars;
        std::string bars;
    };
    // A new run is offered unless the battle is a seed challenge, and it shows a cost above
    // difficulty 1. The taunt is absent in the level 10 case alone. Gold bars appear at levels 8
    // and 10 but not at level 5, although all three are above difficulty 1.
    const std::vector<Case> cases = {
        {"early and free", EBattleType::Normal, 1, 3, true, false, true, false, ""},
        {"deep, paid, no taunt", EBattleType::Normal, 2, 10, true, true, false, true, "28"},
        {"level 8 shows the reward", EBattleType::Normal, 3, 8, true, true, true, true, "28"},
        {"a seed challenge only goes back", EBattleType::Seed, 2, 5, false, false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.CurBattleType = c.type;
        run.DifficultyId = c.difficulty;
        run.Level = c.level;
        Open(UIID::UIGameDefeatedUI);
        ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIGameDefeatedUI));
        const std::string level = std::to_string(c.level);
        EXPECT_EQ(driver->TextOf(Defeat + "/Stats/Level/Value"), level);
        EXPECT_EQ(driver->TextOf(Defeat + "/Stats/Harm/Value"), "4321");
        EXPECT_EQ(driver->TextOf(Defeat + "/Stats/ZhenXing/Value"), GameCore::CardTypeMap(PlayCardTypeEnum::SanTiao));
        EXPECT_EQ(driver->TextOf(Defeat + "/Stats/SoldierUse/Value"), "23");
        EXPECT_EQ(driver->TextOf(Defeat + "/Head/LevelText"), "第" + level + "关");
        EXPECT_FLOAT_EQ(driver->FillOf(Defeat + "/Progress/Track/Fill"), static_cast<float>(c.level) / 26.f);
        EXPECT_EQ(driver->IsActive(Defeat + "/Buttons/AgainBtn"), c.again);
        EXPECT_EQ(driver->IsActive(Defeat + "/Buttons/MainUIBtn"), c.again);
        EXPECT_EQ(driver->IsActive(Defeat + "/Buttons/MainUIBigBtn"), !c.again);
        if (c.again) {
            // The caption sits higher, at 35, when the cost needs room below it, and at 8 when it
            // has the button to itself.
            EXPECT_EQ(driver->AnchoredPositionOf(Defeat + "/Buttons/AgainBtn/Text").y, c.costMarks ? 35.f : 8.f);
            EXPECT_EQ(driver->IsActive(Defeat + "/Buttons/AgainBtn/Cost"), c.costMarks);
            EXPECT_EQ(driver->IsActive(Defeat + "/Buttons/AgainBtn/CostText"), c.costMarks);
        }
        EXPECT_EQ(driver->IsActive(Defeat + "/Taunt/Boss"), c.taunt);
        EXPECT_EQ(driver->IsActive(Defeat + "/Taunt/Bubble"), c.taunt);
        if (c.taunt) {
            const std::string said = driver->TextOf(Defeat + "/Taunt/Bubble/Text");
            EXPECT_NE(std::find(taunts.begin(), taunts.end(), said), taunts.end()) << said;
        }
        EXPECT_EQ(driver->IsActive(Defeat + "/Stats/Seed"), c.difficulty > 1);
        EXPECT_EQ(driver->IsActive(Defeat + "/Stats/JinTiao"), c.goldBars);
        if (c.goldBars) {
            EXPECT_EQ(driver->TextOf(Defeat + "/Stats/JinTiao/Value"), c.bars);
        }
        if (c.level == 8) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_defeat.png")));
        }
        UIManager::Instance().Close(UIID::UIGameDefeatedUI);
        driver->Frames(2);
    }
}

// Runs the three buttons from the same starting state. Only starting again may touch the seed flag
// and the remembered camp; the two lobby buttons must leave the camp as it was and close the run
// screen.
TEST_F(ResultPanelsTest, TheDefeatPanelsButtonsStartANewRunOrGoBackToTheLobby)
{
    BattleManager& run = BattleManager::Instance();
    const std::string lobby = "state " + std::to_string(static_cast<int>(EGameState::EnterGame));
    struct Case {
        EBattleType type;
        std::string button;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {EBattleType::Normal, "AgainBtn", {"enter new 1"}},
        {EBattleType::Normal, "MainUIBtn", {lobby}},
        {EBattleType::Seed, "MainUIBigBtn", {lobby}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        run.CurBattleType = c.type;
        // The two camps differ so that a copy from one to the other can be seen: after starting
        // again PreCampId is 4, and after going to the lobby it is still 1.
        run.CampId = 4;
        run.PreCampId = 1;
        run.intiSeed = false;
        shell->calls.clear();
        UIManager::Instance().Show(UIID::UIBattlePanel);
        driver->Seconds(0.3);  // the level select masks input for its first 0.2 s
        Open(UIID::UIGameDefeatedUI);
        ASSERT_TRUE(driver->Press(Defeat + "/Buttons/" + c.button));
        driver->Frames(2);
        EXPECT_EQ(shell->calls, c.calls);
        if (c.button == "AgainBtn") {
            EXPECT_EQ(run.PreCampId, 4) << "the new run offers the camp just played";
            EXPECT_TRUE(run.intiSeed);
            EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIGameDefeatedUI));
        } else {
            EXPECT_EQ(run.PreCampId, 1);
            EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBattlePanel));
        }
        UIManager::Instance().CloseAllUI();
        driver->Frames(2);
    }
}

// Samples the banner at set moments after opening: the left half still at its start, the burst
// showing by 0.4 s, both halves at rest by 0.7 s, open at 1.4 s and gone by 1.65 s. The waits add
// up, so changing one moves all the later checks.
TEST_F(ResultPanelsTest, TheCityTakenBannerSlidesItsHalvesTogetherAndClosesItselfAfterAboutOnePointFiveFiveSeconds)
{
    OverTheRunScreen();
    Open(UIID::UIPerfectHitCityPanel);
    // Still at the starting place after the three frames of Open, so the slide has not moved this
    // half yet.
    EXPECT_EQ(driver->AnchoredPositionOf(Perfect + "/Left").x, -1000.f + 0.f);
    EXPECT_FALSE(driver->IsActive(Perfect + "/Burst"));
    driver->Seconds(0.4);
    EXPECT_TRUE(driver->IsActive(Perfect + "/Burst"));
    driver->Seconds(0.3);
    EXPECT_NEAR(driver->AnchoredPositionOf(Perfect + "/Left").x, -103.f, 0.5f);
    EXPECT_NEAR(driver->AnchoredPositionOf(Perfect + "/Left").y, 112.f, 0.5f);
    EXPECT_NEAR(driver->AnchoredPositionOf(Perfect + "/Right").x, 105.f, 0.5f);
    EXPECT_NEAR(driver->AnchoredPositionOf(Perfect + "/Right").y, -116.f, 0.5f);
    EXPECT_TRUE(driver->Screenshot(Shot("run_city_taken.png")));
    driver->Seconds(0.7);
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UIPerfectHitCityPanel)) << "still open at 1.4 s";
    // Together with the check before it, this brackets the moment of closing between 1.4 s and
    // 1.65 s and does not tie the test to a single frame.
    driver->Seconds(0.25);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIPerfectHitCityPanel)) << "closed by 1.65 s";
}

TEST_F(ResultPanelsTest, TheBossBannerShowsTheBossAndItsBackgroundButtonClosesIt)
{
    // The rule of boss 4 has a hand type in its text. Setting one here gives the panel a name to
    // put in place of {0}, which the checks on the rule text look for.
    BattleManager::Instance().playCardTypeEnum = PlayCardTypeEnum::HuLu;
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(4);
    ASSERT_NE(boss, nullptr);
    Open(UIID::UIBossEnterPanel, engine::Args::Of(true, int32_t{4}));
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIBossEnterPanel));
    EXPECT_EQ(driver->TextOf(Boss + "/Bg/RightImg/Name"), boss->BossName);
    const std::string rule = driver->TextOf(Boss + "/Bg/BossDese/BossDesTxt");
    EXPECT_EQ(rule.find("{0}"), std::string::npos) << rule;
    EXPECT_NE(rule.find(GameCore::CardTypeMap(PlayCardTypeEnum::HuLu)), std::string::npos) << rule;
    // The portrait is read a few frames later than the texts, which leaves time for its sprite to
    // be loaded and set.
    driver->Frames(5);
    EXPECT_EQ(driver->SpriteOf(Boss + "/Bg/BossFrame/BossImg"), "Hero/" + boss->BossImage + ".png");
    pushes.log.clear();
    ASSERT_TRUE(driver->Press(Boss + "/BgBtn"));
    driver->Frames(2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBossEnterPanel));
    // The whole log is compared, so closing the banner must send this one guide request and
    // neither of the other two recorded events.
    EXPECT_EQ(pushes.log, std::vector<std::string>{"OnStartGuide 14"});
}

}  // namespace
