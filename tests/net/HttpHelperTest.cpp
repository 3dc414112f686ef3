/*
 * Tests the HTTP transport over real connections. RawCapture keeps the request text for checks on
 * headers and bodies, or stays silent, while the local game server answers with injected faults.
 * Send starts a call and counts its ending in an Outcome; frames are then run until it is over. A
 * call ends in the handler, in the failure action, or, for an error code in the envelope, in a
 * dialog with neither of them. Resends, their timing, request ids and the masking of credentials
 * in the log are checked on top of that.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "NetFixture.h"
#include "RawCapture.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "net/transport/HttpHelper.h"
#include "net/transport/HttpServiceApi.h"
#include "protocol/AES.h"
#include "protocol/WireEnvelope.h"
#include "ui/panels/UIManager.h"

namespace {

using Json = nlohmann::json;

// Both counters staying 0 after the call is over means that an error code ended it. An empty data
// means the envelope had none; failedAt stays -1 until the failure action runs.
struct Outcome {
    int handled = 0;
    int failed = 0;
    std::optional<std::string> data;
    double failedAt = -1;
};

class HttpHelperTest : public NetFixture {
protected:
    // Both callbacks hold the outcome by reference, so it has to live until the call has ended.
    // The returned helper lets a test ask whether the call is in flight, and for its retry count
    // and request id. With repeat false a failed attempt is not sent again.
    std::shared_ptr<HttpHelper> Send(const std::string& url, const std::string& jdata, Outcome& outcome,
                                     bool repeat = true)
    {
        auto helper = HttpHelper::Create();
        helper->SendJson(
            url, jdata,
            [&outcome](const std::optional<std::string>& data) {
                ++outcome.handled;
                outcome.data = data;
            },
            [&outcome] {
                ++outcome.failed;
                outcome.failedAt = engine::Time::RealTime();
            },
            repeat);
        return helper;
    }
    // Points the client at another address, keeping the other settings.
    void UseServer(const std::string& baseUrl, double timeOut, double retryInterval)
    {
        // A file of its own, so the settings written by the fixture stay as they are. All four
        // server names get the same address, so the one in use does not matter, and the key is the
        // one the answers are encrypted with.
        const std::string path = server.DataDir() + "/other-settings.json";
        Json settings = {
            {"servers", {{"OnLine", baseUrl}, {"Prepare", baseUrl}, {"Test", baseUrl}, {"Dalvo", baseUrl}}},
            {"aesKey", LocalGameServer::TestKey},
            {"appVersion", "1.0.0"},
            {"http", {{"timeOut", timeOut}, {"retryInterval", retryInterval}}}};
        std::ofstream(path) << settings.dump();
        Global::LoadSettings(path);
    }
    int LinesWith(const std::string& part) const
    {
        // Counts log lines that contain the text; most checks on logs and resends below rest on
        // it.
        int n = 0;
        for (const LogLine& line : log.lines) n += line.message.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

// Gives the header names in the order they were sent, cut off before the blank line so that the
// body is not read. Names other than Content-Type and those starting with X- are left out, since
// headers such as Host come from the HTTP library.
std::vector<std::string> HeaderNames(const std::string& request)
{
    std::vector<std::string> names;
    std::istringstream lines(request.substr(0, request.find("\r\n\r\n")));
    std::string line;
    std::getline(lines, line);  // the request line
    while (std::getline(lines, line)) {
        const std::string name = line.substr(0, line.find_first_of(":;"));
        if (name.rfind("X-", 0) == 0 || name == "Content-Type") names.push_back(name);
    }
    return names;
}

// Tells a header that is missing, "<absent>", from one sent without a value, "". For "X-T:
// the-token" the text after the name is ": the-token"; the colon and then one blank are removed,
// which leaves "the-token".
std::string HeaderValue(const std::string& request, const std::string& name)
{
    const size_t at = request.find("\r\n" + name);
    if (at == std::string::npos) return "<absent>";
    const size_t start = at + 2 + name.size();
    const size_t end = request.find("\r\n", start);
    std::string value = request.substr(start, end - start);
    if (!value.empty() && (value[0] == ':' || value[0] == ';')) value.erase(0, 1);
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);
    return value;
}

TEST_F(HttpHelperTest, HeadersInOrderAndNoTokenForLoginOrRegister)
{
    // Answers requests with an encrypted empty success, so each call ends in its handler.
    RawCapture capture(AES::Encrypt(R"({"code":0,"data":{}})", LocalGameServer::TestKey).Value());
    UseServer("http://127.0.0.1:" + std::to_string(capture.Port()), 2, 0.1);
    Outcome before, login, registration, after;
    auto first = Send(HttpServiceApi::GetSeedUrl(), "", before);  // before the first login
    // Each call is waited for before the next is made, which fixes the order of the captured
    // requests that the indexes below rely on.
    ASSERT_TRUE(FramesUntil([&] { return before.handled; }));
    net->token = "the-token";
    Send(HttpServiceApi::GetLoginUrl(), "{}", login);
    ASSERT_TRUE(FramesUntil([&] { return login.handled; }));
    Send(HttpServiceApi::GetRegistUrl(), "{}", registration);
    ASSERT_TRUE(FramesUntil([&] { return registration.handled; }));
    Send(HttpServiceApi::StageInfo(), "", after);
    ASSERT_TRUE(FramesUntil([&] { return after.handled; }));

    const auto requests = capture.Requests();
    ASSERT_EQ(requests.size(), 4u);
    using Names = std::vector<std::string>;
    const Names all = {"X-T", "X-API-V", "X-APP-V", "X-TIME", "Content-Type", "X-REQ-ID"};
    const Names noToken = {"X-API-V", "X-APP-V", "X-TIME", "Content-Type", "X-REQ-ID"};
    // Before the first login the token header is sent but empty; for login and register it is left
    // out altogether, even though a token is set by then.
    EXPECT_EQ(HeaderNames(requests[0]), all);
    EXPECT_EQ(HeaderValue(requests[0], "X-T"), "");
    EXPECT_EQ(HeaderNames(requests[1]), noToken);
    EXPECT_EQ(HeaderNames(requests[2]), noToken);
    EXPECT_EQ(HeaderNames(requests[3]), all);
    EXPECT_EQ(HeaderValue(requests[3], "X-T"), "the-token");
    EXPECT_EQ(HeaderValue(requests[0], "X-API-V"), "1.0");
    EXPECT_EQ(HeaderValue(requests[0], "X-APP-V"), "1.0.0");
    const long long sentAt = std::stoll(HeaderValue(requests[0], "X-TIME"));
    // X-TIME is in milliseconds, so the tolerance is one minute.
    EXPECT_NEAR(static_cast<double>(sentAt), static_cast<double>(engine::Time::UtcNowMillis()), 60000.0);
    EXPECT_EQ(HeaderValue(requests[0], "Content-Type"), "application/json");
    EXPECT_EQ(HeaderValue(requests[0], "X-REQ-ID"), first->RequestId());
    // A call without a request record sends one padding block.
    EXPECT_EQ(requests[0].substr(requests[0].find("\r\n\r\n") + 4), "Ai3eVurrTOTl4wm95fBJCw==");
}

// A seed call that had its answer, applied or refused, keeps no request id: the same call made again
// goes under a new one (a refusal kept would be answered from the server's store for good).
TEST_F(HttpHelperTest, AnAnsweredOrRefusedSeedCallLeavesNoRequestIdBehind)
{
    PlayerDataManager::Instance().SetPlayerId(1);
    for (const char* envelope : {R"({"code":0,"data":{"seed":5,"seedStr":"5","level":1,"uniqueId":"u"}})",
                                 R"({"code":20004,"message":"金条不足"})"}) {
        SCOPED_TRACE(envelope);
        // A new capture for each envelope, so the two requests counted below are the two calls of
        // this round.
        RawCapture capture(AES::Encrypt(envelope, LocalGameServer::TestKey).Value());
        UseServer("http://127.0.0.1:" + std::to_string(capture.Port()), 2, 0.1);
        for (int call = 0; call < 2; ++call) {
            int ended = 0;
            // Counts the success and the failure action alike, since the round with the error code
            // must end as well.
            net->Seed(
                ::Seed{2, 1, 0}, [&](const std::string&) { ++ended; }, [&] { ++ended; });
            ASSERT_TRUE(FramesUntil([&] { return ended > 0; }));
            // Closes the dialog a refusal may have opened, so the next call starts with no panel
            // showing.
            UIManager::Instance().CloseAllUI();
        }
        const auto requests = capture.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_NE(HeaderValue(requests[0], "X-REQ-ID"), HeaderValue(requests[1], "X-REQ-ID"));
    }
}

TEST_F(HttpHelperTest, EnvelopeCases)
{
    LogIn();
    struct Case {
        const char* fault;
        int handled;
        std::optional<std::string> data;
        const char* dialog;
    };
    // An envelope without a code counts as a success without data. Data that is a string is handed
    // on as JSON text with its quotes. An error code runs no callback and shows its message in a
    // dialog.
    const Case cases[] = {
        {nullptr, 1, std::nullopt, nullptr},  // a real seed answer (checked below)
        {R"({"path":"/api/sd/get","kind":"noCode"})", 1, std::nullopt, nullptr},
        {R"({"path":"/api/sd/get","kind":"dataString"})", 1, R"("a text where an object belongs")", nullptr},
        {R"({"path":"/api/sd/get","kind":"code","code":20011,"message":"尚未解锁"})", 0, std::nullopt,
         "0 提示 尚未解锁"},
    };
    for (const Case& c : cases) {
        if (c.fault) Fault(c.fault);
        calls.clear();
        Outcome outcome;
        auto helper = Send(HttpServiceApi::GetSeedUrl(), R"({"stageType":1,"stageMode":1,"seed":0})", outcome);
        // Waits for the helper, not the outcome, because the row with the error code changes
        // neither counter.
        ASSERT_TRUE(FramesUntil([&] { return !helper->InFlight(); })) << (c.fault ? c.fault : "plain");
        EXPECT_EQ(outcome.handled, c.handled) << (c.fault ? c.fault : "plain");
        EXPECT_EQ(outcome.failed, 0);
        EXPECT_EQ(helper->CurRetryCnt(), 0);
        if (c.fault) {
            EXPECT_EQ(outcome.data, c.data) << c.fault;
        } else {
            EXPECT_NE(outcome.data.value_or("").find("uniqueId"), std::string::npos);
        }
        EXPECT_EQ(DialogShown(), c.dialog ? c.dialog : "");
        CloseDialog();
    }
}

TEST_F(HttpHelperTest, EachErrorCodeHasItsDialogAndAction)
{
    int loginFailed = 0;
    // EventBinding takes an object and a member function, so this passes the event on to the
    // counter.
    struct Probe {
        int* count;
        void On(const engine::Args&) { ++*count; }
    } probe{&loginFailed};
    EventMgr::Instance().RegistEvent(EventEnum::LoginFailed, EventBinding(&probe, &Probe::On));
    struct Case {
        int code;
        ChannelEneum channel;
        const char* title;  // none: no dialog
        int loginFailedOnConfirm;
        bool backToLogin;
    };
    // 10000 leads back to the login state. 10001 on the weixin channel, 10003 and 10006 raise
    // LoginFailed once the dialog is confirmed. The last two codes show a message and do nothing
    // more, 12345 standing for a code without a rule of its own.
    const Case cases[] = {
        {10000, ChannelEneum::guest, "Net Error!", 0, true},  {10001, ChannelEneum::weixin, "Net Error!", 1, false},
        {10003, ChannelEneum::guest, "Net Error!", 1, false}, {10006, ChannelEneum::guest, "Net Error!", 1, false},
        {50000, ChannelEneum::guest, "Error", 0, false},      {12345, ChannelEneum::guest, "提示", 0, false},
    };
    for (const Case& c : cases) {
        Global::channelEneum = c.channel;
        loginFailed = 0;
        shell->states.clear();
        shell->changeAccount = false;
        Fault(Json{{"path", "/api/stat/stage"}, {"kind", "code"}, {"code", c.code}, {"message", "消息"}}.dump());
        Outcome outcome;
        auto helper = Send(HttpServiceApi::StageInfo(), "", outcome);
        ASSERT_TRUE(FramesUntil([&] { return !helper->InFlight(); })) << c.code;
        EXPECT_EQ(outcome.handled + outcome.failed, 0) << c.code;
        UIConfirmPanel* dialog = Dialog();
        ASSERT_TRUE(dialog) << c.code;
        EXPECT_EQ(dialog->Kind(), EConfirmType::Single);
        EXPECT_EQ(dialog->title->GetText(), c.title) << c.code;
        EXPECT_EQ(dialog->content->GetText(), "消息");
        // Read before OnConfirm, which closes the dialog.
        const bool cancels = dialog->HasCancelAction();
        dialog->OnConfirm();  // the player presses its button, which closes it
        EXPECT_EQ(loginFailed, c.loginFailedOnConfirm) << c.code;
        EXPECT_EQ(shell->changeAccount, c.backToLogin) << c.code;
        EXPECT_EQ(shell->states, c.backToLogin ? std::vector<EGameState>{EGameState::Login} : std::vector<EGameState>{})
            << c.code;
        EXPECT_EQ(cancels, c.backToLogin) << c.code;  // 10000: cancel does the same
    }
}

TEST_F(HttpHelperTest, TenThousandAndOneOutsideALoginShowsItsDialogAndRegistersNothing)
{
    Global::channelEneum = ChannelEneum::guest;
    // Guest channel and a device id are both set, so the call has what a registration would send;
    // none may follow.
    net->openId = "device-42";
    Fault(R"({"path":"/api/stat/stage","kind":"code","code":10001,"message":"账号不存在"})");
    Outcome outcome;
    Send(HttpServiceApi::StageInfo(), "", outcome);
    ASSERT_TRUE(FramesUntil([&] { return Dialog() != nullptr; }));
    EXPECT_EQ(DialogShown(), "0 Net Error! 账号不存在");
    // Gives a register call time to appear in the log.
    Frames(10);
    EXPECT_FALSE(log.Contains("/api/u/register"));
    EXPECT_TRUE(net->token.empty());
}

TEST_F(HttpHelperTest, ASilentServerIsTriedFourTimesAndTheFailureRunsOnceAtAboutThirtySeconds)
{
    // Accepts requests but never answers, so each attempt runs into the time-out.
    RawCapture silent("", false);
    UseServer("http://127.0.0.1:" + std::to_string(silent.Port()), 6, 2);  // the real times
    clock->SetStep(0.25);
    Outcome outcome;
    const double start = engine::Time::RealTime();
    auto helper = Send(HttpServiceApi::GetSeedUrl(), R"({"password":"secret"})", outcome);
    ASSERT_TRUE(FramesUntil([&] { return outcome.failed > 0; }, 20, false));
    // Further frames after the failure, to show that it does not run a second time.
    Frames(40);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.handled, 0);
    // Four attempts of 6 seconds and three pauses of 2 make 24 + 6 = 30. The clock moves in steps
    // of 0.25, so the tolerance allows for about two steps.
    EXPECT_NEAR(outcome.failedAt - start, 30, 0.6);
    EXPECT_EQ(helper->CurRetryCnt(), 0);
    for (int attempt = 1; attempt <= 3; ++attempt)
        EXPECT_EQ(LinesWith("尝试重新发送 : url = " + HttpServiceApi::GetSeedUrl() +
                            " 尝试次数 : " + std::to_string(attempt)),
                  1);
    // The four attempts together log one error, at the end; the resends are not logged as errors.
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(LinesWith("url:" + HttpServiceApi::GetSeedUrl() + " responseCode : 0 error:"), 1);
    EXPECT_EQ(LinesWith(AES::Encrypt(R"({"password":"secret"})", LocalGameServer::TestKey).Value()), 0);
    EXPECT_EQ(LinesWith("secret"), 0);  // the send log masks it, the give-up line carries no body
}

TEST_F(HttpHelperTest, AClosedPortFailsAtOnceWithoutResendAndAfterThreeResendsWithIt)
{
    int closedPort = 0;
    {
        // Takes a free port and gives it up again at the end of the block, so that connections to
        // it are refused at once and do not time out.
        RawCapture gone("", false);
        closedPort = gone.Port();
    }
    UseServer("http://127.0.0.1:" + std::to_string(closedPort), 6, 2);
    clock->SetStep(0.05);
    Outcome once;
    Send(HttpServiceApi::GetBhReportUrl(), "{}", once, false);
    ASSERT_TRUE(FramesUntil([&] { return once.failed > 0; }, 10, false));
    EXPECT_EQ(LinesWith("尝试重新发送"), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    Outcome resent;
    const double start = engine::Time::RealTime();
    Send(HttpServiceApi::GetSeedUrl(), "{}", resent);
    ASSERT_TRUE(FramesUntil([&] { return resent.failed > 0; }, 10, false));
    EXPECT_EQ(LinesWith("尝试重新发送"), 3);
    // Three pauses of 2 seconds make 6.
    EXPECT_NEAR(resent.failedAt - start, 6, 0.6);  // refused at once: only the pauses count
}

TEST_F(HttpHelperTest, HttpStatus500IsAFailureAndTheResendIsAnswered)
{
    LogIn();
    // The fault spoils one answer, so the first resend gets a good one and the retry count is back
    // at 0 afterwards.
    Fault(R"({"path":"/api/stat/stage","kind":"status","status":500})");
    Outcome outcome;
    auto helper = Send(HttpServiceApi::StageInfo(), "", outcome);
    ASSERT_TRUE(FramesUntil([&] { return !helper->InFlight(); }));
    EXPECT_EQ(outcome.handled, 1);
    EXPECT_EQ(LinesWith("尝试重新发送"), 1);
    EXPECT_EQ(helper->CurRetryCnt(), 0);
}

TEST_F(HttpHelperTest, GarbageAnswersEndTheCallAsAFailure)
{
    LogIn();
    // Text that is not Base64, Base64 that does not decrypt, and a decrypted text that is not
    // JSON. As a fault spoils one answer, a resend would have been handled; handled staying 0
    // shows that none went out.
    for (const char* kind : {"notBase64", "randomBase64", "cipherNotJson"}) {
        Fault(Json{{"path", "/api/stat/stage"}, {"kind", kind}}.dump());
        const int errorsBefore = log.Count(engine::LogType::Error);
        Outcome outcome;
        auto helper = Send(HttpServiceApi::StageInfo(), "", outcome);
        ASSERT_TRUE(FramesUntil([&] { return !helper->InFlight(); })) << kind;
        EXPECT_EQ(outcome.handled, 0) << kind;
        EXPECT_EQ(outcome.failed, 1) << kind;
        EXPECT_EQ(log.Count(engine::LogType::Error), errorsBefore + 1) << kind;
        EXPECT_EQ(helper->CurRetryCnt(), 0) << kind;
    }
}

TEST_F(HttpHelperTest, SlowAnswersBelowAndAboveTheTimeOutAndTheResentIdIsNotChargedTwice)
{
    // The time-out is 1 second, so the 300 ms delay stays below it and the 1600 ms delay goes over
    // it.
    UseServer(server.BaseUrl(), 1.0, 0.1);
    LogIn(R"({"ingot":100,"maxOpenStage":2})");
    Fault(R"({"path":"/api/sd/get","kind":"delay","delayMs":300})");
    Outcome quick;
    Send(HttpServiceApi::GetSeedUrl(), R"({"stageType":2,"stageMode":1,"seed":0})", quick);
    ASSERT_TRUE(FramesUntil([&] { return quick.handled > 0; }));
    EXPECT_EQ(LinesWith("尝试重新发送"), 0);
    EXPECT_EQ(State()["ingot"], 90);

    // The first attempt times out here while the server is still working on it, and the resend
    // goes out after 0.1 seconds. Both carry the same request id, so the server charges 10 gold
    // bars once, from 90 to 80 and not to 70, and counts two runs in all.
    Fault(R"({"path":"/api/sd/get","kind":"delay","delayMs":1600})");
    Outcome slow;
    auto helper = Send(HttpServiceApi::GetSeedUrl(), R"({"stageType":2,"stageMode":1,"seed":0})", slow);
    ASSERT_TRUE(FramesUntil([&] { return !helper->InFlight(); }));
    EXPECT_EQ(slow.handled, 1);
    EXPECT_EQ(LinesWith("尝试重新发送"), 1);
    // Real time, as the server does not follow the test clock. The wait is longer than the 1600 ms
    // delay, so a second charge would have happened by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1700));  // the first attempt ends on the server too
    EXPECT_EQ(State()["ingot"], 80);
    EXPECT_EQ(State()["runs"], 2);
}

TEST_F(HttpHelperTest, SendAndAnswerLogsMaskCredentials)
{
    Global::channelEneum = ChannelEneum::guest;
    // Registers the account directly on the server, so the login below succeeds and brings a
    // token.
    server.Call("/api/u/register", R"({"guest":true,"openId":"dev-7","channel":"guest"})");
    UserSaveData record;
    record.PlayerOpenId = "dev-7";
    record.Channel = "guest";
    record.Password = "hunter2";
    record.macKey = "mac-secret";
    net->Login(&record, "", "", "", "", "", nullptr);
    // The token has to be there before the log is searched: an empty text would be found in every
    // line.
    ASSERT_TRUE(FramesUntil([&] { return !net->token.empty(); }));
    EXPECT_EQ(LinesWith("hunter2"), 0);
    EXPECT_EQ(LinesWith("mac-secret"), 0);
    EXPECT_EQ(LinesWith(net->token), 0);
    // One line from the sent login and one from its answer: the fields stay in the log with their
    // values masked.
    EXPECT_EQ(LinesWith(R"("password":"***")"), 1);
    EXPECT_EQ(LinesWith(R"("token":"***")"), 1);
}

}  // namespace
