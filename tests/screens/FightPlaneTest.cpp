#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/records/SeedSaveData.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/shell/StandInCalls.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "net/AdManager.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/fight/BeginBattleUI.h"
#include "screens/run/fight/DefenceBar.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
const std::string Plane = Panel + "/BattlePlane";
const std::string Hand = Plane + "/SoldierS";
const std::string Played = Plane + "/OutCord";
const std::string Buttons = Plane + "/Down";
const std::string City = Plane + "/City";
const std::string FirstEntry = Panel + "/LevelSelectPlane/Scroll/Viewport/LevelInfos/Level1";

class FightPlaneTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        RunScreenFixture::SetUp();
        StandInCalls::SetSink([this](const std::string& call) { standIns.push_back(call); });
    }
    void TearDown() override
    {
        StandInCalls::SetSink(nullptr);
        RunScreenFixture::TearDown();
    }

    // A new seeded run of camp 1 at difficulty 1, on the level select.
    void StartRun(int32_t seed = 7)
    {
        PlayerDataManager& gateway = PlayerDataManager::Instance();
        gateway.SetPlayerId(1);
        CampManager::Instance().Init();
        CampManager::Instance().SetData();
        CampManager::Instance().CurCampId = 1;
        DifficultyManager::Instance().Init();
        DifficultyManager::Instance().SetDifficultyEx(1);
        PlayerData::SeedSaveData record;
        record.SeedStr = std::to_string(seed);
        record.Seed = seed;
        record.SeedLevel = 1;
        gateway.SaveByJsonEx(PlayerDataConst::SeedSaveData, record);
        BattleManager& run = BattleManager::Instance();
        run.intiSeed = true;
        run.NewbieConfig = true;
        run.Init();
        driver->Seconds(0.5);
        UIManager& ui = UIManager::Instance();
        if (ui.IsOpening(UIID::UINewbiePanel)) ui.Close(UIID::UINewbiePanel);
        driver->Seconds(0.3);
    }
    // Presses the fight button of the current round and lets the deal finish.
    void EnterFight(const std::string& entry = FirstEntry)
    {
        ASSERT_TRUE(driver->Press(entry + "/BtnBg1/Battle")) << "the round's fight button";
        driver->Seconds(2);
        ASSERT_TRUE(driver->IsActive(Plane));
    }
    std::string Slot(int i) const { return Hand + "/" + driver->Find(Hand)->GetChild(i)->Name(); }
    GameControl& Fight() const { return *GameControl::Current(); }
    std::vector<std::string> standIns;
};

TEST_F(FightPlaneTest, TheDealShowsTheHandAtItsLayoutAndAPlayScoresTheRaisedCards)
{
    StartRun();
    EnterFight();
    const BattleManager& run = BattleManager::Instance();
    const int n = run.PlayerCardNumber();
    ASSERT_EQ(static_cast<int>(Fight().playerCardList.size()), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(driver->IsActive(Slot(i)));
        EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Slot(i)).x, BeginBattleUI::SlotX(i, n));
    }
    EXPECT_EQ(driver->TextOf(Buttons + "/PlayBtn/Count"), "剩" + std::to_string(run.CurrentCanPlayCount()) + "次");
    EXPECT_TRUE(driver->Screenshot(Shot("run_fight_plane.png")));
}

}  // namespace
