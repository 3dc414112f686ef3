/*
 * Plays the seed challenges through with several players: one stakes tickets on a finished run,
 * others take its seed, join for a fee, and win by getting further than the creator. SeedPlayer
 * sets up the wallets, Report plays the rounds, and Wallet reads the totals the server holds.
 * Requests go out in two ways: Call acts for the player it is given, while calls through net,
 * wrapped in Raw, act for whoever net->token belongs to. The token must therefore be switched
 * before each change of player.
 */
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "support/SeededPlayers.h"

namespace {

using Json = nlohmann::json;

class SeedChallengesTest : public NetFixture {
protected:
    using Player = SeededPlayer;

    Player NewPlayer(const std::string& name, int diamond, int lxFu) { return SeedPlayer(server, name, diamond, lxFu); }
    Json Call(const Player& player, const std::string& path, const Json& body)
    {
        return CallAs(server, player, path, body);
    }
    // Won rounds climbing in order to (stage, level), then a lost round there unless won is set.
    void Report(const Player& player, const std::string& run, int stage, int level, const std::string& score,
                bool lostThere = true)
    {
        int ts = 1;
        // Each round is posted by itself with a rising ts, so the server sees the climb in order.
        // The ASSERT leaves only this helper when a post fails, not the test that called it.
        for (Json& entry : ClimbingRounds(stage, level, lostThere)) {
            entry.update(Json{{"ts", ts++},
                              {"uniqueId", run},
                              {"maxScore", score},
                              {"jokers", {3, 5}},
                              {"country", 10002},
                              {"levelInfos", {"3:2:5", "7:4:1"}}});
            ASSERT_EQ(Call(player, "/api/bh/report", Json{{"stageInfos", {entry}}})["code"], 0);
        }
    }
    std::string NewRun(const Player& player, int stageMode, int seed, int stageType = 1)
    {
        const Json answer =
            Call(player, "/api/sd/get", Json{{"stageType", stageType}, {"stageMode", stageMode}, {"seed", seed}});
        // A refusal gives an empty string, which the tests use as the sign that no run was handed
        // out.
        return answer["code"] == 0 ? answer["data"]["uniqueId"].get<std::string>() : std::string();
    }
    Json Wallet(const Player& player) { return Json::parse(server.State(player.id)); }
    // The status the server holds for the player's achievement of that id (0 not reached).
    int Achievement(const Player& player, int id)
    {
        const Json list = Call(player, "/api/achm/get", Json::object());
        for (const Json& item : list["data"]["achList"])
            if (item["id"] == id) return item["status"];
        // Not in the list at all, kept apart from 0, which means listed but not reached.
        return -1;
    }
    // Turns a call with a callback into one that returns its text, by running frames until the
    // callback has come. The done flag ends the wait even if the text is empty. If no answer comes
    // the result stays empty, and parsing it as JSON throws.
    std::string Raw(const std::function<void(NetManager::TextCallback)>& call)
    {
        std::string data;
        bool done = false;
        call([&](const std::string& text) {
            data = text;
            done = true;
        });
        EXPECT_TRUE(FramesUntil([&] { return done; }));
        return data;
    }
    // A finishes a run (lost at level 3 round 2 with 8800) on seed 4242 and stakes 5 tickets on it.
    int CreateOnFinishedRun(const Player& creator)
    {
        // Fixes the seed the server deals for a request with seed 0, so challengers can ask for
        // 4242 by number.
        server.Control("/test/seed", R"({"seed":4242})");
        const std::string run = NewRun(creator, 1, 0);
        Report(creator, run, 3, 2, "8800");
        // The token stays on the creator after this helper returns; a test that goes on through
        // net as someone else has to set it again.
        net->token = creator.token;
        const Json history = Json::parse(Raw([&](auto cb) { net->StageHistory(StageHistoryReq{10}, cb); }));
        const int record = history["items"][0]["id"];  // the newest first
        const Json created = Json::parse(Raw([&](auto cb) { net->PkCreate(PkCreateReq{record, 5}, cb); }));
        return created["pkId"];
    }
};

TEST_F(SeedChallengesTest, ARunStakedByOnePlayerIsReplayedAndBeatenByAnother)
{
    const Player a = NewPlayer("创建者", 0, 50), b = NewPlayer("挑战者", 500, 0);
    // The same steps as in CreateOnFinishedRun, written out here because the history record is
    // checked field by field.
    server.Control("/test/seed", R"({"seed":4242})");
    const std::string run = NewRun(a, 1, 0);
    Report(a, run, 3, 2, "8800");
    net->token = a.token;
    const Json history = Json::parse(Raw([&](auto cb) { net->StageHistory(StageHistoryReq{10}, cb); }));
    ASSERT_EQ(history["items"].size(), 1u);
    const Json& record = history["items"][0];
    EXPECT_EQ(record["seed"], 4242);
    EXPECT_EQ(record["stageType"], 1);
    EXPECT_EQ(record["stage"], 3);
    EXPECT_EQ(record["level"], 2);
    EXPECT_EQ(record["country"], 10002);
    EXPECT_EQ(record["maxScore"], "8800");
    EXPECT_EQ(record["heroes"], Json::array({3, 5}));
    EXPECT_EQ(record["levelInfos"], "3:2:5,7:4:1");
    EXPECT_FALSE(record["gmtCreated"].get<std::string>().empty());

    const Json created = Json::parse(Raw([&](auto cb) { net->PkCreate(PkCreateReq{record["id"], 5}, cb); }));
    // 50 tickets less the stake of 5.
    EXPECT_EQ(created["lxFu"], 45) << "the stake is taken on the server";
    EXPECT_EQ(Wallet(a)["lxFu"], 45);

    net->token = b.token;
    const Json open = Json::parse(Raw([&](auto cb) { net->PkList(PkListReq{20, 0, 0}, cb); }));
    ASSERT_EQ(open["items"].size(), 1u);
    const Json& entry = open["items"][0];
    EXPECT_EQ(entry["creatorInfo"]["name"], "创建者");
    EXPECT_EQ(entry["creatorInfo"]["userId"], a.id);
    EXPECT_EQ(entry["pkInfo"]["seed"], 4242);
    EXPECT_EQ(entry["pkInfo"]["stage"], 3);
    EXPECT_EQ(entry["pkInfo"]["level"], 2);
    EXPECT_EQ(entry["pkInfo"]["maxScore"], "8800");
    EXPECT_EQ(entry["pkInfo"]["country"], 10002);
    EXPECT_EQ(entry["pkCost"], 50);
    EXPECT_EQ(entry["pkReward"], 5000);
    EXPECT_EQ(entry["chlgNum"], 0);
    EXPECT_EQ(entry["totalChlgNum"], 10);
    // Zero because b is looking; the creator's own list further down shows 1 for the same
    // challenge.
    EXPECT_EQ(entry["myPk"], 0);
    EXPECT_EQ(entry["chlgSuccess"], 0);
    EXPECT_EQ(entry["expiredTime"], 0);

    // The seed first (nothing charged), then the join (charged once).
    const Json seedA = Json::parse(server.Call("/api/sd/get", R"({"stageType":1,"stageMode":1,"seed":0})", a.token));
    // stageMode 2 with the seed given asks for a challenge run. Getting one is free, and its
    // uniqueId is what the join must present.
    const Json seed = Call(b, "/api/sd/get", Json{{"stageType", 1}, {"stageMode", 2}, {"seed", 4242}});
    ASSERT_EQ(seed["code"], 0) << seed.dump();
    EXPECT_EQ(seed["data"]["seed"], 4242);
    EXPECT_EQ(seed["data"]["level"], seedA["data"]["level"]) << "the creator's seed level with the seed";
    EXPECT_EQ(Wallet(b)["diamond"], 500);
    const std::string challengeRun = seed["data"]["uniqueId"];
    const int pkId = entry["pkInfo"]["id"];
    const Json joined = Json::parse(Raw([&](auto cb) { net->PkChallenge(PkchallengeReq{pkId, challengeRun}, cb); }));
    // 500 - 50: the cost is taken at the join.
    EXPECT_EQ(joined["diamond"], 450);
    EXPECT_EQ(Wallet(b)["diamond"], 450);
    const Json playing = Json::parse(Raw([&](auto cb) { net->PkList(PkListReq{20, 0, 0}, cb); }));
    // The same field was 0 before the join, so it is the player's own attempt that starts the time
    // running.
    EXPECT_GT(playing["items"][0]["expiredTime"].get<int64_t>(), 0) << "the attempt's end";

    EXPECT_EQ(Achievement(b, 10), 0);
    // The climb ends in a lost round, yet (3, 3) lies beyond the creator's (3, 2) and that decides
    // it; the score of 100 against 8800 plays no part.
    Report(b, challengeRun, 3, 3, "100");  // further than the creator got
    EXPECT_EQ(Achievement(b, 10), 1) << "a won challenge, though the run did not pass its difficulty";
    EXPECT_EQ(Achievement(a, 10), 0);
    // 450 + 50: the cost returns in full, and the creator below gets nothing from a won attempt.
    EXPECT_EQ(Wallet(b)["diamond"], 500) << "a win gives the cost back";
    EXPECT_EQ(Wallet(b)["ingot"], 6000) << "and pays the reward";
    EXPECT_EQ(Wallet(a)["diamond"], 0);

    const Json records = Json::parse(Raw([&](auto cb) { net->PkchlgMylist(PkchlgMylistReq{10, 0}, cb); }));
    ASSERT_EQ(records["items"].size(), 1u);
    EXPECT_EQ(records["items"][0]["status"], 1);
    EXPECT_EQ(records["items"][0]["diamNum"], 50);
    EXPECT_EQ(records["items"][0]["stage"], 3);
    EXPECT_EQ(records["items"][0]["level"], 3);
    EXPECT_EQ(records["items"][0]["creatorInfo"]["name"], "创建者");
    EXPECT_EQ(records["items"][0]["pkInfo"]["maxScore"], "8800");

    net->token = a.token;
    // The last field set to 1 asks for the player's own challenges, where the earlier lists passed
    // 0.
    const Json own = Json::parse(Raw([&](auto cb) { net->PkList(PkListReq{10, 0, 1}, cb); }));
    ASSERT_EQ(own["items"].size(), 1u);
    EXPECT_EQ(own["items"][0]["chlgNum"], 1);
    EXPECT_EQ(own["items"][0]["myPk"], 1);
    const Json detail = Json::parse(Raw([&](auto cb) { net->PkDetail(PkDetailReq{pkId}, cb); }));
    ASSERT_EQ(detail["pkChlgs"].size(), 1u);
    EXPECT_EQ(detail["pkChlgs"][0]["chlger"]["name"], "挑战者");
    EXPECT_EQ(detail["pkChlgs"][0]["status"], 1);
    EXPECT_EQ(detail["pkInfo"]["heroes"], Json::array({3, 5}));
}

TEST_F(SeedChallengesTest, ALostAttemptPaysTheCreatorAndAnUnjoinedSeedChargesNothing)
{
    const Player a = NewPlayer("甲", 0, 50), b = NewPlayer("乙", 100, 0), c = NewPlayer("丙", 100, 0);
    const int pkId = CreateOnFinishedRun(a);
    const std::string run = NewRun(b, 2, 4242);
    ASSERT_EQ(Call(b, "/api/pk/challenge", Json{{"pkGameId", pkId}, {"uniqueId", run}})["code"], 0);
    // (2, 1) falls short of (3, 2), so the attempt is settled as lost as soon as the round is
    // reported.
    Report(b, run, 2, 1, "999999");  // not as far, whatever the score
    EXPECT_EQ(Achievement(b, 10), 0) << "a lost challenge";
    EXPECT_EQ(Wallet(b)["diamond"], 50);
    // The 50 diamonds b paid at the join move over to a, who started with none.
    EXPECT_EQ(Wallet(a)["diamond"], 50) << "the lost attempt's cost goes to the creator";
    // A lost attempt is recorded with status 2, where a won one has 1.
    EXPECT_EQ(Call(b, "/api/pkchlg/mylist", Json{{"num", 10}, {"offset", 0}})["data"]["items"][0]["status"], 2);

    // The seed answered, the join lost: nothing is charged and no place is taken.
    ASSERT_FALSE(NewRun(c, 2, 4242).empty());
    EXPECT_EQ(Wallet(c)["diamond"], 100);
    EXPECT_EQ(Call(a, "/api/pk/detail", Json{{"pkId", pkId}})["data"]["chlgNum"], 1);
}

TEST_F(SeedChallengesTest, TheServerRefusesWhatIsNotAllowed)
{
    // The amounts are chosen for the refusals below: 14 tickets less a stake of 5 leave a with 9,
    // enough for 7 but not for 10, and 10 diamonds do not cover a cost of 50.
    const Player a = NewPlayer("甲", 0, 14), b = NewPlayer("乙", 500, 0), poor = NewPlayer("穷", 10, 0),
                 d = NewPlayer("丁", 500, 0);
    const int pkId = CreateOnFinishedRun(a);
    const std::string beatRun = NewRun(b, 2, 4242);
    ASSERT_EQ(Call(b, "/api/pk/challenge", Json{{"pkGameId", pkId}, {"uniqueId", beatRun}})["code"], 0);
    const std::string normalRun = NewRun(d, 1, 0);  // a normal run of the same seed, not a challenge run
    // Level 4 lies beyond the creator's 3, so b has now beaten the challenge and the seed must be
    // refused to b from here on.
    Report(b, beatRun, 4, 1, "1");
    const int record = Call(a, "/api/stage/history", Json{{"num", 10}})["data"]["items"][0]["id"];

    struct Case {
        const char* what;
        const Player& who;
        std::string path;
        Json body;
        int code;
    };
    // Each row breaks one rule and expects its own code. A stake of 7 is refused although a could
    // pay it, so it is the amount that is not allowed. b has no tickets, yet the other player's
    // record is what gets reported.
    const Case cases[] = {
        {"own challenge", a, "/api/sd/get", {{"stageType", 1}, {"stageMode", 2}, {"seed", 4242}}, 20081},
        {"beaten", b, "/api/sd/get", {{"stageType", 1}, {"stageMode", 2}, {"seed", 4242}}, 20082},
        {"short of diamonds", poor, "/api/sd/get", {{"stageType", 1}, {"stageMode", 2}, {"seed", 4242}}, 20030},
        {"no such seed", poor, "/api/sd/get", {{"stageType", 1}, {"stageMode", 2}, {"seed", 77}}, 20013},
        {"join with a normal run", d, "/api/pk/challenge", {{"pkGameId", pkId}, {"uniqueId", normalRun}}, 20040},
        {"join with another's run", d, "/api/pk/challenge", {{"pkGameId", pkId}, {"uniqueId", beatRun}}, 20040},
        {"unknown challenge", b, "/api/pk/detail", {{"pkId", 999}}, 20080},
        {"stake not offered", a, "/api/pk/create", {{"recordId", record}, {"lxFu", 7}}, 20086},
        {"another player's record", b, "/api/pk/create", {{"recordId", record}, {"lxFu", 5}}, 20088},
        {"short of tickets", a, "/api/pk/create", {{"recordId", record}, {"lxFu", 10}}, 20087},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json answer = Call(c.who, c.path, c.body);
        EXPECT_EQ(answer["code"], c.code) << answer.dump();
    }
    // Still 14 - 5 = 9: the refused stakes took nothing, and neither did the refused seeds below.
    EXPECT_EQ(Wallet(a)["lxFu"], 9);
    EXPECT_EQ(Wallet(poor)["diamond"], 10);

    // Ten places: the eleventh challenger is refused.
    for (int i = 0; i < 9; ++i) {  // b took the first
        const Player other = NewPlayer("客" + std::to_string(i), 100, 0);
        const std::string run = NewRun(other, 2, 4242);
        ASSERT_EQ(Call(other, "/api/pk/challenge", Json{{"pkGameId", pkId}, {"uniqueId", run}})["code"], 0);
    }
    const Player late = NewPlayer("迟", 100, 0);
    EXPECT_EQ(Call(late, "/api/sd/get", Json{{"stageType", 1}, {"stageMode", 2}, {"seed", 4242}})["code"], 20083);

    // Expired: three days on, nobody joins; the unfinished attempts count as lost for the creator.
    const int second = CreateOnFinishedRun(a);
    // 345600 seconds are four days of 86400, which is past the three days.
    ASSERT_NE(server.Control("/test/clock", R"({"offsetSeconds":345600})").find("ok"), std::string::npos);
    const std::string tooLate = NewRun(late, 2, 4242);
    EXPECT_TRUE(tooLate.empty());
    EXPECT_EQ(Call(late, "/api/pk/detail", Json{{"pkId", second}})["data"]["chlgNum"], 0);
    // The nine open attempts pay 50 each, 450 in all; b's won attempt adds nothing.
    EXPECT_EQ(Wallet(a)["diamond"], 9 * 50);
}

}  // namespace
