/*
 * Checks how player records travel between memory, the preference store and the log. Records are
 * stored as JSON under the player id, an underscore and the record name, with id 0 in use until a
 * login sets another. The wallet is held in memory after the login, while other records are read
 * from or written to the store on request. Rewards and the new-hero list also raise events and red
 * dots, which the fixture counts. Secrets in the user record are sealed with a key file, so the
 * fixture removes that file along with the stored preferences.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/events/EventMgr.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/GongPinSaveData.h"
#include "core/save/records/JinNangSaveData.h"
#include "core/save/records/ShopSaveData.h"
#include "core/save/records/ZhengLingSaveData.h"
#include "core/singleton/SingletonReset.h"
#include "engine/CredentialStore.h"
#include "engine/Preferences.h"
#include "engine/testing/LogCapture.h"

namespace {

namespace prefs = engine::Preferences;

// Counts the two events instead of just noting them, so a test can tell one push per call from one
// push per item.
struct EventCounter {
    int money = 0;
    int redPoint = 0;
    void OnMoney(const engine::Args&) { ++money; }
    void OnRedPoint(const engine::Args&) { ++redPoint; }
};

// Begins with fresh singletons, an empty store and no key file, because all three outlive a test.
class PlayerDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        prefs::DeleteAll();
        std::remove(engine::CredentialStore::KeyPath().c_str());
        EventMgr::Instance().Init();
        // The event manager gets a pointer to a member of this fixture. The reset in TearDown runs
        // before that member is destroyed, so no binding outlives its target.
        EventMgr::Instance().RegistEvent(EventEnum::RefreshMoneyNumber, EventBinding(&events, &EventCounter::OnMoney));
        EventMgr::Instance().RegistEvent(EventEnum::OnRefreshMainUIRedPoint,
                                         EventBinding(&events, &EventCounter::OnRedPoint));
        RedNodeMgr::Instance().Init();
        gateway = &PlayerDataManager::Instance();
    }
    void TearDown() override { ResetSingletonsForTests(); }

    // Usable only after SetPlayerId; until then the pointer is null.
    GlobalConfigSavaData& Wallet() { return *gateway->GlobalConfigSaveData(); }
    std::string StoredWallet() const { return prefs::GetString("42_GlobalConfigSavaData"); }

    PlayerDataManager* gateway = nullptr;
    EventCounter events;
};

TEST_F(PlayerDataManagerTest, ANewPlayersWalletIsStoredAtOnceInItsFixedForm)
{
    EXPECT_EQ(gateway->GlobalConfigSaveData(), nullptr);
    gateway->SetPlayerId(42);
    EXPECT_EQ(gateway->PlayerId(), 42);
    // The whole text is compared, so the order of the members and the spelling of their names are
    // part of the stored format. Renaming or moving a member breaks this test, and a renamed one
    // would no longer be found in data already stored.
    EXPECT_EQ(
        StoredWallet(),
        R"({"Title":"","CoinBar":0,"Diamond":0,"LanXingFu":0,"adCard":0,"Xp":0,"adExpiredDate":"","adExpiredDays":0})");
    ASSERT_NE(gateway->GlobalConfigSaveData(), nullptr);
    EXPECT_EQ(Wallet(), GlobalConfigSavaData{});
}

TEST_F(PlayerDataManagerTest, AStoredWalletIsLoadedAndNotRewritten)
{
    const std::string stored =
        R"({"Title":"","CoinBar":5,"Diamond":6,"LanXingFu":7,"adCard":8,"Xp":9,"adExpiredDate":"2026-01-01 00:00:00","adExpiredDays":90000,"Extra":1})";
    prefs::SetString("42_GlobalConfigSavaData", stored);
    gateway->SetPlayerId(42);
    EXPECT_EQ(Wallet().CoinBar, 5);
    EXPECT_EQ(Wallet().adExpiredDays, 90000);
    // The stored text has a member the record does not know. Writing the wallet back would drop
    // "Extra", so equal text proves that loading did not save.
    EXPECT_EQ(StoredWallet(), stored);
}

TEST_F(PlayerDataManagerTest, RecordsHaveTheirFixedFormsAndReadBackEqual)
{
    gateway->SetPlayerId(7);
    GameSettingSaveData settings = gateway->GetGameSettingSaveData();
    // Reading a record that does not exist stores its defaults. The float is written in its short
    // form, 0.3, not with the digits of its binary value.
    EXPECT_EQ(prefs::GetString("7_GameSettingSaveData"), R"({"volume":0.3,"effVolume":0.3})");

    // Called for its side effect: the first access writes the default record. Several defaults are
    // not zero, such as FoldXMoney 1, ZhenTuMoney 7 and Wei true, so a zeroed record would not
    // match.
    gateway->HeroGameSaveData();
    EXPECT_EQ(prefs::GetString("7_HeroGameSaveData"),
              R"({"JieDuiRate":0,"JinNangUseCount":0,"FoldXMoney":1,"GangTie":0,"SellHeroRate":-1,"LuckRate":-1,)"
              R"("heroGameSaveData":-1,"ShiTou":0,"QiangHua":0,"NineToMoney":0,"PangTong":false,"HeroGold":false,)"
              R"("HeroInterest":false,"NineToMoneyHero":false,"WuRenZhen":false,"TwoAgain":false,"EliteAgain":false,)"
              R"("ShenWei":false,"Wei":true,"Lucky":false,"ChangeElite":false,"ZhenTuGold":false,"ZhenTuMoney":7,)"
              R"("UseZhenTuIds":"","RepeatTypeRate":"","CopySoldier":"","SellHero":""})");

    HeroRateSaveData("10,20,30,40").Save();
    EXPECT_EQ(prefs::GetString("7_HeroRateSaveData"),
              R"({"normalHeroRate":10,"foreverHeroRate":20,"rotHeroRate":30,"leaseHeroRate":40})");

    const ShopSaveData shop(3, -1, 0, 100, "2,5", "0:1:1", "", 1, 2, 3, 4, 1, 0, true);
    gateway->SaveByJsonEx(PlayerDataConst::ShopSaveData, shop);
    EXPECT_EQ(prefs::GetString("7_ShopSaveData"),
              R"({"RefreshGold":3,"RefreshBossCnt":-1,"RefreshBossPrice":0,"Discount":100,"BuyZhengLingItem":"2,5",)"
              R"("LtPackages":"0:1:1","LtPub":"","CurLevelBossRefreshCnt":1,"RefreshTavernSum":2,"SoldierBuyCount":3,)"
              R"("CurLevel":4,"CurRound":1,"RefreshCount":0,"AdLockPub":true})");
    EXPECT_EQ(gateway->LoadFromJsonEx<ShopSaveData>(PlayerDataConst::ShopSaveData), shop);

    // The key comes from the constant, not from the type: this type is stored under LabelSaveData.
    const GongPinSaveData labels{{3, 1}};
    gateway->SaveByJsonEx(PlayerDataConst::LabelSaveData, labels);
    EXPECT_EQ(prefs::GetString("7_LabelSaveData"), R"({"LabelList":[3,1]})");
    EXPECT_EQ(gateway->LoadFromJsonEx<GongPinSaveData>(PlayerDataConst::LabelSaveData), labels);

    const ZhengLingSaveData decrees({1, 2}, {2});
    gateway->SaveByJsonEx(PlayerDataConst::ZhengLing, decrees);
    EXPECT_EQ(prefs::GetString("7_ZhengLingSaveData"), R"({"UnlockZhengLings":[1,2],"BuyZhengLings":[2]})");
    EXPECT_EQ(gateway->LoadFromJsonEx<ZhengLingSaveData>(PlayerDataConst::ZhengLing), decrees);

    // The quote inside the second string must be escaped on writing and restored on reading.
    const JinNangSaveData used({"a", "b\"c"});
    gateway->SaveByJsonEx(PlayerDataConst::JinNangSaveData, used);
    EXPECT_EQ(gateway->LoadFromJsonEx<JinNangSaveData>(PlayerDataConst::JinNangSaveData), used);

    EXPECT_EQ(gateway->LoadFromJsonEx<GameSettingSaveData>(PlayerDataConst::GameSettingSaveData), settings);
    EXPECT_EQ(gateway->LoadFromJsonEx<HeroRateSaveData>(PlayerDataConst::HeroRateSaveData),
              HeroRateSaveData("10,20,30,40"));

    UserSaveData user;
    user.PlayerOpenId = "open";
    user.PlayerId = 7;
    user.PlayerName = "名字";
    user.Channel = "guest";
    // The list is optional in the record; here it is set, so its content takes part in the
    // comparison.
    user.PlayerUnlockNewHero = std::vector<int32_t>{4, 9};
    gateway->SaveByJsonEx(PlayerDataConst::User, user);
    EXPECT_EQ(gateway->LoadFromJsonEx<UserSaveData>(PlayerDataConst::User), user);
}

TEST_F(PlayerDataManagerTest, AMissingOrEmptyRecordLoadsAsNoneWithoutALogLine)
{
    LogCapture log;
    EXPECT_FALSE(gateway->LoadFromJsonEx<ShopSaveData>(PlayerDataConst::ShopSaveData));
    // Saving null keeps the key but stores empty text, which the load below treats like an absent
    // record. No one has logged in, so the key starts with 0.
    gateway->SaveByJsonEx<ShopSaveData>(PlayerDataConst::ShopSaveData, nullptr);
    EXPECT_TRUE(prefs::HasKey("0_ShopSaveData"));
    // Drops the line the save may have logged, so the check below sees just the load.
    log.lines.clear();
    EXPECT_FALSE(gateway->LoadFromJsonEx<ShopSaveData>(PlayerDataConst::ShopSaveData));
    EXPECT_TRUE(log.lines.empty());
}

// Reading starts from a default record and overwrites what the text contains, so older, shorter
// records still load. Unknown members are skipped, and the stored text is left as it was.
TEST_F(PlayerDataManagerTest, MembersMissingFromTheStoredTextKeepTheirDefaults)
{
    prefs::SetString("0_HeroGameSaveData", R"({"GangTie":3,"Unknown":[1]})");
    const HeroGameSaveData& heroes = gateway->HeroGameSaveData();
    EXPECT_EQ(heroes.GangTie, 3);
    EXPECT_EQ(heroes.FoldXMoney, 1);
    EXPECT_TRUE(heroes.Wei);
    EXPECT_EQ(heroes.ZhenTuMoney, 7);
    EXPECT_EQ(prefs::GetString("0_HeroGameSaveData"), R"({"GangTie":3,"Unknown":[1]})");
}

TEST_F(PlayerDataManagerTest, DamagedStoredTextLoadsAsNoneWithAnErrorThatDoesNotQuoteIt)
{
    // The marker sits right where parsing fails, the place a parser's own message would be likely
    // to quote.
    prefs::SetString("0_ShopSaveData", "{\"RefreshGold\":12 secret-ish");
    LogCapture log;
    EXPECT_FALSE(gateway->LoadFromJsonEx<ShopSaveData>(PlayerDataConst::ShopSaveData));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_FALSE(log.Contains("secret-ish"));
}

TEST_F(PlayerDataManagerTest, SavingTheSettingsAgainKeepsTheStoredValues)
{
    prefs::SetString("0_GameSettingSaveData", R"({"volume":0.75,"effVolume":0})");
    gateway->SaveGameSettingData();
    // The values come from the store, not from the defaults of 0.3. The change from 0 to 0.0 shows
    // that the record was really written again, as floats are given a decimal point.
    EXPECT_EQ(prefs::GetString("0_GameSettingSaveData"), R"({"volume":0.75,"effVolume":0.0})");
    EXPECT_FLOAT_EQ(gateway->GetGameSettingSaveData().effVolume, 0.f);
}

// Settings belong to a player id. The 0.9 saved before the login stays with player 0, and player
// 42 starts from the default 0.3.
TEST_F(PlayerDataManagerTest, TheSettingsBeforeLoginAreThoseOfPlayerZero)
{
    GameSettingSaveData early = gateway->GetGameSettingSaveData();
    early.volume = 0.9f;
    gateway->SaveByJsonEx(PlayerDataConst::GameSettingSaveData, early);
    EXPECT_TRUE(prefs::HasKey("0_GameSettingSaveData"));
    gateway->SetPlayerId(42);
    EXPECT_FLOAT_EQ(gateway->GetGameSettingSaveData().volume, 0.3f);
    EXPECT_TRUE(prefs::HasKey("42_GameSettingSaveData"));
}

TEST_F(PlayerDataManagerTest, ClearGameDataDeletesTheRunAndKeepsUserWalletAndSettings)
{
    // The login stores the wallet, and the two reads below store the user and settings records, so
    // the three that must survive exist before the clearing.
    gateway->SetPlayerId(42);
    gateway->GetUserSaveData();
    gateway->GetGameSettingSaveData();
    const std::vector<std::string> run = {"ZhengLingSaveData", "SeedSaveData",    "LabelSaveData", "HeroWeaponSaveData",
                                          "HeroSaveData",      "ShopSaveData",    "GameSaveData",  "JinNangSaveData",
                                          "HeroGameSaveData",  "HeroRateSaveData"};
    // These keys have no player prefix and have to be deleted under their bare names.
    const std::vector<std::string> raw = {"allCardArr", "cardPointerArr", "cardindex", "handCards"};
    for (const std::string& name : run) prefs::SetString("42_" + name, "{}");
    for (const std::string& key : raw) prefs::SetString(key, "1");
    prefs::SetString("PlayerId", "42");

    LogCapture log;
    gateway->ClearGameData();
    for (const std::string& name : run) EXPECT_FALSE(prefs::HasKey("42_" + name)) << name;
    for (const std::string& key : raw) EXPECT_FALSE(prefs::HasKey(key)) << key;
    for (const char* kept : {"42_UserSaveData", "42_GlobalConfigSavaData", "42_GameSettingSaveData", "PlayerId"})
        EXPECT_TRUE(prefs::HasKey(kept)) << kept;
    EXPECT_TRUE(log.Contains("清除游戏数据"));

    log.lines.clear();
    // With the run already gone, a second call still completes and logs its line.
    gateway->ClearGameData();
    EXPECT_TRUE(log.Contains("清除游戏数据"));
}

// The events member is the number of money events for one whole AddRewards call, not per
// attachment.
struct RewardCase {
    const char* name;
    std::vector<S2CAttachements> attachments;
    GlobalConfigSavaData expected;
    int events;
};

// The arguments follow the order CoinBar, Diamond, LanXingFu, adCard, Xp, which differs from the
// order of the asset ids.
GlobalConfigSavaData WalletOf(int64_t coins, int64_t diamonds, int64_t tickets, int64_t vouchers, int64_t xp)
{
    GlobalConfigSavaData wallet;
    wallet.CoinBar = coins;
    wallet.Diamond = diamonds;
    wallet.LanXingFu = tickets;
    wallet.adCard = vouchers;
    wallet.Xp = xp;
    return wallet;
}

// Ids 1, 2 and 3 add to CoinBar, Diamond and LanXingFu, 4 to Xp and 6 to adCard; other ids are
// skipped. The floor of zero applies after each item: 10 - 30 stops at 0 and + 5 gives 5, while a
// floor on the sum of -15 would give 0. A list that is not empty raises one event even if nothing
// in it is known.
TEST_F(PlayerDataManagerTest, AddRewardsCases)
{
    const std::vector<RewardCase> cases = {
        {"empty list", {}, WalletOf(10, 10, 10, 10, 10), 0},
        {"only an unknown asset", {{5, 3}}, WalletOf(10, 10, 10, 10, 10), 1},
        {"each wallet asset", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}}, WalletOf(11, 12, 13, 16, 14), 1},
        {"below zero stops at zero", {{2, -25}}, WalletOf(10, 0, 10, 10, 10), 1},
        {"in order: down to zero, then up", {{1, -30}, {1, 5}}, WalletOf(5, 10, 10, 10, 10), 1},
        {"unknown ids skipped among known", {{7, 1}, {1, 2}, {0, 9}}, WalletOf(12, 10, 10, 10, 10), 1},
    };
    gateway->SetPlayerId(42);
    for (const RewardCase& c : cases) {
        // Refills the held wallet in place, so one login serves all cases and none builds on the
        // result of the one before.
        Wallet() = WalletOf(10, 10, 10, 10, 10);
        events.money = 0;
        gateway->AddRewards(S2CEmailGetRewards{c.attachments});
        EXPECT_EQ(Wallet(), c.expected) << c.name;
        EXPECT_EQ(events.money, c.events) << c.name;
    }
}

TEST_F(PlayerDataManagerTest, ClaimedRewardsReachStorageAtOnce)
{
    gateway->SetPlayerId(42);
    gateway->AddRewards(S2CEmailGetRewards{{{1, 30}}});
    // No save is called here, so AddRewards itself must have written the wallet; the same holds
    // for SetRewards below.
    EXPECT_NE(StoredWallet().find("\"CoinBar\":30"), std::string::npos);
    gateway->SetRewards({{2, 77}}, false);
    EXPECT_NE(StoredWallet().find("\"Diamond\":77"), std::string::npos);

    // As after a crash: a fresh gateway reads what was claimed.
    ResetSingletonsForTests();
    PlayerDataManager::Instance().SetPlayerId(42);
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->CoinBar, 30);
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond, 77);
}

TEST_F(PlayerDataManagerTest, SetRewardsOverwritesTotalsButNotVouchers)
{
    gateway->SetPlayerId(42);
    Wallet() = WalletOf(10, 10, 10, 10, 10);
    gateway->SetRewards({{1, 100}, {2, -5}, {3, 7}, {4, 8}, {6, 99}, {5, 1}}, false);
    // Amounts replace the totals instead of adding to them, and -5 is raised to 0. The 99 for id 6
    // is ignored, so adCard keeps its 10, while id 4 sets Xp to 8.
    EXPECT_EQ(Wallet(), WalletOf(100, 0, 7, 10, 8));
    EXPECT_EQ(events.money, 0);
    // The second argument decides whether the money event is raised; the call above passed false
    // and raised none.
    gateway->SetRewards({{1, 1}}, true);
    EXPECT_EQ(events.money, 1);
}

TEST_F(PlayerDataManagerTest, RewardsWithoutALoggedInPlayerChangeNothing)
{
    LogCapture log;
    gateway->AddRewards(S2CEmailGetRewards{{{1, 30}}});
    gateway->SetRewards({{1, 30}}, true);
    // Both calls log an error and create no wallet, so nothing is stored under player 0 that a
    // later login would miss.
    EXPECT_EQ(gateway->GlobalConfigSaveData(), nullptr);
    EXPECT_FALSE(prefs::HasKey("0_GlobalConfigSavaData"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(events.money, 1) << "a push asked for is made even before the login";
}

TEST_F(PlayerDataManagerTest, TheNewHeroListDrivesTheBookRedDot)
{
    RedNodeMgr& dots = RedNodeMgr::Instance();
    gateway->UnlockPlayerNewHero(5);
    // A repeated hero is not added again: the list still has one entry and the dot count stays 1.
    gateway->UnlockPlayerNewHero(5);
    ASSERT_TRUE(gateway->PlayerUnlockNewHero());
    EXPECT_EQ(*gateway->PlayerUnlockNewHero(), std::vector<int32_t>{5});
    EXPECT_EQ(dots.GetRedCount(RedNodeEnum::Main_Book_Hero), 1);
    // Unlocking changes just the list in memory and the dot. The user record is first written when
    // a listed hero is removed.
    EXPECT_FALSE(prefs::HasKey("0_UserSaveData"));

    gateway->UnlockPlayerNewHero(8);
    // Hero 99 is not in the list, so nothing is saved and no event is raised.
    gateway->RemovePlayerNewHero(99);
    EXPECT_FALSE(prefs::HasKey("0_UserSaveData"));
    EXPECT_EQ(events.redPoint, 0);

    // Removing a listed hero saves the record, updates the dot and raises the event. Of 5 and 8
    // the 8 is left, so the node stays at 1 and its parent Main shows 1 as well.
    gateway->RemovePlayerNewHero(5);
    EXPECT_EQ(dots.GetRedCount(RedNodeEnum::Main_Book_Hero), 1);
    EXPECT_EQ(dots.GetRedCount(RedNodeEnum::Main), 1);
    EXPECT_EQ(events.redPoint, 1);
    EXPECT_EQ(gateway->GetUserSaveData().PlayerUnlockNewHero, std::vector<int32_t>{8});

    // Passing no list leaves an empty one behind, which is not the same as holding none: the
    // optional has a value afterwards.
    gateway->SetPlayerNewHero(std::nullopt);
    ASSERT_TRUE(gateway->PlayerUnlockNewHero());
    EXPECT_TRUE(gateway->PlayerUnlockNewHero()->empty());
    EXPECT_EQ(dots.GetRedCount(RedNodeEnum::Main_Book_Hero), 0);
}

// The dot is set by hand to a count that matches no list. With no list held, removing clears that
// count but creates no list and raises no event.
TEST_F(PlayerDataManagerTest, RemovingWithNoListHeldOnlyClearsTheDot)
{
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Book_Hero, 4);
    gateway->RemovePlayerNewHero(1);
    EXPECT_EQ(RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Book_Hero), 0);
    EXPECT_FALSE(gateway->PlayerUnlockNewHero());
    EXPECT_EQ(events.redPoint, 0);
}

TEST_F(PlayerDataManagerTest, TheDefaultUserRecordCarriesTheLoginChannel)
{
    UserSaveData user = gateway->GetUserSaveData();
    EXPECT_EQ(user.Channel, "guest");
    // Empty secrets are stored as empty text, without the mark of a sealed value.
    EXPECT_EQ(
        prefs::GetString("0_UserSaveData"),
        R"({"PlayerOpenId":"","PlayerId":0,"PlayerName":"","Email":"","Avatar":"","AvatarFrame":"","Channel":"guest",)"
        R"("Password":"","LoginType":"","WebIcon":"","kid":"","macKey":"","PlayerUnlockNewHero":[]})");
}

// Fills three fields that are stored sealed, Email, Password and macKey, and kid, which is stored
// readable, so tests can tell the two kinds apart.
UserSaveData Account()
{
    UserSaveData user;
    user.PlayerId = 42;
    user.Email = "who@example.org";
    user.Password = "hunter2-Pa55";
    user.kid = "kid-1";
    user.macKey = "mac-Key-987";
    return user;
}

TEST_F(PlayerDataManagerTest, SecretsAreStoredOnlyProtectedAndNeverLogged)
{
    gateway->SetPlayerId(42);
    LogCapture log;
    gateway->SaveByJsonEx(PlayerDataConst::User, Account());
    const std::string stored = prefs::GetString("42_UserSaveData");
    EXPECT_EQ(stored.find("hunter2-Pa55"), std::string::npos);
    EXPECT_EQ(stored.find("mac-Key-987"), std::string::npos);
    // The mark must directly follow the opening quote, which shows a sealed value in the field and
    // not merely a missing one.
    EXPECT_NE(stored.find(std::string("\"Password\":\"") + std::string(engine::CredentialStore::kMark)),
              std::string::npos);
    EXPECT_EQ(stored.find("who@example.org"), std::string::npos);  // the e-mail is a credential too

    // Loading opens the sealed fields again, so the record equals the one saved. It also puts the
    // load's log lines under the check below.
    const UserSaveData back = gateway->GetUserSaveData();
    EXPECT_EQ(back, Account());
    for (const LogLine& line : log.lines) {
        EXPECT_EQ(line.message.find("hunter2"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("who@example.org"), std::string::npos) << line.message;
        // Sealed text must stay out of the log too, not just the readable secrets.
        EXPECT_EQ(line.message.find("enc:"), std::string::npos) << line.message;
    }
    EXPECT_TRUE(log.Contains("UserSaveData 保存成功, key = 42_UserSaveData, 数据 = "));
    EXPECT_TRUE(log.Contains("UserSaveData 读取成功, key = 42_UserSaveData, 数据 = "));
}

TEST_F(PlayerDataManagerTest, ASecretThatLooksProtectedIsStillSealed)
{
    UserSaveData user = Account();
    // A save that took the mark as a sign of an already sealed value would store this password
    // readable. Sealing therefore must not depend on how the text begins.
    user.Password = std::string(engine::CredentialStore::kMark) + "typed-by-the-player";
    gateway->SaveByJsonEx(PlayerDataConst::User, user);
    EXPECT_EQ(prefs::GetString("0_UserSaveData").find("typed-by-the-player"), std::string::npos);
    EXPECT_EQ(gateway->GetUserSaveData().Password, user.Password);
}

TEST_F(PlayerDataManagerTest, NoRecordTextIsLogged)
{
    gateway->SetPlayerId(42);
    LogCapture log;
    Wallet().CoinBar = 123456;
    gateway->SaveByJsonEx(PlayerDataConst::GlobalConfig, gateway->GlobalConfigSaveData());
    gateway->LoadFromJsonEx<GlobalConfigSavaData>(PlayerDataConst::GlobalConfig);
    // One line for the save and one for the load; neither quotes a value or a member name of the
    // record.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FALSE(log.Contains("123456"));
    EXPECT_FALSE(log.Contains("CoinBar"));
}

// A stored value without the mark is returned as it stands, which keeps records from before the
// sealing readable. Saving the loaded record is what seals them, after which the same password
// still reads back.
TEST_F(PlayerDataManagerTest, APlainLegacySecretReadsUnchangedAndIsProtectedAtTheNextSave)
{
    gateway->SetPlayerId(42);
    prefs::SetString(
        "42_UserSaveData",
        R"({"PlayerOpenId":"o","PlayerId":42,"Email":"who@example.org","Password":"old-plain","kid":"k","macKey":"old-mac"})");
    UserSaveData user = gateway->GetUserSaveData();
    EXPECT_EQ(user.Password, "old-plain");
    EXPECT_EQ(user.macKey, "old-mac");

    gateway->SaveByJsonEx(PlayerDataConst::User, user);
    const std::string stored = prefs::GetString("42_UserSaveData");
    EXPECT_EQ(stored.find("old-plain"), std::string::npos);
    EXPECT_EQ(stored.find("old-mac"), std::string::npos);
    EXPECT_EQ(gateway->GetUserSaveData().Password, "old-plain");
}

TEST_F(PlayerDataManagerTest, ARecordCopiedWithoutTheKeyFileReadsAsEmptySecrets)
{
    gateway->SetPlayerId(42);
    gateway->SaveByJsonEx(PlayerDataConst::User, Account());
    // The save above created the key file; the assertion stops the test if there was none to
    // delete, as the rest would then prove nothing.
    ASSERT_EQ(std::remove(engine::CredentialStore::KeyPath().c_str()), 0);

    LogCapture log;
    const UserSaveData user = gateway->GetUserSaveData();
    // Sealed fields that cannot be opened become empty instead of showing sealed text, and a
    // warning is logged. The other fields load normally, as kid shows. The key was removed while
    // the gateway was running, so it is not served from memory.
    EXPECT_EQ(user.Password, "");
    EXPECT_EQ(user.macKey, "");
    EXPECT_EQ(user.Email, "");
    EXPECT_EQ(user.kid, "kid-1");
    EXPECT_GE(log.Count(engine::LogType::Warning), 1);
}

TEST_F(PlayerDataManagerTest, TheHeroEffectRecordIsReadAtEveryAccess)
{
    EXPECT_EQ(gateway->HeroGameSaveData(), HeroGameSaveData{});
    EXPECT_TRUE(prefs::HasKey("0_HeroGameSaveData"));
    HeroGameSaveData changed;
    changed.GangTie = 4;
    gateway->SaveByJsonEx(PlayerDataConst::HeroGameSaveData, changed);
    // The change went to the store through SaveByJsonEx, not through the accessor, so seeing 4
    // here means the accessor read the store again.
    EXPECT_EQ(gateway->HeroGameSaveData().GangTie, 4);
}

TEST_F(PlayerDataManagerTest, DisposeSavesTheHeldWalletOrTheEmptyText)
{
    gateway->Dispose();
    EXPECT_TRUE(prefs::HasKey("0_GlobalConfigSavaData"));
    // Before the login no wallet is held, so empty text is stored under player 0. The fallback "x"
    // would be returned for an absent key, which tells the two apart.
    EXPECT_EQ(prefs::GetString("0_GlobalConfigSavaData", "x"), "");

    gateway->SetPlayerId(42);
    Wallet().Xp = 9;
    // The new Xp was set in memory only; Dispose is the step that writes it. The gateway had been
    // disposed once before and still accepts a login.
    gateway->Dispose();
    EXPECT_NE(StoredWallet().find("\"Xp\":9"), std::string::npos);
}

// The logged flag says whether parsing the text should leave exactly one error.
struct RateCase {
    const char* text;
    HeroRateSaveData expected;
    bool logged;
};

HeroRateSaveData Rates(int32_t normal, int32_t forever, int32_t rot, int32_t lease)
{
    HeroRateSaveData rates;
    rates.normalHeroRate = normal;
    rates.foreverHeroRate = forever;
    rates.rotHeroRate = rot;
    rates.leaseHeroRate = lease;
    return rates;
}

// Four numbers are needed and further ones are ignored: "1,2,3,4,5" reads as 1, 2, 3, 4. Too few,
// an empty part or a part that is no number gives the defaults 100, 0, 0, 0 for the whole record,
// so "1,x,3,4" does not keep its 1. Empty text gives the same defaults but counts as normal and
// logs nothing. Negative numbers are taken as they are.
TEST(HeroRateSaveDataTest, TextConstructorCases)
{
    const std::vector<RateCase> cases = {
        {"", Rates(100, 0, 0, 0), false},        {"10,20,30,40", Rates(10, 20, 30, 40), false},
        {"1,2,3,4,5", Rates(1, 2, 3, 4), false}, {"-1,0,0,0", Rates(-1, 0, 0, 0), false},
        {"1,2", Rates(100, 0, 0, 0), true},      {"1,x,3,4", Rates(100, 0, 0, 0), true},
        {"1,,3,4", Rates(100, 0, 0, 0), true},
    };
    EXPECT_EQ(HeroRateSaveData(), Rates(100, 0, 0, 0));
    for (const RateCase& c : cases) {
        // A new capture per case, so the error count does not include earlier cases.
        LogCapture log;
        EXPECT_EQ(HeroRateSaveData(c.text), c.expected) << c.text;
        EXPECT_EQ(log.Count(engine::LogType::Error), c.logged ? 1 : 0) << c.text;
    }
}

}  // namespace
