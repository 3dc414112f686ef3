/*
 * Checks how WalletAnswer::Apply merges a JSON answer into the saved wallet. Each row starts from
 * the same known wallet, applies one answer and compares six wallet fields, so a member that is
 * absent or of the wrong type shows up as an unchanged starting value.
 */
#include <gtest/gtest.h>

#include "core/save/PlayerDataManager.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Preferences.h"
#include "net/WalletAnswer.h"

namespace {

class WalletAnswerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        engine::Preferences::DeleteAll();
        PlayerDataManager::Instance().SetPlayerId(7);
        // Fetched again after the reset, because a pointer from an earlier SetUp may refer to data
        // of the previous singleton.
        wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
        ASSERT_NE(wallet, nullptr);
        *wallet = GlobalConfigSavaData{};
        wallet->CoinBar = 100;
        wallet->Diamond = 50;
        wallet->LanXingFu = 3;
        wallet->adCard = 2;
        wallet->adExpiredDate = "2030-01-01 00:00:00";
        wallet->adExpiredDays = 600;
    }
    void TearDown() override { ResetSingletonsForTests(); }
    GlobalConfigSavaData* wallet = nullptr;
};

TEST_F(WalletAnswerTest, OnlyTheMembersAnAnswerHoldsOverwriteTheWallet)
{
    struct Case {
        const char* answer;
        // Expected result of Apply. An empty object counts as read though it changes nothing; an
        // array or empty text does not.
        bool read;
        // In the mixed row a diamond of -5 is stored as 0, while the quoted "12" and the null
        // leave LanXingFu at 3 and adCard at 2.
        int64_t coinBar, diamond, lxFu, adCard, adExpiredDays;
        const char* adExpiredDate;
    };
    const Case cases[] = {
        {R"({"ingot":7})", true, 7, 50, 3, 2, 600, "2030-01-01 00:00:00"},
        {R"({"ingot":1,"diamond":2,"lxFu":0,"adCard":9,"adExpiredDays":86400,"adExpiredDate":"2031-02-03 04:05:06"})",
         true, 1, 2, 0, 9, 86400, "2031-02-03 04:05:06"},
        {R"({"diamond":-5,"lxFu":"12","adCard":null})", true, 100, 0, 3, 2, 600, "2030-01-01 00:00:00"},
        {R"({})", true, 100, 50, 3, 2, 600, "2030-01-01 00:00:00"},
        {R"([1,2])", false, 100, 50, 3, 2, 600, "2030-01-01 00:00:00"},
        {"", false, 100, 50, 3, 2, 600, "2030-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The framework runs SetUp once per test, not per row, so it is called here to undo what
        // the previous row wrote.
        SetUp();
        EXPECT_EQ(WalletAnswer::Apply(c.answer), c.read);
        EXPECT_EQ(wallet->CoinBar, c.coinBar);
        EXPECT_EQ(wallet->Diamond, c.diamond);
        EXPECT_EQ(wallet->LanXingFu, c.lxFu);
        EXPECT_EQ(wallet->adCard, c.adCard);
        EXPECT_EQ(wallet->adExpiredDays, c.adExpiredDays);
        EXPECT_EQ(wallet->adExpiredDate, c.adExpiredDate);
    }
}

}  // namespace
