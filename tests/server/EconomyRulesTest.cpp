/*
 * Plays the economy API against a local game server: video rewards, exchanges, ad-free vouchers,
 * the sign-in cycle and daily tasks. A test seeds a player, sends requests with that player's
 * token, and compares the answers with the wallet the server reports through State. Limits,
 * sign-ins and tasks depend on the day, so tests shift the server's clock instead of waiting.
 * Steps within a test build on each other, and the expected totals are running sums, so moving or
 * dropping a step changes the numbers after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "protocol/ApiPaths.h"

namespace {

using Json = nlohmann::json;

constexpr long long Day = 24 * 60 * 60;

// The shipped game configuration of the server: gold bars 20 per video (5 a day), diamonds 5 (3 a
// day), 10 gold bars a diamond, 30 diamonds a ticket, 20 diamonds for a ticket, 60 diamonds a voucher,
// one ad-free day a voucher; the seven-day sign-in cycle and the four daily tasks.
class EconomyRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    // Fills playerId and token, which Call and State read, so it has to run before either of them.
    // The default "{}" leaves the starting wallet to the server.
    void NewPlayer(const std::string& player = "{}") { server.SeedPlayer(player, playerId, token); }
    Json Call(std::string_view path, const std::string& body = "", const std::string& requestId = "")
    {
        const std::string plain = server.Call(std::string(path), body, token, requestId);
        Json envelope = Json::parse(plain, nullptr, false);
        EXPECT_TRUE(envelope.is_object()) << path << " answered " << plain;
        // An answer that is not an object has already failed the test; the empty object lets the
        // remaining checks run and report too.
        return envelope.is_object() ? envelope : Json::object();
    }
    Json State() { return Json::parse(server.State(playerId)); }
    // ASSERT macros return from the function they stand in, so this helper must be void, and a
    // failure here ends the helper but not the test that called it.
    void MoveClock(long long seconds)
    {
        ASSERT_NE(server.Control("/test/clock", Json{{"offsetSeconds", seconds}}.dump()).find("ok"), std::string::npos);
    }
    // Asks the server anew each time, because the two limits in this answer are what is left today
    // and fall with each video.
    Json Exchange() { return Call(ApiPaths::ShopConfig)["data"]["assetsExchange"]; }
    static int Code(const Json& envelope) { return envelope.value("code", -1); }

    LocalGameServer server;
    long long playerId = 0;
    std::string token;
};

TEST_F(EconomyRulesTest, AVideoOfferGrantsAndCountsDownItsDailyLimitWhichComesBackTheNextDay)
{
    NewPlayer();
    EXPECT_EQ(Exchange()["adToIngotLimit"], 5);
    EXPECT_EQ(Exchange()["adToDiamLimit"], 3);
    for (int i = 1; i <= 5; ++i) {
        const Json answer = Call(ApiPaths::AssetsAd, R"({"adType":1})");
        // The lookups below go through a const Json, where a missing key is undefined behaviour,
        // so the test has to stop here when the answer is a refusal without data.
        ASSERT_EQ(Code(answer), 0) << answer.dump();
        // The answer holds the new total and not the amount granted: 20 after the first video, 100
        // after the fifth.
        EXPECT_EQ(answer["data"]["ingot"], 20 * i);
    }
    EXPECT_EQ(Exchange()["adToIngotLimit"], 0);
    EXPECT_EQ(Exchange()["adToDiamLimit"], 3) << "each offer has its own limit";
    const Json refused = Call(ApiPaths::AssetsAd, R"({"adType":1})");
    EXPECT_EQ(Code(refused), 20080);
    EXPECT_EQ(refused["message"], "今日次数已用完");
    // Five grants of 20 make 100, so the refused sixth video added nothing.
    EXPECT_EQ(State()["ingot"], 100);

    EXPECT_EQ(Code(Call(ApiPaths::AssetsAd, R"({"adType":2})")), 0);
    EXPECT_EQ(State()["diamond"], 5);
    EXPECT_EQ(Code(Call(ApiPaths::AssetsAd, R"({"adType":3})")), 20082) << "no video buys tickets";

    MoveClock(Day);
    EXPECT_EQ(Exchange()["adToIngotLimit"], 5);
    EXPECT_EQ(Exchange()["adToDiamLimit"], 3);
    EXPECT_EQ(Code(Call(ApiPaths::AssetsAd, R"({"adType":1})")), 0);
    // The new day brings back the limit but keeps the wallet: 100 + 20 = 120.
    EXPECT_EQ(State()["ingot"], 120);
}

TEST_F(EconomyRulesTest, ARequestIdResentIsGrantedOnce)
{
    NewPlayer();
    const Json first = Call(ApiPaths::AssetsAd, R"({"adType":1})", "shop-video-1");
    const Json again = Call(ApiPaths::AssetsAd, R"({"adType":1})", "shop-video-1");
    // The whole envelopes are compared, so the second answer must repeat the first, totals
    // included.
    EXPECT_EQ(first, again);
    EXPECT_EQ(State()["ingot"], 20);
    // One of the five daily videos is used up, not two.
    EXPECT_EQ(Exchange()["adToIngotLimit"], 4);
    const Json signIn = Call(ApiPaths::TaskCheckinAdd, "", "sign-1");
    EXPECT_EQ(Call(ApiPaths::TaskCheckinAdd, "", "sign-1"), signIn) << "a resent sign-in is not refused";
    // 20 from the video and 50 from the first sign-in day, each granted once although each was
    // sent twice.
    EXPECT_EQ(State()["ingot"], 70);
}

TEST_F(EconomyRulesTest, ExchangesPayAtTheConfiguredRatesAndRefuseWhatTheyCannotPay)
{
    NewPlayer(R"({"diamond":100,"lxFu":2})");
    struct Case {
        const char* request;
        int code;
        int ingot, diamond, lxFu, adCard;
    };
    // One wallet runs through all rows, so each row's totals start from the row before. From 100
    // diamonds and 2 tickets, selling a ticket gives 120 diamonds and 1 ticket; 10 diamonds buy
    // 100 gold bars; 30 buy a ticket; 60 buy a voucher, which leaves 20. In these rows asset 1 is
    // gold bars, 2 diamonds, 3 tickets and 6 vouchers. The refused rows after that repeat the same
    // four totals.
    const Case cases[] = {
        {R"({"sourceAssets":3,"targetAssets":2,"sourceNum":1})", 0, 0, 120, 1, 0},
        {R"({"sourceAssets":2,"targetAssets":1,"sourceNum":10})", 0, 100, 110, 1, 0},
        {R"({"sourceAssets":2,"targetAssets":3,"sourceNum":30})", 0, 100, 80, 2, 0},
        {R"({"sourceAssets":2,"targetAssets":6,"sourceNum":60})", 0, 100, 20, 2, 1},
        {R"({"sourceAssets":2,"targetAssets":6,"sourceNum":60})", 20081, 100, 20, 2, 1},  // short
        {R"({"sourceAssets":2,"targetAssets":3,"sourceNum":29})", 20082, 100, 20, 2, 1},  // not a whole ticket
        {R"({"sourceAssets":3,"targetAssets":2,"sourceNum":3})", 20081, 100, 20, 2, 1},   // short
        {R"({"sourceAssets":1,"targetAssets":2,"sourceNum":10})", 20082, 100, 20, 2, 1},  // no such pair
        {R"({"sourceAssets":2,"targetAssets":2,"sourceNum":10})", 20082, 100, 20, 2, 1},
        {R"({"sourceAssets":2,"targetAssets":1,"sourceNum":0})", 40000, 100, 20, 2, 1},
        {R"({"sourceAssets":2,"targetAssets":1,"sourceNum":-5})", 40000, 100, 20, 2, 1},
        {R"({"sourceAssets":2,"targetAssets":1,"sourceNum":"10"})", 40000, 100, 20, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const Json answer = Call(ApiPaths::AssetsExchange, c.request);
        EXPECT_EQ(Code(answer), c.code) << answer.dump();
        // The wallet is read from the server after refusals as well, so an exchange that took the
        // payment before refusing would show.
        const Json state = State();
        EXPECT_EQ(state["ingot"], c.ingot);
        EXPECT_EQ(state["diamond"], c.diamond);
        EXPECT_EQ(state["lxFu"], c.lxFu);
        EXPECT_EQ(state["adCard"], c.adCard);
        if (c.code == 0) {
            EXPECT_EQ(answer["data"]["diamond"], c.diamond) << "the answer carries the totals";
            EXPECT_TRUE(answer["data"].contains("adExpiredDate"));
        }
    }
}

TEST_F(EconomyRulesTest, VouchersExtendTheAdFreeTimeTheServerHolds)
{
    NewPlayer(R"({"adCard":3,"adFreeSeconds":3600})");
    // Source 6 with target 0 spends vouchers on ad-free time instead of buying another asset.
    const Json used = Call(ApiPaths::AssetsExchange, R"({"sourceAssets":6,"targetAssets":0,"sourceNum":2})");
    ASSERT_EQ(Code(used), 0) << used.dump();
    EXPECT_EQ(used["data"]["adCard"], 1);
    const long long left = used["data"]["adExpiredDays"];
    // 3600 + 2 * 86400 = 176400 seconds. The 5 seconds of tolerance cover the time that passes
    // between seeding the player and the answer.
    EXPECT_NEAR(left, 3600 + 2 * Day, 5) << "added to the time still left";
    EXPECT_FALSE(used["data"]["adExpiredDate"].get<std::string>().empty());
    // One voucher is left and two are asked for: the request is refused as a whole, and the single
    // voucher is not spent.
    EXPECT_EQ(Code(Call(ApiPaths::AssetsExchange, R"({"sourceAssets":6,"targetAssets":0,"sourceNum":2})")), 20081);
    EXPECT_EQ(State()["adCard"], 1);

    // Long after it ran out, a voucher counts from now.
    MoveClock(10 * Day);
    const Json late = Call(ApiPaths::AssetsExchange, R"({"sourceAssets":6,"targetAssets":0,"sourceNum":1})");
    // The earlier time ended about 2 days and 1 hour after the start, so a voucher added to that
    // end would still lie in the past on day 10.
    EXPECT_NEAR(late["data"]["adExpiredDays"].get<long long>(), Day, 5);
}

TEST_F(EconomyRulesTest, SignInWalksTheSevenDaysOncePerDayAndWrapsToTheFirst)
{
    NewPlayer();
    // Day by day: the reward of that day of the cycle, in gold bars, diamonds, tickets, vouchers.
    const int rewards[][4] = {{50, 0, 0, 0},  {0, 10, 0, 0}, {100, 0, 0, 0}, {0, 0, 1, 0},
                              {150, 0, 0, 0}, {0, 30, 0, 0}, {0, 50, 0, 1},  {50, 0, 0, 0}};
    long long ingot = 0, diamond = 0, lxFu = 0, adCard = 0;
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        MoveClock(day * Day);
        const Json state = Call(ApiPaths::TaskCheckinGet)["data"];
        // Day 0 expects index 1, day 6 expects 7, and day 7 is back at 1.
        EXPECT_EQ(state["index"], day % 7 + 1);
        EXPECT_EQ(state["canCheckIn"], true);
        EXPECT_EQ(state["taskRewards"].size(), 7u);
        const Json signedIn = Call(ApiPaths::TaskCheckinAdd);
        ASSERT_EQ(Code(signedIn), 0) << signedIn.dump();
        ingot += rewards[day][0];
        diamond += rewards[day][1];
        lxFu += rewards[day][2];
        adCard += rewards[day][3];
        // After signing, the index already names the next day to sign. After the seventh day it is
        // 7 % 7 + 1 = 1 with canCheckIn false, which is the pair the sign-in panel shows as a
        // finished cycle.
        EXPECT_EQ(signedIn["data"]["index"], (day + 1) % 7 + 1);
        EXPECT_EQ(signedIn["data"]["canCheckIn"], false);
        EXPECT_EQ(signedIn["data"]["assets"]["ingot"], ingot);
        EXPECT_EQ(signedIn["data"]["assets"]["diamond"], diamond);
        EXPECT_EQ(signedIn["data"]["assets"]["lxFu"], lxFu);
        EXPECT_EQ(State()["adCard"], adCard);
        // This second sign-in of the day comes after the totals were added up, so a grant by
        // mistake would break the sums of the next round.
        const Json again = Call(ApiPaths::TaskCheckinAdd);
        EXPECT_EQ(Code(again), 20083);
        EXPECT_EQ(Call(ApiPaths::TaskCheckinGet)["data"]["canCheckIn"], false);
    }
    // The gold bars of the eight days are 50 + 100 + 150 + 50 = 350.
    EXPECT_EQ(State()["ingot"], ingot) << "a refused sign-in grants nothing";

    // The eighth day was just signed, so the reset has to open today again as well as return to
    // day 1.
    const Json reset = Call(ApiPaths::ResetCheckin);
    ASSERT_EQ(Code(reset), 0);
    EXPECT_EQ(reset["data"]["index"], 1);
    EXPECT_EQ(reset["data"]["canCheckIn"], true);
}

TEST_F(EconomyRulesTest, ADailyTaskIsClaimedOnceWhenDoneAndAgainTheNextDay)
{
    NewPlayer();
    // Loads the list on each call, so a status is never left over from before a request. An id
    // that is not listed gives a null value, whose status matches none of the expected numbers.
    auto task = [this](int id) {
        const Json list = Call(ApiPaths::TaskList, R"({"categories":[1]})");
        for (const Json& entry : list["data"]["tasks"])
            if (entry["id"] == id) return entry;
        return Json();
    };
    const std::string claim = R"({"taskIds":[1],"category":1})";
    // The status goes from 0 to 1 when the task is done and to 2 when its reward is claimed.
    EXPECT_EQ(task(1)["status"], 0);
    const Json early = Call(ApiPaths::TaskClaimReward, claim);
    EXPECT_EQ(Code(early), 20084);
    EXPECT_EQ(early["message"], "任务尚未完成");

    // Starting a run is what completes task 1; the run does not have to be played or won.
    ASSERT_EQ(Code(Call(ApiPaths::Seed, R"({"stageType":1,"stageMode":1,"seed":0})")), 0);
    EXPECT_EQ(task(1)["status"], 1);
    const Json claimed = Call(ApiPaths::TaskClaimReward, claim);
    ASSERT_EQ(Code(claimed), 0) << claimed.dump();
    EXPECT_EQ(claimed["data"]["ingot"], 30);
    EXPECT_EQ(task(1)["status"], 2);
    EXPECT_EQ(task(2)["status"], 0);
    EXPECT_EQ(Code(Call(ApiPaths::TaskClaimReward, claim)), 20084);
    // An id that does not exist gets the same code as a task that cannot be claimed.
    EXPECT_EQ(Code(Call(ApiPaths::TaskClaimReward, R"({"taskIds":[99],"category":1})")), 20084);
    EXPECT_EQ(State()["ingot"], 30);

    EXPECT_EQ(Code(Call(ApiPaths::TaskClaimReward, R"({"taskIds":[1],"category":2})")), 20020)
        << "the first passes keep their own claim";

    MoveClock(Day);
    // The claimed state belongs to the day before; the run started then does not count for the new
    // day either.
    EXPECT_EQ(task(1)["status"], 0) << "a new day, new tasks";
}

// Stands outside the fixture because the option must be set before the server starts. The player
// is made by registering and logging in as a client would, not by seeding.
TEST(EconomyRulesWithoutTestControl, TheSignInResetIsNotAnswered)
{
    LocalGameServer::Options options;
    options.testControl = false;
    LocalGameServer server(options);
    ASSERT_TRUE(server.Running());
    const std::string device = R"({"channel":"guest","openId":"econ-device","platform":"android"})";
    ASSERT_FALSE(server.Call(std::string(ApiPaths::Register), device).empty());
    const Json login = Json::parse(server.Call(std::string(ApiPaths::Login), device));
    const std::string token = login["data"]["token"];
    // Signing in first makes the last check meaningful: had the reset worked, canCheckIn would be
    // true again.
    ASSERT_EQ(Json::parse(server.Call(std::string(ApiPaths::TaskCheckinAdd), "", token))["code"], 0);
    const Json reset = Json::parse(server.Call(std::string(ApiPaths::ResetCheckin), "", token));
    EXPECT_EQ(reset["code"], 40400);
    EXPECT_EQ(Json::parse(server.Call(std::string(ApiPaths::TaskCheckinGet), "", token))["data"]["canCheckIn"], false);
}

}  // namespace
