/*
 * Drives the client's guest, e-mail and platform logins, and the logout, against a local game
 * server. A login runs over many frames, so the tests start it and then pump frames until the game
 * is entered, a dialog is open or a callback has fired. The outcome is judged by the states the
 * shell received, the dialog on screen, the stored preferences and the log. Faults sent to the
 * server make chosen calls fail. Log lines add up over a whole test, so the request counts do too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "NetFixture.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "net/login/GuestIdentity.h"
#include "net/login/StartUpLogin.h"
#include "net/login/TapTapMgr.h"

namespace {

class AccountFlowsTest : public NetFixture {
protected:
    void SetUp() override
    {
        NetFixture::SetUp();
        TapTapMgr::ResetForTests();
        // The binding is a member because the event must still reach the handler after SetUp has
        // returned.
        loginFailed.emplace(this, &AccountFlowsTest::OnLoginFailed);
        EventMgr::Instance().RegistEvent(EventEnum::LoginFailed, *loginFailed);
    }
    void OnLoginFailed(const engine::Args&) { ++loginFailedPushes; }

    // True once the shell has received a state and no login is running. States left from an
    // earlier login would satisfy the first half at once, so a test that logs in repeatedly clears
    // `shell->states` before each attempt.
    bool EnteredGame()
    {
        return FramesUntil([this] { return !shell->states.empty() && !net->LoginInFlight(); });
    }
    // The login attempt is over and a dialog offers the way back.
    bool EndedInDialog(double seconds = 10)
    {
        return FramesUntil([this] { return !net->LoginInFlight() && Dialog() != nullptr; }, seconds);
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int LinesWith(const std::string& part) const
    {
        int n = 0;
        for (const LogLine& line : log.lines) n += line.message.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // Requests are counted by the line the client logs when it sends. The text after the path
    // closes it, so a longer path that merely begins with the same characters is not counted. A
    // change to the wording of that log line breaks these counts.
    int Sent(const std::string& path) const { return LinesWith("协议" + server.BaseUrl() + path + ", 发送数据"); }
    // The raw stored text of the current player's user record (the protected form).
    std::string StoredUserRecord() const
    {
        return engine::Preferences::GetString(PlayerDataManager::Instance().SaveKey(PlayerDataConst::User));
    }

    std::optional<EventBinding> loginFailed;
    int loginFailedPushes = 0;
};

TEST_F(AccountFlowsTest, AFirstGuestLoginRegistersOnceAndKeepsTheInstallSecretOnlyProtected)
{
    StartUpLogin::GuestLogin();
    ASSERT_TRUE(EnteredGame());
    EXPECT_EQ(shell->states, std::vector<EGameState>{EGameState::EnterGame});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Sent("/api/u/register"), 1);
    // Two logins around one registration: the server does not know the new guest at the first, and
    // the second follows the registration.
    EXPECT_EQ(Sent("/api/u/login"), 2);
    const std::string id = engine::Preferences::GetString("PlayerId");
    // The guest id equals the player id after a guest login; the e-mail test expects it to be
    // empty.
    EXPECT_EQ(engine::Preferences::GetString("GuestPlayerId"), id);

    const std::string secret = GuestIdentity::OpenId();
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(net->openId, secret);
    // Loading through the manager gives the secret back in clear, while the raw strings in the
    // preferences must not contain it. Both halves are needed: a record that had lost the secret
    // would pass the second check alone.
    auto record = PlayerDataManager::Instance().LoadFromJsonEx<UserSaveData>(PlayerDataConst::User);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->PlayerOpenId, secret);
    EXPECT_EQ(StoredUserRecord().find(secret), std::string::npos);
    EXPECT_EQ(engine::Preferences::GetString(GuestIdentity::PreferenceKey).find(secret), std::string::npos);
    EXPECT_FALSE(log.Contains(secret)) << "the secret is a credential: never logged";
}

TEST_F(AccountFlowsTest, AnAnswerOfTenThousandAndOneToEveryCallRegistersOnceThenShowsTheLoginFailedDialog)
{
    // The count of 1000 outlasts the test, so the registration gets the same answer as the login.
    // The client must stop there instead of going round between the two calls.
    Fault(R"({"path":"*","kind":"code","code":10001,"message":"账号不存在","count":1000})");
    StartUpLogin::GuestLogin();
    ASSERT_TRUE(EndedInDialog());
    // A second of extra frames gives a late repeat the time to show up in the counts.
    Frames(60);
    EXPECT_EQ(Sent("/api/u/register"), 1);
    EXPECT_EQ(Sent("/api/u/login"), 1);
    EXPECT_EQ(DialogShown(), "0 提示! 登录失败\n请重新登录");
    CloseDialog();
    // The login panel may try again: the attempt is over, and the next one registers once more.
    EXPECT_FALSE(net->LoginInFlight());
    StartUpLogin::GuestLogin();
    // The log still holds the first attempt, so one more registration makes the count 2.
    ASSERT_TRUE(FramesUntil([this] { return Sent("/api/u/register") == 2 && !net->LoginInFlight(); }));
    Frames(30);
    EXPECT_EQ(Sent("/api/u/register"), 2);
}

TEST_F(AccountFlowsTest, ASecondLoginWhileTheFirstRunsIsRefused)
{
    StartUpLogin::GuestLogin();
    StartUpLogin::GuestLogin();
    StartUpLogin::AutoLogin();
    ASSERT_TRUE(EnteredGame());
    Frames(30);
    EXPECT_EQ(shell->states, std::vector<EGameState>{EGameState::EnterGame});
    EXPECT_EQ(Sent("/api/u/register"), 1);
    // Three calls were made and the first one runs; the second guest login and the automatic login
    // each leave one refusal line.
    EXPECT_EQ(LinesWith("登录进行中，不重复登录"), 2);
}

// Every way a login can go wrong ends in a dialog with the way back, never a waiting screen.
TEST_F(AccountFlowsTest, EveryFailureOfTheLoginEndsInADialog)
{
    // `dialog` is compared with the full string from `DialogShown`, title and message included.
    // `pushesLoginFailed` tells whether the LoginFailed event must arrive by the time the dialog
    // has been confirmed.
    struct Case {
        const char* fault;
        const char* dialog;
        bool pushesLoginFailed;
    };
    // Lost, late and unreadable answers share the general login-failed dialog. An answer with a
    // readable error code shows the server's own message under a title that depends on the code,
    // and for 50000 and 40000 no LoginFailed event follows.
    const Case cases[] = {
        {R"({"path":"/api/u/login","kind":"drop","count":8})", "0 提示! 登录失败\n请重新登录", true},
        {R"({"path":"/api/u/login","kind":"status","status":503,"count":8})", "0 提示! 登录失败\n请重新登录", true},
        {R"({"path":"/api/u/login","kind":"delay","delayMs":900,"count":8})", "0 提示! 登录失败\n请重新登录", true},
        {R"({"path":"/api/u/login","kind":"notBase64"})", "0 提示! 登录失败\n请重新登录", true},
        {R"({"path":"/api/u/login","kind":"noCode"})", "0 提示! 登录失败\n请重新登录", true},
        {R"({"path":"/api/u/login","kind":"dataString"})", "0 提示! 登录失败\n请重新登录", true},
        {R"({"path":"/api/u/login","kind":"code","code":10003,"message":"不支持"})", "0 Net Error! 不支持", true},
        {R"({"path":"/api/u/login","kind":"code","code":50000,"message":"坏了"})", "0 Error 坏了", false},
        {R"({"path":"/api/u/register","kind":"drop","count":8})", "0 提示! 登录失败\n请重新登录", true},
        {R"({"path":"/api/u/register","kind":"code","code":40000,"message":"不行"})", "0 提示 不行", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fault may have uses left when its case ends, such as a count of 8 that was not used
        // up. Without the clearing it would strike the next case as well.
        Fault(R"({"clear":true})");
        engine::Preferences::DeleteKey(GuestIdentity::PreferenceKey);  // a new guest: the registration runs
        Fault(c.fault);
        loginFailedPushes = 0;
        shell->states.clear();
        StartUpLogin::GuestLogin();
        ASSERT_TRUE(EndedInDialog(20));
        EXPECT_EQ(DialogShown(), c.dialog);
        EXPECT_TRUE(shell->states.empty());
        // The events are counted after the confirmation and three more frames, so a push caused by
        // the button is included.
        Dialog()->OnConfirm();
        Frames(3);
        // Only whether the event came is compared, not how often.
        EXPECT_EQ(loginFailedPushes > 0, c.pushesLoginFailed);
    }
}

TEST_F(AccountFlowsTest, TheServerDownEndsInTheLoginFailedDialog)
{
    // With the server stopped the connection itself fails, unlike the injected faults above, which
    // need a running server.
    server.Stop();
    StartUpLogin::GuestLogin();
    ASSERT_TRUE(EndedInDialog());
    EXPECT_EQ(DialogShown(), "0 提示! 登录失败\n请重新登录");
}

TEST_F(AccountFlowsTest, TheLoginFailedDialogWaitsForAnOpenDialogInsteadOfBeingLost)
{
    UIManager::ShowConfirmPanel(EConfirmType::Single, "提示", "另一个对话框");
    ASSERT_NE(Dialog(), nullptr);
    net->LoginFailed();
    // After the first dialog closes, one login-failed dialog must appear, and ten frames after
    // that one closes there must be none. A queue that kept both requests would open a second.
    net->LoginFailed();  // asked twice while waiting: shown once
    Frames(10);
    EXPECT_EQ(DialogShown(), "0 提示 另一个对话框");
    CloseDialog();
    ASSERT_TRUE(FramesUntil([this] { return DialogShown() == "0 提示! 登录失败\n请重新登录"; }));
    CloseDialog();
    Frames(10);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(AccountFlowsTest, AnEmailAccountRegistersLogsInAndAWrongPasswordShowsTheDialog)
{
    bool done = false;
    // The callback writes to a local by reference, so the test waits for it before going on.
    net->RegisterAccount("孙伯符", "bofu@wu.cn", "little-conqueror", [&] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    const std::string id = engine::Preferences::GetString("PlayerId");
    EXPECT_FALSE(id.empty());
    // The raw record must show neither password nor address, while the load below has to return
    // the password unchanged.
    EXPECT_EQ(StoredUserRecord().find("little-conqueror"), std::string::npos);
    EXPECT_EQ(StoredUserRecord().find("bofu@wu.cn"), std::string::npos);
    auto record = PlayerDataManager::Instance().LoadFromJsonEx<UserSaveData>(PlayerDataConst::User);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Password, "little-conqueror");
    EXPECT_EQ(record->Channel, "app");

    // The channel is global state that the login works with, so it is set before the call. The
    // account is given by the last two arguments alone.
    Global::channelEneum = ChannelEneum::app;
    net->Login(nullptr, "", "", "", "bofu@wu.cn", "wrong-password");
    ASSERT_TRUE(EndedInDialog());
    EXPECT_EQ(DialogShown(), "0 Net Error! 账号或密码错误");
    Dialog()->OnConfirm();
    Frames(2);
    // The handler has counted since SetUp, so exactly one push means that the registration caused
    // none.
    EXPECT_EQ(loginFailedPushes, 1);
    EXPECT_TRUE(shell->states.empty());

    net->Login(nullptr, "", "", "", "bofu@wu.cn", "little-conqueror");
    ASSERT_TRUE(EnteredGame());
    // The login must lead back to the player created by the registration, not to a new one.
    EXPECT_EQ(engine::Preferences::GetString("PlayerId"), id);
    EXPECT_TRUE(engine::Preferences::GetString("GuestPlayerId").empty()) << "not a guest";
    EXPECT_FALSE(log.Contains("little-conqueror"));
}

TEST_F(AccountFlowsTest, ALoginWithoutARecordKeepsTheNewHeroMarksOfTheRecordOnTheDevice)
{
    bool done = false;
    net->RegisterAccount("周公瑾", "gongjin@wu.cn", "red-cliffs", [&] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    // This is a copy, so the marks reach the device only through the save below.
    UserSaveData record = PlayerDataManager::Instance().GetUserSaveData();
    record.PlayerUnlockNewHero = {3, 5};
    PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::User, record);
    // The save has to come first, while the player is still current. Switching to player 0 then
    // makes the login start without that player's record, although it remains stored on the
    // device.
    PlayerDataManager::Instance().SetPlayerId(0);

    Global::channelEneum = ChannelEneum::app;
    net->Login(nullptr, "", "", "", "gongjin@wu.cn", "red-cliffs");
    ASSERT_TRUE(EnteredGame());
    auto after = PlayerDataManager::Instance().LoadFromJsonEx<UserSaveData>(PlayerDataConst::User);
    ASSERT_TRUE(after);
    // The marks are checked twice, in the stored record and in the manager's memory, since a login
    // could restore one and overwrite the other.
    EXPECT_EQ(after->PlayerUnlockNewHero, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(PlayerDataManager::Instance().PlayerUnlockNewHero(), (std::vector<int32_t>{3, 5}));
}

TEST_F(AccountFlowsTest, TheLoginPlatformGivesTheCurrentAccountASignInOrNothing)
{
    nlohmann::json directory = nlohmann::json::parse(LocalGameServer::DefaultPlatformDirectory());
    struct Case {
        const char* current;
        const char* signIn;
        const char* signInKid;
        bool entersGame;
        const char* toast;  // or empty
        const char* logged;
    };
    const Case cases[] = {
        {"kid-ma", "cancel", "", true, "", ""},              // the device's account, no sign-in
        {"", "account", "kid-zhao", true, "", ""},           // a scoped sign-in
        {"", "cancel", "", false, "取消登录", ""},           // the player cancels
        {"", "error", "", false, "", "登录失败: 网络错误"},  // the platform fails
    };
    TapTapMgr::Init();
    TapTapMgr::Init();  // once per process
    EXPECT_EQ(LinesWith("TapTap 初始化"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + "/" + c.signIn);
        // The whole device section is replaced for each case, so nothing of the previous sign-in
        // remains. The platform was initialised before the loop, and the login still has to follow
        // the rewritten directory.
        directory["device"] = {
            {"current", c.current}, {"signIn", c.signIn}, {"signInKid", c.signInKid}, {"error", "网络错误"}};
        server.WritePlatformDirectory(directory.dump());
        // Without these two lines the state and token of the first case would make a later one
        // look successful.
        shell->states.clear();
        net->token.clear();
        Global::channelEneum = ChannelEneum::taptap;
        TapTapMgr::TapLogin();
        if (c.entersGame) {
            ASSERT_TRUE(EnteredGame());
            EXPECT_EQ(PlayerDataManager::Instance().GetUserSaveData().Channel, "taptap");
            EXPECT_FALSE(PlayerDataManager::Instance().GetUserSaveData().macKey.empty());
        } else {
            // A cancelled or failed sign-in is not expected to open a dialog, so there is no event
            // to wait for; 20 frames give a wrong entry time to appear.
            Frames(20);
            EXPECT_TRUE(shell->states.empty());
            EXPECT_FALSE(net->LoginInFlight());
        }
        if (*c.toast) {
            EXPECT_EQ(ToastsShown(c.toast), 1);
        }
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
    // Placed after the loop, these cover the log of all four cases.
    EXPECT_FALSE(log.Contains("mac-zhao-5d1f"));
    EXPECT_FALSE(log.Contains("mac-ma-77c2"));
}

TEST_F(AccountFlowsTest, AForgedPlatformKeyIdIsRefusedByTheServer)
{
    nlohmann::json directory = nlohmann::json::parse(LocalGameServer::DefaultPlatformDirectory());
    // The device's platform stand-in believes in an account the server's directory does not hold.
    directory["accounts"].push_back({{"kid", "kid-forged"}, {"macKey", "forged"}, {"openId", "tp-666"}});
    directory["device"] = {{"current", "kid-forged"}, {"signIn", "cancel"}};
    const std::string clientDirectory = server.DataDir() + "/client-platform.json";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it. Only the client's settings lead to it; the server keeps its own
    // directory.
    std::ofstream(clientDirectory) << directory.dump();
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(server.ClientSettingsPath()));
    settings["loginPlatform"]["directory"] = clientDirectory;
    const std::string settingsPath = server.DataDir() + "/client-settings-forged.json";
    std::ofstream(settingsPath) << settings.dump();
    ASSERT_TRUE(Global::LoadSettings(settingsPath));

    TapTapMgr::Init();
    Global::channelEneum = ChannelEneum::taptap;
    TapTapMgr::TapLogin();
    // The sign-in on the device succeeds, and the refusal comes from the server's check. The
    // client must end without a state and without a token.
    ASSERT_TRUE(EndedInDialog());
    EXPECT_EQ(DialogShown(), "0 Net Error! 平台账号校验失败");
    EXPECT_TRUE(shell->states.empty());
    EXPECT_TRUE(net->token.empty());
}

TEST_F(AccountFlowsTest, TheLogoutKillsTheTokenOnTheServer)
{
    LogIn();
    // Copied before the logout, which empties the client's token.
    const std::string old = net->token;
    bool loggedOut = false;
    net->LoginOut([&] { loggedOut = true; });
    ASSERT_TRUE(FramesUntil([&] { return loggedOut; }));
    EXPECT_TRUE(net->token.empty());
    // The call goes to the server directly with the old token. An empty token on the client would
    // not prove that the server has stopped accepting it.
    nlohmann::json answer = nlohmann::json::parse(server.Call("/api/u/get_info", "", old));
    EXPECT_EQ(answer["code"], 10000);
}

}  // namespace
