/*
 * Drives a run through its life and checks both what the managers hold and what the stored records
 * contain. NewRun picks camp and difficulty, initialises BattleManager and then feeds it a seed
 * answer. The tests go on to change that state, dispose of it, or call Restart and NewRun again to
 * see what the stored records bring back. The managers are singletons, so the run is whatever
 * their shared instances hold. A readable GameSaveData record makes Init resume the old run, and a
 * cleared or unreadable one makes it start a new run.
 */
#include "RunFixture.h"
#include "battle/hands/GameCore.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/RunSaves.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopManager.h"
#include "engine/Record.h"

namespace {

class RunStateTest : public RunTest {
protected:
    // A new run of a camp and difficulty, its seed answered.
    void NewRun(int32_t camp = 1, int32_t difficulty = 1, int32_t seed = 7)
    {
        // Camp and difficulty are in place before BattleManager.Init because the new run takes
        // both from these managers. The seed answer comes last: it triggers the run's first
        // SaveData, so without it a new run has no record to check.
        CampManager::Instance().Init();
        CampManager::Instance().CurCampId = camp;
        DifficultyManager::Instance().Init();
        DifficultyManager::Instance().SetDifficultyEx(difficulty);
        BattleManager::Instance().Init();
        AnswerSeed(SeedAnswer(seed));
    }
};

TEST_F(RunStateTest, InitAndDisposeRunTheManagersInTheirFixedOrders)
{
    std::vector<std::string> steps;
    // Installed before NewRun so that the Init steps are caught too. The same vector is cleared
    // further down and reused for the Dispose steps.
    BattleManager::SetManagerTrace([&steps](const std::string& step) { steps.push_back(step); });
    NewRun();
    // The list is compared whole, so a missing, extra or swapped step fails. Adding a manager to
    // the run means adding its step here at the right place.
    const std::vector<std::string> init = {
        "BattleManager.Init",    "Init RecordManager",  "Init DeckCollect",       "Init HeroCollect.SetData",
        "Init WeaponCollect",    "Init JinNangCollect", "Init StrengCardCollect", "Init ZhengLingCollect",
        "Init PackageCollect",   "Init ZhenTuCollect",  "Init FaShuCollect",      "Init ShopManager",
        "Init GongPinCollect",   "Init BossCollect",    "Init SeedCollect",       "Init GameCore",
        "BattleManager.SaveData"};  // the seed answer, which comes after the deck here
    EXPECT_EQ(steps, init);
    EXPECT_EQ(PackageCollect::Instance().refreshCount, BattleManager::Instance().refreshCount) << "the same object";
    steps.clear();
    BattleManager::Instance().Dispose();
    // SaveData runs before any collection is disposed of, while there is still state to write. The
    // order is not the reverse of Init: RecordManager is initialised first but goes twelfth of
    // fourteen, and GameCore comes last in both. StrengCardCollect has an Init step and no Dispose
    // step.
    const std::vector<std::string> dispose = {
        "BattleManager.Dispose",  "BattleManager.SaveData",   "Dispose BossCollect",    "Dispose ShopManager",
        "Dispose SeedCollect",    "Dispose HeroCollect",      "Dispose GongPinCollect", "Dispose WeaponCollect",
        "Dispose JinNangCollect", "Dispose ZhengLingCollect", "Dispose PackageCollect", "Dispose ZhenTuCollect",
        "Dispose RecordManager",  "Dispose FaShuCollect",     "Dispose DeckCollect",    "Dispose GameCore"};
    EXPECT_EQ(steps, dispose);
    // Dispose puts the run back to its empty state: level 0 rather than 1, no round states and
    // seed 0.
    EXPECT_EQ(BattleManager::Instance().Level, 0);
    EXPECT_TRUE(BattleManager::Instance().roundState.empty());
    EXPECT_EQ(SeedCollect::Instance().Seed(), 0);
}

TEST_F(RunStateTest, ANewRunStoresTheGoldenRecord)
{
    NewRun(1, 1);
    // The text is compared byte for byte, so field order, key spelling and number form are part of
    // the save format: scores are quoted strings, CityDefenseLv is written as 0.0. Renaming a key,
    // even an oddly spelled one, breaks this test and the reading of existing saves. The card
    // types are listed from 12 down to 1.
    const std::string expected =
        R"({"Level":1,"RealityLevelNum":0,"Round":1,"RoundState":[0,0,0],"LevelBossStr":"","PlayerCardNumber":0,)"
        R"("JumpRoundCount":0,"BattleRoundCount":0,"uniqueId":"u7","bossDefense":{},"CampId":1,"Difficulty":1,)"
        R"("BattleRound":1,"CurrentTotalScore":"0","CurretnTotalGold":4,"PlayCardTotal":0,"InterestLimit":5,)"
        R"("CurrentPlayCount":0,"AllPlayCount":0,"CurrentFoldCount":0,"AllFoldCount":0,"AllRemainFoldCount":0,)"
        R"("DeltaPlayCount":0,"DeltaFoldCount":0,"gongPinAddCardNumber":0,"bossCutCardNum":false,"PubAddCount":0,)"
        R"("BagAddCount":0,"HeroWeaponRate":1,"JinNangRate":1,"ZhenTuRate":1,"SoldierWeight":0,)"
        R"("SoldierWeaponWeight":0,"FoldCountZero":false,"OmenBalls":false,"Telescope":false,"FiveStarHeros":0,)"
        R"("FourStarHeros":0,"AddMagnification":false,"OnceMaxHarm":"0","AllBattlePlayCardTotal":0,)"
        R"("AllBattleFoldCardTotal":0,"playCardTypeEnum":1,"BattlePlaneType":0,"IsPackPlane":false,"PackPlaenId":0,)"
        R"("PackChooseCount":0,"HeroListStr":"","JinNangListStr":"","FashuListStr":"","ZhentuListStr":"",)"
        R"("SoldierCardListStr":"","PackType":0,"heroPubListStr":"","jinNangPubListStr":"","zhenTuPubListStr":"",)"
        R"("refreshCountStr":"","NoRewardCoin":false,"CityDefenseLv":0.0,"ChangeCountLess":false,"CostMore":false,)"
        R"("BattleSolidersLess":false,"MaxScore":"0","CurEffectBossId":0,"ESortType":0,"Bags":"",)"
        R"("DicPlayCardTypeInfo":"12:0:1,11:0:1,10:0:1,9:0:1,8:0:1,7:0:1,6:0:1,5:0:1,4:0:1,3:0:1,2:0:1,1:0:1",)"
        R"("CardTypePlayCount":"4:0","isAdJinNangPack":true,"isAdZhenFaPack":true,"isAdHeroPack":true,)"
        R"("isAdHeroAddMaxNum":true,"isAdPubAddCount":true,"isAdJinNangMaxNum":true,"isAdPlayCardMaxNum":true,)"
        R"("isAdRefreshPub":true,"isAdLockPub":true,"isAdShopBuy":true,"isAdFlodCard":true,"CampTeng":false,)"
        R"("NewbieConfig":false,"CurBattleType":0,"pkInfo":{"id":-1,"recordId":0,"seed":0,"stageType":0,"stage":0,)"
        R"("level":0,"country":0,"maxScore":"","heroes":[],"levelInfos":""}})";
    EXPECT_EQ(Stored("GameSaveData"), expected);
}

TEST_F(RunStateTest, ADifficultyWithFewerFoldsAndCardsStartsWithBothModifiers)
{
    // Zero doubles as "none found", and the check for it keeps the first matching row. The id is
    // looked up rather than fixed because the tables are authored data, and a table without such a
    // row skips the test instead of failing it.
    int32_t harder = 0;
    for (const Table::DifficultyCfg& row : Table::Rows<Table::TbDifficulty>())
        if (row.ChangeCountLess == 1 && row.BattleSolidersLess == 1 && harder == 0) harder = row.Id;
    if (harder == 0) GTEST_SKIP() << "no difficulty with both rules in the authored tables";
    NewRun(1, harder);
    const BattleManager& run = BattleManager::Instance();
    // Each rule arrives as a delta of -1 on the new run rather than as a changed limit. The fold
    // delta is then looked for in the record under its stored key, which is spelled differently
    // from the member.
    EXPECT_EQ(run.delataFoldCount, -1);
    EXPECT_EQ(run.playerCardNumber, -1);
    EXPECT_NE(Stored("GameSaveData").find(R"("DeltaFoldCount":-1)"), std::string::npos);
}

TEST_F(RunStateTest, SaveAndRestoreKeepCountersBagOrderAndTypeOrderButNotTheSortMode)
{
    NewRun();
    BattleManager& run = BattleManager::Instance();
    // Each key counts on its own from 0, and the record keeps the last number handed out. One call
    // leaves 1_0 at 0 and two calls leave 2_3 at 1; the tavern offer caused by SetPubAddCount(2)
    // then moves 2_3 on to 3 before the save.
    run.NextRefreshCount("1_0");
    run.NextRefreshCount("2_3");
    run.NextRefreshCount("2_3");
    run.heroPubList->assign({5, 9});
    // Id 7 goes in before id 3, so a restore that sorted the bag by id would show up as a
    // difference.
    run.OnAddItemToBag(std::make_shared<ShopItem>(7, EItemType::JinNang));
    run.OnAddItemToBag(std::make_shared<ShopItem>(3, EItemType::ZhenTu));
    // One play each makes a tie between two types, which the MaxCardType check after the restore
    // depends on.
    run.PlayCardTypeNumber(PlayCardTypeEnum::YiDui);
    run.PlayCardTypeNumber(PlayCardTypeEnum::SanTiao);
    run.SetESortType(ESortType::BingZhong);
    // Thirty digits do not fit in 64 bits, so the score survives only if it is saved and parsed as
    // a big integer.
    run.SetCurrentTotalScore(engine::BigInteger::Parse("123456789012345678901234567890"));
    run.SetAllRemainFoldCount(4);
    run.SetPubAddCount(2);
    run.SaveData();
    // The new tavern slot's offer took counters of its own after these.
    EXPECT_NE(Stored("GameSaveData").find(R"("refreshCountStr":"1_0,0;2_3,3;)"), std::string::npos);
    // Taken after SaveData and before Restart, this is the state the restored run has to
    // reproduce.
    const PlayerData::GameSaveData before = run.ToSaveData();

    // The record is still stored, so the NewRun after this restart resumes the saved run instead
    // of starting one.
    Restart();
    calls.clear();
    NewRun();
    BattleManager& back = BattleManager::Instance();
    // The records match although the sort mode was BingZhong before and is DianShu now, so the
    // record does not carry the mode.
    EXPECT_EQ(engine::ToJson(back.ToSaveData()), engine::ToJson(before));
    EXPECT_EQ(back.ESortType, ESortType::DianShu);
    EXPECT_EQ(back.PubAddCount(), 2);
    // Measured after the restore, so the comparison below counts only the slot that
    // SetPubAddCount(3) adds.
    const size_t tavern = ShopManager::Instance().LtPub.size();
    EXPECT_EQ(back.MaxCardType(), PlayCardTypeEnum::SanTiao) << "the higher type wins the tie, as before";
    back.SetPubAddCount(3);
    EXPECT_EQ(ShopManager::Instance().LtPub.size(), tavern + 1) << "a new slot, unlike a restore, gets an offer";
    // The restore brought 2_3 back at 3, the new slot's offer took 4 and 5, and this call gets 6.
    // A counter lost in the save would give a lower number.
    EXPECT_EQ(back.NextRefreshCount("2_3"), 6);
}

TEST_F(RunStateTest, AnUnreadableRecordIsNoRunAndEveryRunRecordGoes)
{
    NewRun();
    // The three records fail at different depths: cut-off JSON, a score that is not a number, and
    // a refresh counter entry without its comma. The last two are valid JSON with Level 2, so
    // finding Level 1 afterwards shows that nothing of a half-read record was kept.
    for (const char* damaged :
         {R"({"Level":)", R"({"Level":2,"CurrentTotalScore":"12x"})",
          R"({"Level":2,"CurrentTotalScore":"1","OnceMaxHarm":"0","MaxScore":"0","refreshCountStr":"nocomma"})"}) {
        Restart();
        engine::Preferences::SetString(PlayerDataManager::Instance().SaveKey("GameSaveData"), damaged);
        // The seed record must exist at this point, otherwise the later check could not show that
        // it was dropped along with the run.
        const std::string seedRecord = Stored("SeedSaveData");
        ASSERT_FALSE(seedRecord.empty());
        // In the first pass the stored seed is 7, so a seed of 99 can only come from the new
        // answer.
        NewRun(1, 1, 99);
        EXPECT_EQ(BattleManager::Instance().Level, 1) << damaged;
        EXPECT_EQ(SeedCollect::Instance().Seed(), 99) << damaged << ": the old seed went with the old run";
        EXPECT_TRUE(log.Contains("cannot be read")) << damaged;
    }
}

TEST_F(RunStateTest, AfterALostRunTheNextRunStartsFromTheCampsStartingDeck)
{
    NewRun();
    // Losing a card changes the deck and raises destroyCardNum, which gives the next run something
    // it must not inherit.
    GameCore::Instance().GetCard(1)->SetIsLost(1);
    EXPECT_EQ(GameCore::Instance().destroyCardNum, 1);
    // The fight is lost: the run's records go, then the player returns to the lobby.
    PlayerDataManager::Instance().ClearGameData();
    // Both this call and Dispose, which runs SaveData itself, come after the clear. The empty
    // records below show that neither writes the lost run back.
    RunSaves::SaveRun();
    BattleManager::Instance().Dispose();
    EXPECT_TRUE(Stored("GameSaveData").empty());
    EXPECT_TRUE(Stored("HeroRateSaveData").empty());
    EXPECT_FALSE(engine::Preferences::HasKey("allCardArr")) << "leaving the run brings no deck back";

    Restart();
    NewRun(1, 1, 8);
    EXPECT_EQ(GameCore::Instance().destroyCardNum, 0);
    // Camp 1 starts with 52 cards, so the card lost in the previous run is back.
    EXPECT_EQ(GameCore::Instance().allCardDic.size(), 52u);
    EXPECT_EQ(BattleManager::Instance().Level, 1);
}

TEST_F(RunStateTest, GoldClampsAtZeroOnlyThroughAddAndScoresOnlyRaiseTheBest)
{
    NewRun();
    BattleManager& run = BattleManager::Instance();
    run.SetCurrentTotalGold(30);
    // 30 - 50 would be -20 and is held at 0. SetCurrentTotalGold does not clamp: the -5 set
    // further down stays -5.
    run.AddCurrentTotalGold(-50, true);
    EXPECT_EQ(run.CurrentTotalGold, 0);
    run.AddCurrentTotalGold(5, false);
    EXPECT_EQ(run.CurrentTotalGold, 5);
    run.SetCurrentTotalGold(-5);
    EXPECT_EQ(run.CurrentTotalGold, -5);
    run.SetCurrentTotalScore(100);
    // Putting the score back to 0 leaves OnceMaxHarm at 100. SetMaxScore works alike and returns
    // the best so far, so offering 10 after 50 still gives 50.
    run.SetCurrentTotalScore(0);
    EXPECT_EQ(run.OnceMaxHarm(), engine::BigInteger(100));
    EXPECT_EQ(run.SetMaxScore(50), engine::BigInteger(50));
    EXPECT_EQ(run.SetMaxScore(10), engine::BigInteger(50));
    // Level 1 is the floor, so a reduction there changes nothing.
    run.ReducePlayCardTypeLevel(PlayCardTypeEnum::YiDui);
    EXPECT_EQ(run.GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardLevel, 1);
    EXPECT_TRUE(run.MaxCountCardType().empty());
    // Looking up a type that has no entry adds one, which takes the dictionary from the 12 types
    // of a new run to 13. Code that only wants to look should expect this.
    run.GetPlayCardTypeInfo(PlayCardTypeEnum::Null);
    EXPECT_EQ(run.DicPlayCardTypeInfo.Count(), 13u);
}

TEST_F(RunStateTest, ARefusedItemGoesToTheEndOfTheBag)
{
    NewRun();
    BattleManager& run = BattleManager::Instance();
    const auto hero = std::make_shared<ShopItem>(1, EItemType::Hero);
    const auto chart = std::make_shared<ShopItem>(2, EItemType::ZhenTu);
    run.OnAddItemToBag(chart);
    run.OnAddItemToBag(hero);
    // The return value is true for the refused hero as well, so it does not tell whether the item
    // was used up; the bag does.
    EXPECT_TRUE(run.UsetItem(hero, false));
    EXPECT_EQ(run.LtBag.size(), 2u) << "a hero is not used here";
    EXPECT_TRUE(run.UsetItem(chart, false));
    EXPECT_EQ(run.LtBag, std::vector<ShopItemPtr>{hero});
    // Using chart 2 raised this card type from level 1 to level 2.
    EXPECT_EQ(run.GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardLevel, 2);
}

TEST_F(RunStateTest, ARestartFromTheDefeatPanelKeepsTheRunsCampOnce)
{
    NewRun(3);
    BattleManager& run = BattleManager::Instance();
    // Remembers camp 3 for the next Init. The current camp is then set to 1, so a run that comes
    // up in camp 3 can only have got it from here.
    run.SetPreCampId(run.CampId);
    // Without the clear, Init would find the old record and resume that run instead of starting a
    // new one.
    PlayerDataManager::Instance().ClearGameData();
    CampManager::Instance().CurCampId = 1;
    run.Init();  // the restart re-enters the run state without leaving it
    AnswerSeed(SeedAnswer(9));
    EXPECT_EQ(run.CampId, 3);
    EXPECT_EQ(run.PreCampId, 0) << "used once";
    EXPECT_EQ(GameCore::Instance().allCardDic.size(), 40u) << "camp 3's starting deck";
}

}  // namespace
