/*
 * Exercises the game server's rules over its API, once for each kind of store: paying for runs,
 * counting passes, rankings, repeated requests, first-pass rewards, error reports and restarts. A
 * test usually seeds a player, asks for a run through Seed, sends round reports under the run id
 * it got back, and compares the answers with the server's own count of runs, reports and gold
 * bars. Playing threads share one server in the tests on concurrency. Others move the clock, kill
 * the process or look at its files.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "LocalGameServer.h"
#include "ServerOnStore.h"
#include "protocol/ApiPaths.h"

namespace {

using Json = nlohmann::json;

// GetParam() names the store a test runs on, so each TEST_P body has to hold for both kinds, and
// whatever concerns one store only must ask for it.
class GameRulesTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // The parameter hides the member of the same name. OnStore gets the parameter, while
    // this->options hands the server the adapted member; a plain "options" there would start it
    // with the settings from before OnStore.
    explicit GameRulesTest(LocalGameServer::Options options = {})
        : options(OnStore(GetParam(), options)), server(this->options)
    {}

    void SetUp() override
    {
        // Comparing with the empty string puts the reason into the failure text when the store
        // cannot be used.
        ASSERT_EQ(StoreUnavailable(GetParam()), "");
        ASSERT_TRUE(server.Running());
    }
    // The server's logged errors, to read with a failure.
    void TearDown() override
    {
        if (!HasFailure()) return;
        std::ifstream log(server.DataDir() + "/state/kingdoms-server.log");
        // Each logged error becomes a failure of its own, so the server's side of the story stands
        // next to the failed check. Passing tests return before this.
        for (std::string line; std::getline(log, line);)
            if (line.find("] Error: ") != std::string::npos) ADD_FAILURE() << "server: " << line;
    }

    // Replaces playerId and token, so the calls that follow act as the new player. A test that
    // still needs the one before has to keep what it needs first.
    std::string NewPlayer(const std::string& player = "{}")
    {
        server.SeedPlayer(player, playerId, token);
        return token;
    }
    // The third argument here is the request id. To call without a login or as someone else, use
    // the form with four arguments, even when the request id is empty.
    Json Call(std::string_view path, const std::string& body = "", const std::string& requestId = "")
    {
        return Call(path, body, token, requestId);
    }
    Json Call(std::string_view path, const std::string& body, const std::string& withToken,
              const std::string& requestId)
    {
        const std::string plain = server.Call(std::string(path), body, withToken, requestId);
        // Parsing without exceptions turns a broken answer into a failed expectation plus an empty
        // object, whose code then reads as -1.
        Json envelope = Json::parse(plain, nullptr, false);
        EXPECT_TRUE(envelope.is_object()) << path << " answered " << plain;
        return envelope.is_object() ? envelope : Json::object();
    }
    Json State() { return Json::parse(server.State(playerId)); }
    // A round report as the client sends it: "stage" and "level" are the run's position when it is
    // built, already past a won round.
    static std::string RoundReport(const std::string& run, bool pass, int stage, int level, long long ts)
    {
        // Winning the last round of level 1 is reported as stage 2, level 1, and winning its first
        // round as stage 1, level 2.
        Json round = {{"ts", ts},       {"seed", "1"},    {"uniqueId", run}, {"pass", pass},    {"stageType", 2},
                      {"stageMode", 1}, {"stage", stage}, {"level", level},  {"country", 10001}};
        return Json{{"stageInfos", Json::array({round})}, {"loginInfos", Json::array()}}.dump();
    }
    static int Code(const Json& envelope) { return envelope.value("code", -1); }

    // Must stay above the server: members are built in the order they are declared, and the server
    // is built from these options.
    LocalGameServer::Options options;
    LocalGameServer server;
    long long playerId = 0;
    std::string token;
};

TEST_P(GameRulesTest, ARunAboveTheFirstDifficultyCostsTenGoldBarsAndALockedOneIsRefused)
{
    NewPlayer(R"({"ingot":25,"maxOpenStage":2})");
    struct Case {
        const char* seed;
        int code;
        int ingotAfter;
    };
    // The rows share one wallet of 25 gold bars. Two paid runs bring it to 15 and then 5, so the
    // third paid attempt cannot cover its 10. Refused rows in between leave the amount as it was.
    const Case cases[] = {
        {R"({"stageType":1,"stageMode":1,"seed":0})", 0, 25},
        {R"({"stageType":2,"stageMode":1,"seed":0})", 0, 15},
        {R"({"stageType":3,"stageMode":1,"seed":0})", 20011, 15},   // locked
        {R"({"stageType":42,"stageMode":1,"seed":0})", 20010, 15},  // no such difficulty
        {R"({"stageType":2,"stageMode":1,"seed":0})", 0, 5},
        {R"({"stageType":2,"stageMode":1,"seed":0})", 20012, 5},   // not enough gold bars
        {R"({"stageType":1,"stageMode":2,"seed":77})", 20013, 5},  // no challenge joined: not a free run
    };
    for (const Case& c : cases) {
        Json answer = Call(ApiPaths::Seed, c.seed);
        EXPECT_EQ(Code(answer), c.code) << c.seed << " " << answer.dump();
        EXPECT_EQ(State()["ingot"], c.ingotAfter) << c.seed;
        if (c.code == 0) {
            EXPECT_FALSE(answer["data"]["uniqueId"].get<std::string>().empty());
            // The seed comes twice, as a number and as text, and both must agree.
            EXPECT_EQ(answer["data"]["seedStr"], std::to_string(answer["data"]["seed"].get<int>()));
        }
    }
    // Three rows were accepted; a refused request leaves no run behind.
    EXPECT_EQ(State()["runs"], 3);
    // The same seed plays on the same level rows.
    server.Control("/test/seed", R"({"seed":77})");
    // With the seed fixed, two runs of the same difficulty must get equal level data.
    Json first = Call(ApiPaths::Seed, cases[0].seed)["data"];
    EXPECT_EQ(first["seed"], 77);
    EXPECT_EQ(Call(ApiPaths::Seed, cases[0].seed)["data"]["level"], first["level"]);
}

TEST_P(GameRulesTest, ThePlayerComesFromTheTokenOnly)
{
    NewPlayer(R"({"ingot":100})");
    EXPECT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1})", "", "")), 10000);
    // A token the server does not know is answered like no token at all.
    EXPECT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1})", "not-a-token", "")), 10000);
    EXPECT_EQ(Code(Call(ApiPaths::UserInfo, "", "", "")), 10000);
    Json info = Call(ApiPaths::UserInfo);
    EXPECT_EQ(Code(info), 0);
    // The whole object is compared, so an extra or missing member fails too.
    EXPECT_EQ(info["data"]["assets"], Json::parse(R"({"ingot":100,"diamond":0,"xp":0,"lxFu":0})"));
}

TEST_P(GameRulesTest, GuestRegistrationAndLogin)
{
    const std::string login =
        R"({"platform":"android","channel":"guest","openId":"device-9","code":"","kid":"","macKey":"","password":"","email":""})";
    EXPECT_EQ(Code(Call(ApiPaths::Login, login, "", "")), 10001);  // unknown: the client registers
    const std::string player =
        R"({"id":0,"platform":"android","guest":true,"userName":"","openId":"device-9","channel":"guest"})";
    Json registered = Call(ApiPaths::Register, player, "", "");
    ASSERT_EQ(Code(registered), 0);
    const long long id = registered["data"]["id"];
    // Registering again is not an error: it returns the account that the device already has, so a
    // client that lost the first answer can repeat the call.
    EXPECT_EQ(Call(ApiPaths::Register, player, "", "")["data"]["id"], id);  // the same device, the same account
    Json answer = Call(ApiPaths::Login, login, "", "");
    ASSERT_EQ(Code(answer), 0);
    EXPECT_EQ(answer["data"]["user"]["id"], id);
    EXPECT_EQ(answer["data"]["user"]["channel"], "guest");
    EXPECT_EQ(answer["data"]["user"]["adsCount"], 10);
    // A newly registered guest starts with 50 gold bars, unlike seeded players, whose wallet the
    // test chooses.
    EXPECT_EQ(answer["data"]["assets"]["ingot"], 50);
    const std::string newToken = answer["data"]["token"];
    EXPECT_EQ(Code(Call(ApiPaths::UserInfo, "", newToken, "")), 0);
    EXPECT_EQ(Code(Call(ApiPaths::Login, R"({"channel":"weixin","openId":"x"})", "", "")), 10003);
}

TEST_P(GameRulesTest, EveryPathIsRoutedAndTheMissingOnesAnswerAHint)
{
    NewPlayer();
    for (std::string_view path : ApiPaths::All) {
        if (path == ApiPaths::LoginOut) continue;  // last: it ends the login
        // Some paths refuse an empty object as input, so only the presence of a code is checked
        // and not its value.
        Json answer = Call(path, "{}");
        EXPECT_TRUE(answer.contains("code")) << path;  // an envelope, never an HTTP error
    }
    // This path has no answer of its own; the message must name the path to use instead.
    Json unused = Call(ApiPaths::MaxStageInfo, "");
    EXPECT_EQ(Code(unused), 40400);
    EXPECT_NE(unused["message"].get<std::string>().find("/api/task/newer/status"), std::string::npos);
    EXPECT_EQ(Code(Call(ApiPaths::LoginOut, "")), 0);
    EXPECT_EQ(Code(Call(ApiPaths::MailList, "{}")), 10000) << "the logged-out token is dead";
}

TEST_P(GameRulesTest, ARoundReportIsStoredOnceAndRunsCountOnce)
{
    NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
    const std::string run = Call(ApiPaths::Seed, R"({"stageType":2,"stageMode":1,"seed":0})")["data"]["uniqueId"];
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, RoundReport(run, true, 1, 2, 100))), 0);
    // The report is identical down to its ts, so it is accepted again but stored only once. A
    // client that got no answer can therefore send it again.
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, RoundReport(run, true, 1, 2, 100))), 0);  // the same round again
    EXPECT_EQ(State()["reports"], 1);

    // Every boss round won in turn, the ordinary rounds after the first skipped.
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(Code(Call(ApiPaths::BhReport, RoundReport(run, true, level + 1, 1, 200 + level))), 0);
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, RoundReport(run, false, 9, 2, 300))), 0);  // lost later: still a pass
    Json stages = Call(ApiPaths::StageInfo)["data"];
    // Passing difficulty 2 opens the next one, so the highest open difficulty goes from 2 to 3.
    EXPECT_EQ(stages["maxOpenStage"], 3);
    // The lists are ordered by difficulty, so entry 1 is difficulty 2. The loss reported after the
    // pass has not been counted in notPass.
    EXPECT_EQ(stages["statStageList"][1], Json::parse(R"({"stageType":2,"pass":1,"notPass":0})"));
    EXPECT_EQ(stages["stage1stPass"][1]["status"], 1);
    EXPECT_EQ(stages["stage1stPass"][1]["category"], 2);

    const std::string lostRun = Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1,"seed":0})")["data"]["uniqueId"];
    // Leaves out ts, seed, stageType and the other members that RoundReport fills in; the server
    // has to accept the report without them.
    Json lost = {
        {"stageInfos", Json::array({Json{{"uniqueId", lostRun}, {"pass", false}, {"stage", 2}, {"level", 1}}})}};
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, lost.dump())), 0);
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, lost.dump())), 0);
    // The loss was sent twice and counts once, because it belongs to one run.
    EXPECT_EQ(Call(ApiPaths::StageInfo)["data"]["statStageList"][0]["notPass"], 1);

    // The whole report is refused when its run id is not one the server gave to this player.
    Json strange = {{"stageInfos", Json::array({Json{{"uniqueId", "not-my-run"}, {"pass", true}}})}};
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, strange.dump())), 20040);
}

TEST_P(GameRulesTest, APassCountsOnlyWhenTheRunsReportsClimbedToItInOrder)
{
    // Stage and level are the position after the round, as in RoundReport.
    struct Round {
        bool pass;
        int stage, level;
    };
    // Gives one won report for the last round of each level: bossRounds(1, 2) is stage 2, level 1
    // and then stage 3, level 1.
    auto bossRounds = [](int from, int to) {
        std::vector<Round> rounds;
        for (int level = from; level <= to; ++level) rounds.push_back({true, level + 1, 1});
        return rounds;
    };
    auto join = [](std::vector<Round> a, const std::vector<Round>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<Round> everyRound;
    // Each level has three rounds, which makes 24 reports. For level 1 they are stage 1 level 2,
    // stage 1 level 3 and stage 2 level 1: the third win moves on to the next stage.
    for (int level = 1; level <= 8; ++level)
        for (int round = 1; round <= 3; ++round)
            everyRound.push_back({true, round == 3 ? level + 1 : level, round == 3 ? 1 : round + 1});
    struct Case {
        const char* what;
        std::vector<Round> rounds;
        bool passed;
    };
    // With level 3 left out, the run stays at stage 3, and reports from stage 5 on are never its
    // next step, so there is no pass. A report that comes too early is ignored without harming the
    // run, which can still climb from stage 2 to 9. A reported loss ends the run, so the wins
    // after it count for nothing.
    const Case cases[] = {
        {"a forged pass right after the seed", {{true, 9, 1}}, false},
        {"every round won", everyRound, true},
        {"ordinary rounds skipped, every boss won", bossRounds(1, 8), true},
        {"a level jumped", join(bossRounds(1, 2), bossRounds(4, 8)), false},
        {"a report ahead of its turn counts nothing", join({{true, 3, 1}}, join(bossRounds(1, 2), bossRounds(3, 8))),
         true},
        {"the run was lost before", join({{true, 2, 1}, {false, 2, 1}}, bossRounds(2, 8)), false},
    };
    for (const Case& c : cases) {
        // A new player for each case brings the highest open difficulty back to 2 and the pass
        // counts back to 0.
        NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
        const std::string run = Call(ApiPaths::Seed, R"({"stageType":2,"stageMode":1,"seed":0})")["data"]["uniqueId"];
        long long ts = 1000;
        // Reports that count for nothing are still answered with 0, so the stage data below is the
        // only sign of a refused climb. The rising ts keeps an early report distinct from the same
        // position reported later in its turn.
        for (const Round& round : c.rounds)
            ASSERT_EQ(Code(Call(ApiPaths::BhReport, RoundReport(run, round.pass, round.stage, round.level, ++ts))), 0)
                << c.what;
        Json stages = Call(ApiPaths::StageInfo)["data"];
        EXPECT_EQ(stages["stage1stPass"][1]["status"], c.passed ? 1 : 0) << c.what;
        EXPECT_EQ(stages["maxOpenStage"], c.passed ? 3 : 2) << c.what;
        EXPECT_EQ(stages["statStageList"][1]["pass"], c.passed ? 1 : 0) << c.what;
    }

    // Another player's run is not this player's to report.
    const std::string othersRun = Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1,"seed":0})")["data"]["uniqueId"];
    // From here token belongs to someone else, while othersRun was given to the player before.
    NewPlayer();
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, RoundReport(othersRun, true, 1, 2, 1))), 20040);
}

TEST_P(GameRulesTest, BadlyNestedOrWrongTypedBodiesAreBadInputNotAServerError)
{
    NewPlayer(R"({"ingot":100})");
    // A real run id goes into the last rows, so that only the wrongly typed member can be the
    // reason for their refusal.
    const std::string run = Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1,"seed":0})")["data"]["uniqueId"];
    const std::string deep(30000, '[');
    struct Case {
        std::string_view path;
        std::string body;
        bool loggedIn;
    };
    // The first three bodies are nested 30000 levels deep, two of them never closed. The other
    // three are sound JSON with a number, a string and a string where a string, a boolean and a
    // number belong. All must get the code for bad input.
    const Case cases[] = {
        // The 60 kB error report that once took the server down, sent without a login.
        {ApiPaths::BhReport, R"({"appError":{"error":)" + deep + std::string(30000, ']') + "}}", false},
        {ApiPaths::BhReport, R"({"appError":)" + deep, false},
        {ApiPaths::Seed, R"({"stageType":)" + deep, true},
        {ApiPaths::BhReport, R"({"stageInfos":[{"uniqueId":5,"pass":true,"stage":2,"level":1}]})", true},
        {ApiPaths::BhReport, R"({"stageInfos":[{"uniqueId":")" + run + R"(","pass":"yes","stage":1,"level":2}]})",
         true},
        {ApiPaths::BhReport, R"({"stageInfos":[{"uniqueId":")" + run + R"(","pass":true,"stage":"2"}]})", true},
    };
    for (const Case& c : cases) {
        Json answer = Call(c.path, c.body, c.loggedIn ? token : "", "");
        // Only the first 120 characters go into the message, since the nested bodies run to tens
        // of thousands.
        EXPECT_EQ(Code(answer), 40000) << c.path << " " << c.body.substr(0, 120) << " -> " << answer.dump();
    }
    EXPECT_EQ(Code(Call(ApiPaths::UserInfo)), 0);  // still serving
    // Neither a round nor an error report was kept from any of the refused bodies.
    EXPECT_EQ(State()["reports"], 0);
    EXPECT_EQ(State()["errors"], 0);
    std::ifstream log(server.DataDir() + "/state/kingdoms-server.log");
    for (std::string line; std::getline(log, line);) EXPECT_EQ(line.find("] Error: "), std::string::npos) << line;
}

TEST_P(GameRulesTest, AChallengeSeedNeedsAJoinedChallenge)
{
    NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
    // The second request would cost 10 gold bars as an ordinary run; the unchanged 100 below shows
    // that the refusal comes before the payment.
    for (const char* seed :
         {R"({"stageType":1,"stageMode":2,"seed":77})", R"({"stageType":2,"stageMode":2,"seed":0})"}) {
        Json answer = Call(ApiPaths::Seed, seed);
        EXPECT_EQ(Code(answer), 20013) << answer.dump();
        EXPECT_FALSE(answer.contains("data"));
    }
    EXPECT_EQ(State()["runs"], 0);
    EXPECT_EQ(State()["ingot"], 100);
}

// Players reporting rounds at once, as on PostgreSQL where requests run side by side: each one's
// ranking changes reach the shared rankings once, and none is lost or corrupts another's.
TEST_P(GameRulesTest, PlayersReportingAtOnceAreAllRanked)
{
    constexpr int Players = 12;  // under the connections one address may hold
    // Has its full size before the threads start, because they hold references to its elements.
    std::vector<std::pair<long long, std::string>> players(Players);
    for (auto& [id, playerToken] : players) server.SeedPlayer(R"({"ingot":100,"maxOpenStage":2})", id, playerToken);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < Players; ++p) {
        // p is captured by value, since the loop goes on changing it while the thread runs; the
        // rest is shared by reference and lives until the joins.
        threads.emplace_back([&, p] {
            const std::string& own = players[p].second;
            Json seed =
                Json::parse(server.Call(std::string(ApiPaths::Seed), R"({"stageType":2,"stageMode":1,"seed":0})", own),
                            nullptr, false);
            // Failures are counted here and checked after the joins, because an ASSERT inside a
            // thread would leave only the lambda and not end the test. The void cast lets the
            // increment and the return share one statement.
            if (!seed.is_object() || seed.value("code", -1) != 0) return void(++failures);
            const std::string run = seed["data"]["uniqueId"];
            // Each player ends on its own level, so the ranking order is known.
            for (int level = 1; level <= 1 + p % 8; ++level) {
                Json answer = Json::parse(
                    server.Call(std::string(ApiPaths::BhReport), RoundReport(run, true, level + 1, 1, level), own),
                    nullptr, false);
                if (!answer.is_object() || answer.value("code", -1) != 0) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // A missing report would put a player on the wrong rank, so the ranking is looked at only when
    // all requests went through.
    ASSERT_EQ(failures, 0);

    // The players were seeded into the local list and not through NewPlayer, so the token is
    // passed explicitly.
    Json page = Call(ApiPaths::RkList, R"({"rankType":"Daily","offset":0,"num":50})", players[0].second, "");
    ASSERT_EQ(Code(page), 0) << page.dump();
    const Json& items = page["data"]["items"];
    ASSERT_EQ(items.size(), static_cast<size_t>(Players));
    // A set, so that a player listed twice makes it smaller than the page.
    std::set<std::string> ranked;
    for (size_t i = 0; i < items.size(); ++i) {
        ranked.insert(items[i]["userId"].get<std::string>());
        EXPECT_EQ(items[i]["index"], static_cast<int>(i) + 1);
        if (i > 0) {
            // Equal neighbours are allowed, because 1 + p % 8 repeats after eight players: 0 and 8
            // both stop at stage 2. The stages are text and are compared as numbers.
            EXPECT_LE(std::stoi(items[i]["stage"].get<std::string>()),
                      std::stoi(items[i - 1]["stage"].get<std::string>()));
        }
    }
    EXPECT_EQ(ranked.size(), static_cast<size_t>(Players));
    // Player 7 wins 1 + 7 % 8 = 8 boss rounds and ends on stage 9, the highest here.
    EXPECT_EQ(items[0]["stage"], "9");
}

TEST_P(GameRulesTest, ResentAnswersAreKeptForADayThenForgotten)
{
    NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
    const std::string seed = R"({"stageType":2,"stageMode":1,"seed":0})";
    const std::string other = R"({"stageType":1,"stageMode":1,"seed":0})";
    Json first = Call(ApiPaths::Seed, seed, "day-old");
    // 86000 seconds is 400 short of a day and 86500 is 100 past it, so the two offsets lie on
    // either side of the limit.
    server.Control("/test/clock", R"({"offsetSeconds":86000})");
    EXPECT_EQ(Call(ApiPaths::Seed, seed, "day-old"), first);  // within the resend window
    // While the id is remembered, using it for a different body is bad input and does not start a
    // run.
    EXPECT_EQ(Code(Call(ApiPaths::Seed, other, "day-old")), 40000);
    server.Control("/test/clock", R"({"offsetSeconds":86500})");
    Call(ApiPaths::UserInfo, "", "any-call");
    Json later = Call(ApiPaths::Seed, other, "day-old");  // the id is free again
    EXPECT_EQ(Code(later), 0) << later.dump();
    EXPECT_NE(later["data"]["uniqueId"], first["data"]["uniqueId"]);
    // Only the first call was charged: its repeat came from the store, and the later run is of the
    // first difficulty, which is free.
    EXPECT_EQ(State()["ingot"], 90);
}

TEST_P(GameRulesTest, TheDataFolderAndItsFilesAreTheOwnersOnly)
{
    NewPlayer();
    ASSERT_EQ(Code(Call(ApiPaths::UserInfo)), 0);
    const std::string folder = server.DataDir() + "/state";
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    // The owner needs all three bits here, since a folder cannot be entered without the execute
    // bit. The files below only have to deny group and others.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ASSERT_EQ(stat(entry.path().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0077, 0u) << entry.path();
        ++files;
    }
    // The count guards the loop above, which would pass on an empty folder without checking
    // anything.
    EXPECT_GE(files, GetParam() == StoreKind::Sqlite ? 2 : 1);  // the database (when it is a file) and the log
}

TEST_P(GameRulesTest, FirstPassRewardsAreClaimedOnce)
{
    // Difficulty 2 is passed but not claimed, and difficulty 3 is not passed yet.
    NewPlayer(R"({"diamond":5,"firstPass":{"2":1,"3":0}})");
    Json claim = Call(ApiPaths::TaskClaimReward, R"({"taskIds":[2],"category":2})");
    ASSERT_EQ(Code(claim), 0);
    // Every wallet member, the reward of difficulty 2 ("2:40") added.
    EXPECT_EQ(
        claim["data"],
        Json::parse(R"({"ingot":0,"diamond":45,"lxFu":0,"xp":0,"adCard":0,"adExpiredDate":"","adExpiredDays":0})"));
    // A second claim and a claim not earned get the same code, and the diamonds stay at 5 + 40 =
    // 45.
    EXPECT_EQ(Code(Call(ApiPaths::TaskClaimReward, R"({"taskIds":[2],"category":2})")), 20020);
    EXPECT_EQ(Code(Call(ApiPaths::TaskClaimReward, R"({"taskIds":[3],"category":2})")), 20020);  // not earned
    EXPECT_EQ(Call(ApiPaths::StageInfo)["data"]["stage1stPass"][1]["status"], 2);
    EXPECT_EQ(State()["diamond"], 45);
}

TEST_P(GameRulesTest, ErrorReportsBeforeLoginAreStoredWithoutCredentials)
{
    // The password and one token sit inside the error text as escaped JSON, and another token is a
    // plain member, so looking at member names of the report alone would not find them all.
    const std::string report =
        R"({"appError":{"ts":1,"status":1,"error":"error=协议 {\"password\":\"hunter2\",\"token\":\"abc\"}","token":"t"}})";
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, report, "", "")), 0);
    // The report came without a login, so it is counted under player 0.
    EXPECT_EQ(Json::parse(server.State(0))["errors"], 1);
    // The stored text, straight from the server's file.
    const std::string path = server.DataDir() + "/state/kingdoms-server.sqlite";
    EXPECT_EQ(Code(Call(ApiPaths::BhReport, R"({"stageInfos":[]})", "", "")), 10000);  // round reports need a login
    std::string dump;
    {
        // The star takes in the files SQLite keeps beside the database, where a recent write may
        // still be. The awk part adds up the counts for each file, and s+0 prints 0 even when grep
        // gave no lines.
        FILE* pipe =
            popen(("grep -c hunter2 " + path + "* 2>/dev/null | awk -F: '{s+=$2} END {print s+0}'").c_str(), "r");
        char line[64] = {};
        // If the command cannot be started or prints nothing, dump stays empty and the comparison
        // with "0\n" fails instead of passing unnoticed.
        if (pipe && fgets(line, sizeof line, pipe)) dump = line;
        if (pipe) pclose(pipe);
    }
    EXPECT_EQ(dump, "0\n");
    // On this store the reports are rows in the database server, which a search of local files
    // cannot see. The query counts rows that hold either secret or lack the mask, and there must
    // be none.
    if (GetParam() == StoreKind::Postgres) {
        EXPECT_EQ(QueryStore(options,
                             "SELECT COUNT(*) FROM app_errors WHERE body LIKE '%hunter2%' OR body LIKE "
                             "'%abc%' OR body NOT LIKE '%***%'"),
                  "0");
    }
}

TEST_P(GameRulesTest, AResentRequestIdIsAnsweredFromTheStoreWithoutASecondCharge)
{
    NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
    const std::string seed = R"({"stageType":2,"stageMode":1,"seed":0})";
    Json first = Call(ApiPaths::Seed, seed, "req-1");
    Json again = Call(ApiPaths::Seed, seed, "req-1");
    EXPECT_EQ(first, again);
    // One run at 10 gold bars, although the request came twice.
    EXPECT_EQ(State()["ingot"], 90);
    EXPECT_EQ(State()["runs"], 1);
    EXPECT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1,"seed":0})", "req-1")), 40000);  // another body
    // The login is checked before the remembered answers, so knowing a request id is not enough to
    // read one.
    EXPECT_EQ(Code(Call(ApiPaths::Seed, seed, token + "x", "req-1")), 10000);  // another player cannot replay it
    EXPECT_NE(Call(ApiPaths::Seed, seed, "req-2"), first);
    // A new id makes the same body a new purchase: 90 - 10 = 80.
    EXPECT_EQ(State()["ingot"], 80);
}

TEST_P(GameRulesTest, ConcurrentRequestsKeepTheWalletConsistent)
{
    NewPlayer(R"({"ingot":1000,"maxOpenStage":2})");
    constexpr int Threads = 8, PerThread = 10;
    std::atomic<int> granted{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        // The thread number is copied for the same reason as above, and the request ids built from
        // it, such as "c-3-7", must all differ, or a call would be answered as a repeat and not
        // charged.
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
    // 80 runs at 10 gold bars leave 200 of the 1000. A payment lost between two threads would
    // leave more.
    EXPECT_EQ(State()["ingot"], 1000 - 10 * Threads * PerThread);
    EXPECT_EQ(State()["runs"], Threads * PerThread);
}

TEST_P(GameRulesTest, AServerKilledWithSigkillKeepsWhatItAcknowledged)
{
    NewPlayer(R"({"ingot":100,"maxOpenStage":2})");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":2,"stageMode":1,"seed":0})")), 0);
    // SIGKILL cannot be caught, so the server gets no chance to write anything on its way out.
    // What is found afterwards was stored by the time the five calls were answered.
    server.KillAndRestart();
    ASSERT_TRUE(server.Running());
    // Five paid runs took 50 of the 100 gold bars.
    EXPECT_EQ(State()["ingot"], 50);
    EXPECT_EQ(State()["runs"], 5);
    EXPECT_EQ(Code(Call(ApiPaths::UserInfo)), 0);  // the token survives too
}

// Inherits the helpers but not the tests of GameRulesTest, and exists to start the server with its
// own advertising options, which must be set before the server is built.
class AdGrantTest : public GameRulesTest {
protected:
    AdGrantTest() : GameRulesTest(LocalGameServer::Options{0.5, 0.1, 2}) {}
};

TEST_P(AdGrantTest, DailyVideosThenDiamondsAndTheCounterRollsOverWithTheClock)
{
    NewPlayer(R"({"diamond":30})");
    struct Step {
        int remain;
        int diamond;
        int code;
    };
    // Two videos a day are free of charge and count down to 0. The third grant costs 20 diamonds,
    // from 30 to 10, and the fourth is refused because 10 are not enough.
    const Step steps[] = {{1, 30, 0}, {0, 30, 0}, {0, 10, 0}, {0, 10, 20030}};
    for (const Step& step : steps) {
        Json answer = Call(ApiPaths::AdInstage);
        ASSERT_EQ(Code(answer), step.code) << answer.dump();
        EXPECT_EQ(State()["diamond"], step.diamond);
        if (step.code == 0) {
            EXPECT_EQ(answer["data"]["remain"], step.remain);
        }
    }
    // A day later the first video leaves 1 again, and no diamonds are taken.
    server.Control("/test/clock", R"({"offsetSeconds":86400})");
    Json tomorrow = Call(ApiPaths::AdInstage);
    EXPECT_EQ(tomorrow["data"]["remain"], 1);
    EXPECT_EQ(State()["diamond"], 10);
}

// A TEST_P body runs only for a suite that has been instantiated, so a new fixture derived from
// these needs a line of its own here.
KINGDOMS_ON_BOTH_STORES(GameRulesTest);
KINGDOMS_ON_BOTH_STORES(AdGrantTest);

}  // namespace
