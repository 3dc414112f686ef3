/*
 * Drives a run's start by hand: the test puts money in the wallet, starts the managers, then plays
 * the server by passing a seed answer or a failure to SeedCollect. What follows is read from the
 * wallet, the stored records, the open panels and the state changes kept by the fake shell.
 * Restart destroys the scene and the shell with it, so a test that restarts installs the shell
 * again before it starts a run. The last test needs none of this and checks the seed arithmetic on
 * a local SeedCollect.
 */
#include "RunFixture.h"
#include "battle/run/AdWaiver.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/SeedCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "engine/Clock.h"
#include "engine/Record.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

class RunSeedTest : public RunTest {
protected:
    RunSeedTest() { InstallShell(); }
    // The difficulty is set before BattleManager::Init so that the new run takes it; AnswerSeed
    // later reads it back from BattleManager as DifficultyId.
    void StartRun(int32_t difficulty)
    {
        CampManager::Instance().Init();
        DifficultyManager::Instance().Init();
        DifficultyManager::Instance().SetDifficultyEx(difficulty);
        BattleManager::Instance().Init();
    }
};

TEST_F(RunSeedTest, ANewRunTakesTheServersSeedAndOnlyHigherDifficultiesCostTenGoldBars)
{
    // Both passes start with 15 gold bars: difficulty 1 leaves 15, difficulty 2 leaves 15 - 10 =
    // 5.
    for (const int32_t difficulty : {1, 2}) {
        Restart(true);
        InstallShell();
        Wallet().CoinBar = 15;
        StartRun(difficulty);
        const ::Seed request = SeedCollect::NewRunRequest(difficulty);
        EXPECT_EQ(request.stageType, difficulty);
        EXPECT_EQ(request.stageMode, 1);
        EXPECT_EQ(request.seed, 0) << "0 asks for a new seed";
        EXPECT_EQ(SeedCollect::Instance().Seed(), 0) << "the seed is the server's";
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBattlePanel)) << "no run screen before the seed";
        AnswerSeed(SeedAnswer(4242));
        EXPECT_EQ(SeedCollect::Instance().Seed(), 4242);
        EXPECT_EQ(BattleManager::Instance().uniqueId, "u4242");
        EXPECT_EQ(Wallet().CoinBar, difficulty == 1 ? 15 : 5);
        EXPECT_EQ(Stored("SeedSaveData"), R"({"SeedStr":"s4242","Seed":4242,"SeedLevel":1})");
        EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UIBattlePanel));
    }
    Wallet().CoinBar = 4;
    Restart(true);
    InstallShell();
    Wallet().CoinBar = 4;
    StartRun(3);
    AnswerSeed(SeedAnswer(1));
    EXPECT_EQ(Wallet().CoinBar, 0) << "a local charge never takes a balance below 0";
}

TEST_F(RunSeedTest, AResumedRunTakesItsStoredSeedWithoutAskingAndDrawsTheSameLevels)
{
    StartRun(1);
    AnswerSeed(SeedAnswer(31));
    const std::string record = Stored("SeedSaveData");
    BattleManager::Instance().Dispose();
    // Without the argument Restart keeps the storage, so the new singletons find the seed record
    // of the first start. AnswerSeed is left out after it on purpose: the seed has to come from
    // that record.
    Restart();
    InstallShell();
    calls.clear();
    StartRun(1);
    EXPECT_EQ(SeedCollect::Instance().Seed(), 31) << "at once, without an answer";
    EXPECT_EQ(Stored("SeedSaveData"), record);
    EXPECT_EQ(GongPinCollect::Instance().GongPinWeight().size(), 60u) << "the tribute grid was drawn";
    EXPECT_FALSE(BattleManager::Instance().levelBossStr.empty());
}

TEST_F(RunSeedTest, ALostOrRefusedSeedRequestReturnsToTheLobbyWithAMessageAndChargesNothing)
{
    // Two failures with one required outcome: a request that fails outright, and an answer that
    // arrives but does not parse.
    for (const bool answerIsGarbage : {false, true}) {
        Restart(true);
        InstallShell();
        Wallet().CoinBar = 50;
        StartRun(2);
        if (answerIsGarbage)
            SeedCollect::Instance().OnSeedAnswer(2, "not json");
        else
            SeedCollect::OnSeedFailed();
        EXPECT_EQ(shell->changes, std::vector<EGameState>{EGameState::EnterGame});
        EXPECT_TRUE(Toast(SeedCollect::SeedFailedMessage));
        EXPECT_EQ(Wallet().CoinBar, 50);
        EXPECT_TRUE(Stored("GameSaveData").empty()) << "a run that never got its seed is not offered again";
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBattlePanel));
    }
}

TEST_F(RunSeedTest, ASeedChallengeChargesItsDiamondsOnceJoinedAndPlaysTheChallengesSeedAndCamp)
{
    Wallet().Diamond = 30;
    Wallet().CoinBar = 20;
    DifficultyManager::Instance().Init();
    DifficultyManager::Instance().SetDifficultyEx(2);
    CampManager::Instance().Init();
    LanXingFuNet::PkInfo challenge;
    challenge.id = 12;
    challenge.seed = 777;
    // Country 10002 is expected to become camp 2 once the challenge is joined.
    challenge.country = 10002;
    const ::Seed request = SeedCollect::ChallengeRequest(2, challenge);
    EXPECT_EQ(request.stageType, 2);
    EXPECT_EQ(request.stageMode, 2);
    EXPECT_EQ(request.seed, 777);
    // Joining takes two answers. The seed answer alone leaves the 30 diamonds as they are; the
    // joined answer takes the price, 30 - 25 = 5, and sets up the run.
    SeedCollect::Instance().OnChallengeSeed(challenge, challenge.country, 25, SeedAnswer(777));
    EXPECT_EQ(Wallet().Diamond, 30) << "nothing is charged before the challenge is joined";
    const SeedRes answer = *engine::FromJson<SeedRes>(SeedAnswer(777));
    const PkchallengeReq join = SeedCollect::JoinRequest(challenge, answer);
    EXPECT_EQ(join.pkGameId, 12);
    EXPECT_EQ(join.uniqueId, "u777");
    SeedCollect::Instance().OnChallengeJoined(challenge, challenge.country, answer, 25);
    EXPECT_EQ(Wallet().Diamond, 5);
    EXPECT_EQ(Wallet().CoinBar, 20) << "no gold bars on this path";
    EXPECT_FALSE(BattleManager::Instance().intiSeed) << "the challenge run does not ask for its own seed";
    EXPECT_EQ(SeedCollect::Instance().Seed(), 777);
    EXPECT_EQ(BattleManager::Instance().CampId, 2);
    EXPECT_EQ(BattleManager::Instance().pkInfo.id, 12);
    EXPECT_EQ(shell->battleType, EBattleType::Seed);
    CampManager::Instance().SetData();
    EXPECT_TRUE(CampManager::Instance().IsSeedBattle());
    EXPECT_EQ(CampManager::Instance().GetSeedBattleId(), 12);

    Restart(true);
    InstallShell();
    Wallet().Diamond = 30;
    SeedCollect::Instance().OnChallengeSeed(challenge, challenge.country, 25, SeedAnswer(777));
    SeedCollect::OnChallengeFailed();
    EXPECT_EQ(Wallet().Diamond, 30) << "a challenge that could not be joined costs nothing";
    EXPECT_TRUE(Toast(SeedCollect::SeedFailedMessage));
}

TEST_F(RunSeedTest, AdsAreWaivedUntilTheWalletsDateUnderTheInjectedClock)
{
    struct Case {
        const char* date;
        bool waived;
    };
    // The start is midnight UTC, and the offset of 480 minutes makes it 08:00 local, the time the
    // dates below are compared with.
    auto clock = std::make_shared<engine::TestClock>(1.0 / 60, 1798761600000, 480);  // 2027-01-01 08:00 local
    engine::Time::SetClock(clock);
    // The end is exclusive: one second after now still waives, now itself does not. Slashes and a
    // T separator are accepted, while an empty, unreadable or impossible date (month 13) means no
    // waiver.
    for (const Case& c : {Case{"", false}, Case{"2027-01-01 08:00:01", true}, Case{"2027-01-01 08:00:00", false},
                          Case{"2026-12-31", false}, Case{"2027/01/02", true}, Case{"2027-01-01T09:00:00", true},
                          Case{"soon", false}, Case{"2027-13-01", false}}) {
        EXPECT_EQ(AdWaiver::Holds(c.date, engine::Time::LocalNow()), c.waived) << c.date;
    }
    Wallet().adExpiredDate = "2027-01-01 09:00:00";
    StartRun(1);
    AnswerSeed(SeedAnswer(3, false));
    EXPECT_FALSE(BattleManager::Instance().adFreeBattle) << "freeAd false leaves the flag as it was";
    BattleManager::Instance().Dispose();
    // Dispose leaves the stored seed in place, so this start resumes without an answer; the waiver
    // until 09:00 holds at 08:00.
    StartRun(1);
    EXPECT_TRUE(BattleManager::Instance().adFreeBattle) << "a resumed run always tests the waiver again";
    // Two hours on it is 10:00 local, past the wallet's 09:00, so the next resume drops the flag.
    clock->SetUtcMillis(1798761600000 + 2 * 3600 * 1000);
    BattleManager::Instance().Dispose();
    StartRun(1);
    EXPECT_FALSE(BattleManager::Instance().adFreeBattle);
}

TEST(SeedFormulaTest, WrapsIn32Bits)
{
    struct Case {
        int32_t seed, round, site, refresh, expected;
    };
    // The values fit seed * 1000 + site * 100 + round * 10 + refresh, wrapped to 32 bits:
    // 123456000 + 800 + 30 = 123456830, and 3000000810 - 2^32 = -1294966486. The last two cases
    // meet at 7120, since round 12 at site 0 adds 120, as does round 2 at site 1.
    for (const Case& c : {Case{123456, 3, 8, 0, 123456830}, Case{3000000, 1, 8, 0, -1294966486},
                          Case{-5, 2, 1, 3, -4877}, Case{7, 12, 0, 0, 7120}, Case{7, 2, 1, 0, 7120}}) {
        SeedCollect seeds;
        seeds.SetSeed(c.seed);
        EXPECT_EQ(seeds.getRandomSeed(c.round, c.site, c.refresh), c.expected) << c.seed;
    }
}

}  // namespace
