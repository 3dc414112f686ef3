#include <gtest/gtest.h>

#include "NetFixture.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "net/login/StartUpLogin.h"

namespace {

class LoginTest : public NetFixture {
protected:
    bool LoggedIn()
    {
        return FramesUntil([this] { return !shell->states.empty() && !net->token.empty(); });
    }
};

TEST_F(LoginTest, AFirstStartRegistersAGuestAndTheNextStartLogsInWithTheSavedRecord)
{
    StartUpLogin::AutoLogin();
    ASSERT_TRUE(LoggedIn());
    EXPECT_EQ(shell->states, std::vector<EGameState>{EGameState::EnterGame});
    const std::string playerId = engine::Preferences::GetString("PlayerId");
    ASSERT_FALSE(playerId.empty());
    EXPECT_EQ(engine::Preferences::GetString("GuestPlayerId"), playerId);  // a guest writes both
    auto record = PlayerDataManager::Instance().LoadFromJsonEx<UserSaveData>(PlayerDataConst::User);
    ASSERT_TRUE(record);
    EXPECT_EQ(std::to_string(record->PlayerId), playerId);
    EXPECT_EQ(record->Channel, "guest");
    EXPECT_EQ(record->PlayerOpenId, net->openId);
    EXPECT_EQ(Global::advideoNum, 10);  // the login answer's allowance
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->CoinBar, 50);

    // The next start: the saved account logs in at once, nothing is registered again.
    const std::string firstToken = net->token;
    shell->states.clear();
    net->token.clear();
    log.lines.clear();
    StartUpLogin::AutoLogin();
    ASSERT_TRUE(LoggedIn());
    EXPECT_NE(net->token, firstToken);
    EXPECT_FALSE(log.Contains("/api/u/register"));
    EXPECT_EQ(engine::Preferences::GetString("PlayerId"), playerId);
}

}  // namespace
