/*
 * Opens the battle panel on a seeded run and checks what it shows through the scene's object
 * paths. SetUp fixes the level tables, a test adjusts the managers, and the panel is then opened
 * or sent an event. The panel reads the managers when it opens or gets a refresh event, so changes
 * to them have to come first. After each event the driver runs some frames or seconds before
 * anything is checked, to let the panel catch up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "battle/fight/GameControl.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopItem.h"
#include "content/shop/ShopManager.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"
#include "screens/run/battle/UIBattlePanel.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
const std::string Top = Panel + "/Top";
const std::string Levels = Panel + "/LevelSelectPlane/Scroll/Viewport/LevelInfos";

class BattlePanelTest : public RunScreenFixture {
protected:
    // Level tables are overwritten with fixed values so that the expected bosses and tributes are
    // known. The third boss cycles with the level: level index 0 gets 3, index 19 gets 22 and
    // index 20 gets 3 again. Round 1's tribute is 2, which the skip test expects. The run starts
    // with 37 gold.
    void SetUp() override
    {
        RunScreenFixture::SetUp();
        StartLevelOne(1, 37, {0, 0, 0});
        for (int level = 0; level < LevelConfig::LevelCount; ++level)
            LevelConfig::bossArr[level] = {1, 2, 3 + level % 20};
        for (auto& row : LevelConfig::gongPinArr) row = {2, 7, 0};
        PackageCollect::Instance().Init();
    }
    void Open()
    {
        UIManager::Instance().Show(UIID::UIBattlePanel);
        driver->Seconds(0.3);  // the level select masks input for its first 0.2 s
    }
    UIBattlePanel* PanelComponent() const
    {
        engine::SceneObject* o = driver->Find(Panel);
        return o ? o->GetComponent<UIBattlePanel>() : nullptr;
    }
    // Table ids go up in steps of five, so three heroes get 1, 6 and 11.
    static std::vector<HeroInfoPtr> Heroes(int n)
    {
        std::vector<HeroInfoPtr> heroes;
        for (int i = 0; i < n; ++i) {
            heroes.push_back(std::make_shared<HeroInfo>());
            heroes.back()->tableId = 1 + i * 5;
        }
        return heroes;
    }
    // Takes a round index from 0, while the object names count from 1: Entry(0) is Level1.
    std::string Entry(int i) const { return Levels + "/Level" + std::to_string(i + 1); }
};

TEST_F(BattlePanelTest, ASeededRunOpensOnTheLevelSelectWithItsTopBarAndThreeRounds)
{
    // Has to be set before Open. In round 1 it turns the shown award into 0, while the entries of
    // rounds 2 and 3 still show their boss's reward.
    BattleManager::Instance().NoRewardCoin = true;
    HeroCollect::Instance().heroCardList = Heroes(5);
    Open();
    ASSERT_TRUE(driver->IsActive(Panel + "/LevelSelectPlane"));
    EXPECT_EQ(driver->TextOf(Top + "/Level/LevelText"), "1/25");
    EXPECT_EQ(driver->TextOf(Top + "/Round/RoundsTxt"), "1");
    EXPECT_EQ(driver->TextOf(Top + "/Gold/CoinNum"), "37");
    EXPECT_EQ(driver->TextOf(Top + "/Reward/AwardTxt"), "0") << "round 1 under the no-reward rule";
    EXPECT_EQ(driver->TextOf(Entry(0) + "/Award/AwardTxt"), "0");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int32_t bossId = LevelConfig::BossId(1, i + 1);
        const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(bossId);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(driver->TextOf(Entry(i) + "/BossName"), boss->BossName);
        // The shown number is the win score of level 1 after the boss's own defence has been
        // applied, so it can differ between rounds of one level.
        EXPECT_EQ(driver->TextOf(Entry(i) + "/HaemalNumber"),
                  BossCollect::Instance().BossAddDefense(LevelConfig::WinScore(1), bossId, 1).ToString());
        if (i > 0) {
            EXPECT_EQ(driver->TextOf(Entry(i) + "/Award/AwardTxt"), std::to_string(boss->BossRewardGold));
        }
        EXPECT_EQ(driver->IsActive(Entry(i) + "/Mask"), i != 0) << "only the current round is open";
    }
    EXPECT_TRUE(driver->Screenshot(Shot("run_level_select.png")));
}

TEST_F(BattlePanelTest, TheRewardShowsTheBossRewardOutsideTheNoRewardRule)
{
    Open();
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(LevelConfig::BossId(1, 1));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(driver->TextOf(Top + "/Reward/AwardTxt"), std::to_string(boss->BossRewardGold));
}

TEST_F(BattlePanelTest, PlaneEventsShowOnePlaneWithItsBackdropsAndCounters)
{
    Open();
    // One row per event: its arguments, then which planes, backdrops and top bar parts must be
    // visible. Only one of the four planes is true in each row.
    struct Row {
        EventEnum event;
        engine::Args args;
        bool level, fight, shop, pack, shopBg1, shopBg2, counters, reward;
    };
    const std::vector<Row> rows = {
        {EventEnum::RefreshShopPlane, {}, false, false, true, false, true, true, true, false},
        {EventEnum::RefreshBattlePlane, {}, false, true, false, false, false, false, false, true},
        {EventEnum::RefreshLevelSelectPlane, {}, true, false, false, false, false, true, true, false},
        {EventEnum::RefreshPackagePlane, engine::Args::Of(3, 1, 2), false, false, false, true, false, false, true,
         false},
    };
    // The events go to the same open panel one after another, so each row also checks that the
    // plane before it was hidden.
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.event));
        EventMgr::Instance().PushEvent(row.event, row.args);
        driver->Seconds(0.3);
        EXPECT_EQ(driver->IsActive(Panel + "/LevelSelectPlane"), row.level);
        EXPECT_EQ(driver->IsActive(Panel + "/BattlePlane"), row.fight);
        EXPECT_EQ(driver->IsActive(Panel + "/ShopPlane"), row.shop);
        EXPECT_EQ(driver->IsActive(Panel + "/PackagePlane"), row.pack);
        EXPECT_EQ(driver->IsActive(Panel + "/ShopBg1"), row.shopBg1);
        EXPECT_EQ(driver->IsActive(Panel + "/ShopBg2"), row.shopBg2);
        EXPECT_EQ(driver->IsActive(Top + "/PlayFold"), row.counters);
        EXPECT_EQ(driver->IsActive(Top + "/Reward"), row.reward);
    }
    // The pack plane is only a flag on top of the saved plane: battlePlaneType still holds Level
    // from the event before it. The resume test relies on the two being separate.
    EXPECT_TRUE(BattleManager::Instance().isPackPlane);
    EXPECT_EQ(BattleManager::Instance().battlePlaneType, BattlePlaneType::Level);
}

TEST_F(BattlePanelTest, HeroRowStandsFiveHeroes150ApartAndSevenEvenlyAcross)
{
    EXPECT_FLOAT_EQ(UIBattlePanel::HeroX(0, 5), -300.f);
    HeroCollect::Instance().heroCardList = Heroes(5);
    Open();
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(driver->Find(Top + "/heros")->GetChild(i)->Rect().AnchoredPosition().x, -300.f + 150.f * i);
    // Beyond five heroes the row keeps its width of 600 and narrows the gaps: seven heroes have
    // six gaps of 100, against four gaps of 150 for five.
    HeroCollect::Instance().heroCardList = Heroes(7);
    EventMgr::Instance().PushEvent(EventEnum::RefreshHeroCardArrange);
    driver->Frames(3);
    engine::SceneObject* row = driver->Find(Top + "/heros");
    ASSERT_EQ(row->ChildCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(row->GetChild(i)->Rect().AnchoredPosition().x, -300.f + 100.f * i) << i;
        EXPECT_TRUE(row->GetChild(i)->ActiveSelf()) << "shown once its picture arrived";
    }
    EXPECT_EQ(driver->TextOf(Top + "/HeroPanel/HeroCount"),
              "7/" + std::to_string(HeroCollect::Instance().HeroCardMaxNum));
}

TEST_F(BattlePanelTest, AKeptPanelShownAgainRebuildsWithoutDoublingItsRows)
{
    HeroCollect::Instance().heroCardList = Heroes(3);
    Open();
    // The closed panel is kept and shown again, so its hero objects from the first opening are
    // still there.
    UIManager::Instance().Close(UIID::UIBattlePanel);
    driver->Frames(2);
    HeroCollect::Instance().heroCardList = Heroes(2);
    BattleManager::Instance().CurrentTotalGold = 90;
    Open();
    engine::SceneObject* row = driver->Find(Top + "/heros");
    // Two heroes now use the first two of the three old objects, and the spare one is hidden
    // rather than destroyed. ChildCount is therefore not the number of heroes shown.
    ASSERT_EQ(row->ChildCount(), 3);
    EXPECT_FALSE(row->GetChild(2)->ActiveSelf());
    EXPECT_EQ(driver->TextOf(Top + "/Gold/CoinNum"), "90");
}

TEST_F(BattlePanelTest, ARunSavedOnAPlaneResumesOnIt)
{
    // The pack plane comes back only when its flag is set and there are cached pack contents. With
    // the flag but an empty cache, the last row falls back to the saved plane.
    struct Case {
        BattlePlaneType plane;
        bool packFlag;
        std::string packCache;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {BattlePlaneType::Shop, false, "", "ShopPlane"},         {BattlePlaneType::Battle, false, "", "BattlePlane"},
        {BattlePlaneType::Level, false, "", "LevelSelectPlane"}, {BattlePlaneType::Shop, true, "2|5", "PackagePlane"},
        {BattlePlaneType::Shop, true, "", "ShopPlane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        BattleManager& run = BattleManager::Instance();
        run.battlePlaneType = c.plane;
        run.isPackPlane = c.packFlag;
        run.heroListStr = c.packCache;
        run.packPlaenId = 11;  // a hero pack
        run.packChooseCount = 1;
        EventMgr::Instance().PushEvent(EventEnum::ResetGame);
        // Opens the panel only if there is none; one that is already open has to change planes on
        // ResetGame itself.
        if (!driver->Exists(Panel)) Open();
        driver->Seconds(0.3);
        EXPECT_TRUE(driver->IsActive(Panel + "/" + c.shown));
    }
}

TEST_F(BattlePanelTest, SkippingRoundOneGainsItsTributeAndMovesToRoundTwo)
{
    Open();
    // Skipping marks round 1 with state 1, hands out tribute 2 from the fixed table and makes
    // round 2 current, which lifts the mask from its entry.
    ASSERT_TRUE(driver->Press(Entry(0) + "/BtnBg1/Jump"));
    driver->Frames(3);
    const BattleManager& run = BattleManager::Instance();
    EXPECT_EQ(run.Round, 2);
    EXPECT_EQ(run.roundState[0], 1);
    EXPECT_EQ(GongPinCollect::Instance().gongPinList, std::vector<int32_t>{2});
    EXPECT_TRUE(driver->IsActive(Entry(0) + "/JumpShow"));
    EXPECT_FALSE(driver->IsActive(Entry(1) + "/Mask")) << "round 2 is open now";
    EXPECT_TRUE(driver->IsActive(Panel + "/LevelSelectPlane/GongPins/G0"));
}

TEST_F(BattlePanelTest, ThePaidBossRefreshByTheRefreshesLeft)
{
    // A refresh costs 5 here, so 20 gold becomes 15. With only 3 gold the press is refused, the
    // gold stays and the button remains, because no refresh was used up.
    struct Case {
        int refreshCnt;
        int gold;
        bool buttonBefore;
        int goldAfter;
        bool buttonAfter;
    };
    const std::vector<Case> cases = {
        {0, 20, true, 15, true},     // any number of paid refreshes
        {1, 20, true, 15, false},    // one per level
        {-1, 20, false, 20, false},  // none
        {0, 3, true, 3, true},       // short of gold: "金币不足"
    };
    Open();
    // Buttons of rounds other than the current one sit under its dim mask.
    ShopManager::Instance().RefreshBossCnt = 0;
    EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
    driver->Frames(2);
    ASSERT_TRUE(driver->IsActive(Entry(2) + "/Refresh"));
    // The button is visible, but the mask over a round that is not current catches the press.
    EXPECT_FALSE(driver->Press(Entry(2) + "/Refresh")) << "round 1 is current";
    // Makes the third entry the current round, so that the presses in the loop reach its button.
    BattleManager::Instance().Round = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refreshCnt);
        ShopManager& shop = ShopManager::Instance();
        shop.RefreshBossCnt = c.refreshCnt;
        shop.RefreshBossPrice = 5;
        // Clears the refreshes already used on this level; otherwise the one-per-level case would
        // depend on the rows before it.
        shop.CurLevelBossRefreshCnt = 0;
        BattleManager::Instance().CurrentTotalGold = c.gold;
        EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
        driver->Frames(2);
        const std::string refresh = Entry(2) + "/Refresh";
        EXPECT_EQ(driver->IsActive(refresh), c.buttonBefore);
        if (!c.buttonBefore) continue;
        ASSERT_TRUE(driver->Press(refresh));
        driver->Frames(2);
        EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, c.goldAfter);
        EXPECT_EQ(driver->IsActive(refresh), c.buttonAfter);
        // Unchanged gold after a press means the purchase was refused, and the player must be told
        // why.
        if (c.goldAfter == c.gold) {
            EXPECT_TRUE(Toasted("金币不足"));
        }
    }
}

TEST_F(BattlePanelTest, EventsPushedBareAreIgnoredWithAnErrorLine)
{
    Open();
    // These events need arguments and are pushed without any. The panel has to survive that and
    // stay on the level select, with an error line checked for three of the five.
    for (EventEnum event : {EventEnum::RefreshPackagePlane, EventEnum::SetBattleMask, EventEnum::HeroSkillTalk,
                            EventEnum::ShowCardInfoInBattle, EventEnum::InvertHeroRefreshShow})
        EventMgr::Instance().PushEvent(event);
    driver->Frames(2);
    EXPECT_TRUE(HasError("UIBattlePanel.RefreshPackagePlane"));
    EXPECT_TRUE(HasError("UIBattlePanel.SetBattleMask"));
    EXPECT_TRUE(HasError("UIBattlePanel.HeroSkillTalk"));
    EXPECT_TRUE(driver->IsActive(Panel + "/LevelSelectPlane"));
}

TEST_F(BattlePanelTest, BattlePanelWithAFullHeroRowAndBag)
{
    HeroCollect::Instance().heroCardList = Heroes(7);
    HeroCollect::Instance().heroCardList[1]->weaponId = 7;
    HeroCollect::Instance().heroCardList[3]->HeroType = 1;
    BattleManager& run = BattleManager::Instance();
    // Odd ids become JinNang items and even ids ZhenTu, so the bag shows two of each.
    for (int id = 1; id <= 4; ++id)
        run.LtBag.push_back(std::make_shared<ShopItem>(id, id % 2 ? EItemType::JinNang : EItemType::ZhenTu));
    run.Round = 2;
    run.roundState[0] = 3;
    Open();
    driver->Seconds(0.5);
    // Only the taking of the picture is checked, not its contents. The half second before it gives
    // the panel time to settle.
    EXPECT_TRUE(driver->Screenshot(Shot("run_battle_panel.png")));
}

}  // namespace
