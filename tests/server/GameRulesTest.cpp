#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "protocol/ApiPaths.h"

namespace {

using Json = nlohmann::json;

class GameRulesTest : public ::testing::Test {
protected:
    explicit GameRulesTest(LocalGameServer::Options options = {}) : server(options) {}

    void SetUp() override { ASSERT_TRUE(server.Running()); }

    std::string NewPlayer(const std::string& player = "{}")
    {
        server.SeedPlayer(player, playerId, token);
        return token;
    }
    Json Call(std::string_view path, const std::string& body = "", const std::string& requestId = "")
    {
        return Call(path, body, token, requestId);
    }
    Json Call(std::string_view path, const std::string& body, const std::string& withToken,
              const std::string& requestId)
    {
        const std::string plain = server.Call(std::string(path), body, withToken, requestId);
        Json envelope = Json::parse(plain, nullptr, false);
        EXPECT_TRUE(envelope.is_object()) << path << " answered " << plain;
        return envelope.is_object() ? envelope : Json::object();
    }
    Json State() { return Json::parse(server.State(playerId)); }
    static int Code(const Json& envelope) { return envelope.value("code", -1); }

    LocalGameServer server;
    long long playerId = 0;
    std::string token;
};

TEST_F(GameRulesTest, ARunAboveTheFirstDifficultyCostsTenGoldBarsAndALockedOneIsRefused)
{
    NewPlayer(R"({"ingot":25,"maxOpenStage":2})");
    struct Case {
        const char* seed;
        int code;
        int ingotAfter;
    };
    const Case cases[] = {
        {R"({"stageType":1,"stageMode":1,"seed":0})", 0, 25},
        {R"({"stageType":2,"stageMode":1,"seed":0})", 0, 15},
        {R"({"stageType":3,"stageMode":1,"seed":0})", 20011, 15},   // locked
        {R"({"stageType":42,"stageMode":1,"seed":0})", 20010, 15},  // no such difficulty
        {R"({"stageType":2,"stageMode":1,"seed":0})", 0, 5},
        {R"({"stageType":2,"stageMode":1,"seed":0})", 20012, 5},  // not enough gold bars
        {R"({"stageType":2,"stageMode":2,"seed":77})", 0, 5},     // a challenge costs no gold bars
    };
    for (const Case& c : cases) {
        Json answer = Call(ApiPaths::Seed, c.seed);
        EXPECT_EQ(Code(answer), c.code) << c.seed << " " << answer.dump();
        EXPECT_EQ(State()["ingot"], c.ingotAfter) << c.seed;
        if (c.code == 0) {
            EXPECT_FALSE(answer["data"]["uniqueId"].get<std::string>().empty());
            EXPECT_EQ(answer["data"]["seedStr"], std::to_string(answer["data"]["seed"].get<int>()));
        }
    }
    EXPECT_EQ(Call(ApiPaths::Seed, cases[6].seed)["data"]["seed"], 77);
    EXPECT_EQ(Call(ApiPaths::Seed, cases[6].seed)["data"]["level"],
              Call(ApiPaths::Seed, cases[6].seed)["data"]["level"]);
}

TEST_F(GameRulesTest, ThePlayerComesFromTheTokenOnly)
{
    NewPlayer(R"({"ingot":100})");
    EXPECT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1})", "", "")), 10000);
    EXPECT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1})", "not-a-token", "")), 10000);
    EXPECT_EQ(Code(Call(ApiPaths::UserInfo, "", "", "")), 10000);
    Json info = Call(ApiPaths::UserInfo);
    EXPECT_EQ(Code(info), 0);
    EXPECT_EQ(info["data"]["assets"], Json::parse(R"({"ingot":100,"diamond":0,"xp":0,"lxFu":0})"));
}

TEST_F(GameRulesTest, GuestRegistrationAndLogin)
{
    const std::string login =
        R"({"platform":"android","channel":"guest","openId":"device-9","code":"","kid":"","macKey":"","password":"","email":""})";
    EXPECT_EQ(Code(Call(ApiPaths::Login, login, "", "")), 10001);  // unknown: the client registers
    const std::string player =
        R"({"id":0,"platform":"android","guest":true,"userName":"","openId":"device-9","channel":"guest"})";
    Json registered = Call(ApiPaths::Register, player, "", "");
    ASSERT_EQ(Code(registered), 0);
    const long long id = registered["data"]["id"];
    EXPECT_EQ(Call(ApiPaths::Register, player, "", "")["data"]["id"], id);  // the same device, the same account
    Json answer = Call(ApiPaths::Login, login, "", "");
    ASSERT_EQ(Code(answer), 0);
    EXPECT_EQ(answer["data"]["user"]["id"], id);
    EXPECT_EQ(answer["data"]["user"]["channel"], "guest");
    EXPECT_EQ(answer["data"]["user"]["adsCount"], 10);
    EXPECT_EQ(answer["data"]["assets"]["ingot"], 50);
    const std::string newToken = answer["data"]["token"];
    EXPECT_EQ(Code(Call(ApiPaths::UserInfo, "", newToken, "")), 0);
    EXPECT_EQ(Code(Call(ApiPaths::Login, R"({"channel":"weixin","openId":"x"})", "", "")), 10003);
}

TEST_F(GameRulesTest, EveryPathIsRoutedAndTheMissingOnesAnswerAHint)
{
    NewPlayer();
    for (std::string_view path : ApiPaths::All) {
        if (path == ApiPaths::LoginOut) continue;  // last: it ends the login
        Json answer = Call(path, "{}");
        EXPECT_TRUE(answer.contains("code")) << path;  // an envelope, never an HTTP error
    }
    Json mail = Call(ApiPaths::MailList, R"({"offset":0,"type":0,"num":50})");
    EXPECT_EQ(Code(mail), 40400);
    EXPECT_NE(mail["message"].get<std::string>().find("/api/mail/list"), std::string::npos);
    EXPECT_EQ(Code(Call(ApiPaths::LoginOut, "")), 0);
    EXPECT_EQ(Code(Call(ApiPaths::MailList, "{}")), 10000) << "the logged-out token is dead";
}

TEST_F(GameRulesTest, ARoundReportIsStoredOnceAndRunsCountOnce)
{
    NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
    const std::string run = Call(ApiPaths::Seed, R"({"stageType":2,"stageMode":1,"seed":0})")["data"]["uniqueId"];
    auto report = [&](bool pass, int stage, int level, long long ts) {
        Json round = {{"ts", ts},       {"seed", "1"},    {"uniqueId", run}, {"pass", pass},    {"stageType", 2},
                      {"stageMode", 1}, {"stage", stage}, {"level", level},  {"country", 10001}};
        return Json{{"stageInfos", Json::array({round})}, {"loginInfos", Json::array()}}.dump();
    };
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, report(true, 1, 2, 100))), 0);
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, report(true, 1, 2, 100))), 0);  // the same round again
    EXPECT_EQ(State()["reports"], 1);

    EXPECT_EQ(Code(Call(ApiPaths::BhReport, report(true, 9, 1, 200))), 0);   // level 8 passed
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, report(false, 9, 2, 300))), 0);  // lost later: still a pass
    Json stages = Call(ApiPaths::StageInfo)["data"];
    EXPECT_EQ(stages["maxOpenStage"], 3);
    EXPECT_EQ(stages["statStageList"][1], Json::parse(R"({"stageType":2,"pass":1,"notPass":0})"));
    EXPECT_EQ(stages["stage1stPass"][1]["status"], 1);
    EXPECT_EQ(stages["stage1stPass"][1]["category"], 2);

    const std::string lostRun = Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1,"seed":0})")["data"]["uniqueId"];
    Json lost = {
        {"stageInfos", Json::array({Json{{"uniqueId", lostRun}, {"pass", false}, {"stage", 2}, {"level", 1}}})}};
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, lost.dump())), 0);
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, lost.dump())), 0);
    EXPECT_EQ(Call(ApiPaths::StageInfo)["data"]["statStageList"][0]["notPass"], 1);

    Json strange = {{"stageInfos", Json::array({Json{{"uniqueId", "not-my-run"}, {"pass", true}}})}};
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, strange.dump())), 20040);
}

TEST_F(GameRulesTest, FirstPassRewardsAreClaimedOnce)
{
    NewPlayer(R"({"diamond":5,"firstPass":{"2":1,"3":0}})");
    Json claim = Call(ApiPaths::TaskClaimReward, R"({"taskIds":[2],"category":2})");
    ASSERT_EQ(Code(claim), 0);
    // Every wallet member, the reward of difficulty 2 ("2:40") added.
    EXPECT_EQ(
        claim["data"],
        Json::parse(R"({"ingot":0,"diamond":45,"lxFu":0,"xp":0,"adCard":0,"adExpiredDate":"","adExpiredDays":0})"));
    EXPECT_EQ(Code(Call(ApiPaths::TaskClaimReward, R"({"taskIds":[2],"category":2})")), 20020);
    EXPECT_EQ(Code(Call(ApiPaths::TaskClaimReward, R"({"taskIds":[3],"category":2})")), 20020);  // not earned
    EXPECT_EQ(Call(ApiPaths::StageInfo)["data"]["stage1stPass"][1]["status"], 2);
    EXPECT_EQ(State()["diamond"], 45);
}

TEST_F(GameRulesTest, ErrorReportsBeforeLoginAreStoredWithoutCredentials)
{
    const std::string report =
        R"({"appError":{"ts":1,"status":1,"error":"error=协议 {\"password\":\"hunter2\",\"token\":\"abc\"}","token":"t"}})";
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, report, "", "")), 0);
    EXPECT_EQ(Json::parse(server.State(0))["errors"], 1);
    // The stored text, straight from the server's file.
    const std::string path = server.DataDir() + "/state/kingdoms-server.sqlite";
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, R"({"stageInfos":[]})", "", "")), 10000);  // round reports need a login
    std::string dump;
    {
        FILE* pipe =
            popen(("grep -c hunter2 " + path + "* 2>/dev/null | awk -F: '{s+=$2} END {print s+0}'").c_str(), "r");
        char line[64] = {};
        if (pipe && fgets(line, sizeof line, pipe)) dump = line;
        if (pipe) pclose(pipe);
    }
    EXPECT_EQ(dump, "0\n");
}

TEST_F(GameRulesTest, AResentRequestIdIsAnsweredFromTheStoreWithoutASecondCharge)
{
    NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
    const std::string seed = R"({"stageType":2,"stageMode":1,"seed":0})";
    Json first = Call(ApiPaths::Seed, seed, "req-1");
    Json again = Call(ApiPaths::Seed, seed, "req-1");
    EXPECT_EQ(first, again);
    EXPECT_EQ(State()["ingot"], 90);
    EXPECT_EQ(State()["runs"], 1);
    EXPECT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1,"seed":0})", "req-1")), 40000);  // another body
    EXPECT_EQ(Code(Call(ApiPaths::Seed, seed, token + "x", "req-1")), 10000);  // another player cannot replay it
    EXPECT_NE(Call(ApiPaths::Seed, seed, "req-2"), first);
    EXPECT_EQ(State()["ingot"], 80);
}

TEST_F(GameRulesTest, ConcurrentRequestsKeepTheWalletConsistent)
{
    NewPlayer(R"({"ingot":1000,"maxOpenStage":2})");
    constexpr int Threads = 8, PerThread = 10;
    std::atomic<int> granted{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                const std::string plain =
                    server.Call(std::string(ApiPaths::Seed), R"({"stageType":2,"stageMode":1,"seed":0})", token,
                                "c-" + std::to_string(t) + "-" + std::to_string(i));
                if (Json::parse(plain, nullptr, false).value("code", -1) == 0) ++granted;
            }
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(granted, Threads * PerThread);
    EXPECT_EQ(State()["ingot"], 1000 - 10 * Threads * PerThread);
    EXPECT_EQ(State()["runs"], Threads * PerThread);
}

TEST_F(GameRulesTest, AServerKilledWithSigkillKeepsWhatItAcknowledged)
{
    NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":2,"stageMode":1,"seed":0})")), 0);
    server.KillAndRestart();
    ASSERT_TRUE(server.Running());
    EXPECT_EQ(State()["ingot"], 50);
    EXPECT_EQ(State()["runs"], 5);
    EXPECT_EQ(Code(Call(ApiPaths::UserInfo)), 0);  // the token survives too
}

class AdGrantTest : public GameRulesTest {
protected:
    AdGrantTest() : GameRulesTest(LocalGameServer::Options{0.5, 0.1, 2}) {}
};

TEST_F(AdGrantTest, DailyVideosThenDiamondsAndTheCounterRollsOverWithTheClock)
{
    NewPlayer(R"({"diamond":30})");
    struct Step {
        int remain;
        int diamond;
        int code;
    };
    const Step steps[] = {{1, 30, 0}, {0, 30, 0}, {0, 10, 0}, {0, 10, 20030}};
    for (const Step& step : steps) {
        Json answer = Call(ApiPaths::AdInstage);
        ASSERT_EQ(Code(answer), step.code) << answer.dump();
        EXPECT_EQ(State()["diamond"], step.diamond);
        if (step.code == 0) {
            EXPECT_EQ(answer["data"]["remain"], step.remain);
        }
    }
    server.Control("/test/clock", R"({"offsetSeconds":86400})");
    Json tomorrow = Call(ApiPaths::AdInstage);
    EXPECT_EQ(tomorrow["data"]["remain"], 1);
    EXPECT_EQ(State()["diamond"], 10);
}

TEST_F(AdGrantTest, ACancelledGrantIsRefundedOrRefusedWhenItArrives)
{
    NewPlayer(R"({"diamond":100})");
    Call(ApiPaths::AdInstage, "", "v1");
    Call(ApiPaths::AdInstage, "", "v2");
    ASSERT_EQ(Code(Call(ApiPaths::AdInstage, "", "charged")), 0);
    EXPECT_EQ(State()["diamond"], 80);
    Json refund = Call(ApiPaths::AdInstage, R"({"cancelRequestId":"charged"})", "cancel-1");
    EXPECT_EQ(refund["data"]["assets"]["diamond"], 100);
    EXPECT_EQ(Code(Call(ApiPaths::AdInstage, R"({"cancelRequestId":"charged"})", "cancel-2")), 0);
    EXPECT_EQ(State()["diamond"], 100);  // refunded once

    EXPECT_EQ(Code(Call(ApiPaths::AdInstage, R"({"cancelRequestId":"early"})", "cancel-3")), 0);
    Json late = Call(ApiPaths::AdInstage, "", "early");  // arrived after its cancel
    EXPECT_EQ(Code(late), 0);
    EXPECT_EQ(late["data"]["assets"]["diamond"], 100);
    EXPECT_EQ(State()["diamond"], 100);

    Call(ApiPaths::AdInstage, R"({"cancelRequestId":"v2"})", "cancel-4");  // a video grant gives its video back
    EXPECT_EQ(State()["adsUsedToday"], 1);
}

}  // namespace
