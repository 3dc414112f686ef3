/*
 * Sends one player's calls through two server processes that share a PostgreSQL database and
 * checks that the result is the same as if one server had handled them. Threads released together
 * by a barrier split their calls between the instances, and the totals are then compared with the
 * stored state. Purchases, rewards and resends must hold at once; rankings, which each instance
 * keeps in memory, are given a few seconds to agree.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "ServerOnStore.h"
#include "protocol/ApiPaths.h"

namespace {

using Json = nlohmann::json;

// Two server instances over one PostgreSQL database, as a deployment behind a balancer runs them: the
// same player's calls reach both at once.
class TwoInstancesTest : public ::testing::Test {
protected:
    // OnStore is called once and its options are used twice. A second call would make another
    // database, and the instances would share nothing.
    TwoInstancesTest() : options(OnStore(StoreKind::Postgres)), first(options), second(options) {}

    void SetUp() override
    {
        ASSERT_EQ(StoreUnavailable(StoreKind::Postgres), "");
        ASSERT_TRUE(first.Running());
        ASSERT_TRUE(second.Running());
    }

    // Even thread numbers go to the first instance and odd ones to the second, so any even number
    // of threads is split equally.
    const LocalGameServer& Instance(int i) const { return i % 2 ? second : first; }
    static int Code(const std::string& plain) { return Json::parse(plain, nullptr, false).value("code", -1); }
    Json State(long long player) const { return Json::parse(first.State(player)); }

    // Runs call(thread, round) on threads that start each round together.
    static void Together(int threads, int rounds, const std::function<void(int, int)>& call)
    {
        // A thread comes back to the barrier only after its call has returned, so calls of
        // different rounds never overlap; those within a round compete with each other.
        std::barrier start(threads);
        std::vector<std::thread> running;
        for (int t = 0; t < threads; ++t)
            running.emplace_back([&, t] {
                for (int round = 0; round < rounds; ++round) {
                    start.arrive_and_wait();
                    call(t, round);
                }
            });
        // The threads use the barrier and the callback by reference, so they must all have ended
        // before this function returns.
        for (auto& thread : running) thread.join();
    }

    // Must stay declared before the servers: members are initialised in this order, and both
    // servers are built from it.
    LocalGameServer::Options options;
    LocalGameServer first, second;
};

TEST_F(TwoInstancesTest, PurchasesThroughBothNeverSpendMoreThanTheWalletHolds)
{
    long long player = 0;
    std::string token;
    first.SeedPlayer(R"({"ingot":455,"maxOpenStage":2})", player, token);
    std::atomic<int> bought{0}, refused{0}, other{0};
    // 80 purchases at 10 ingots each meet a wallet of 455: 45 succeed and cost 450, 35 are
    // refused, and 5 ingots remain. The request id differs for each thread and round, so no
    // purchase is answered as a resend of another.
    Together(8, 10, [&](int t, int round) {
        const std::string answer =
            Instance(t).Call(std::string(ApiPaths::Seed), R"({"stageType":2,"stageMode":1,"seed":0})", token,
                             "buy-" + std::to_string(t) + "-" + std::to_string(round));
        const int code = Code(answer);
        (code == 0 ? bought : code == 20012 ? refused : other)++;
    });
    EXPECT_EQ(other, 0);
    EXPECT_EQ(bought, 45);
    EXPECT_EQ(refused, 35);
    EXPECT_EQ(State(player)["ingot"], 5);
    EXPECT_EQ(State(player)["runs"], 45);
}

TEST_F(TwoInstancesTest, AFirstPassRewardClaimedThroughBothIsGrantedOnce)
{
    long long player = 0;
    std::string token;
    // Difficulty d's first pass gives 20 * d diamonds; each is claimed by eight calls at once.
    first.SeedPlayer(R"({"diamond":5,"firstPass":{"2":1,"3":1,"4":1,"5":1,"6":1,"7":1,"8":1,"9":1}})", player, token);
    constexpr int Difficulties = 8;
    // One counter per difficulty, so that a reward granted twice cannot be hidden by another that
    // was not granted at all.
    std::atomic<int> granted[Difficulties] = {}, refused{0}, other{0};
    Together(8, Difficulties, [&](int t, int round) {
        const std::string claim = R"({"taskIds":[)" + std::to_string(round + 2) + R"(],"category":2})";
        // The eight calls of a round carry different request ids; only the reward's own claimed
        // state can stop the seven that come too late.
        const int code = Code(Instance(t).Call(std::string(ApiPaths::TaskClaimReward), claim, token,
                                               "claim-" + std::to_string(round) + "-" + std::to_string(t)));
        (code == 0 ? granted[round] : code == 20020 ? refused : other)++;
    });
    for (int round = 0; round < Difficulties; ++round) EXPECT_EQ(granted[round], 1) << "difficulty " << round + 2;
    EXPECT_EQ(refused, 7 * Difficulties);
    EXPECT_EQ(other, 0);
    // The difficulties 2 to 9 add up to 44, so the player ends with 5 + 880 = 885 diamonds.
    EXPECT_EQ(State(player)["diamond"], 5 + 20 * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9));
}

TEST_F(TwoInstancesTest, AResendReachingBothAtOnceIsAnsweredOnce)
{
    long long player = 0;
    std::string token;
    first.SeedPlayer(R"({"ingot":1000,"maxOpenStage":2,"diamond":100})", player, token);
    constexpr int Resends = 10;
    // 40 slots, one for each of 4 threads in 10 rounds. Each call writes only its own slot, round
    // * 4 + t, and the vector never grows, so no lock is needed.
    std::vector<std::string> answers(2 * Resends * 2);
    // Each request id sent twice through each instance, all four at the same moment.
    Together(4, Resends, [&](int t, int round) {
        // Even rounds buy a run and odd rounds report an ad, so the resend rule is tested on a
        // call that takes and on one that gives.
        const bool grant = round % 2 == 1;
        answers[static_cast<size_t>(round * 4 + t)] = Instance(t).Call(
            std::string(grant ? ApiPaths::AdInstage : ApiPaths::Seed),
            grant ? "" : R"({"stageType":2,"stageMode":1,"seed":0})", token, "resend-" + std::to_string(round));
    });
    for (int round = 0; round < Resends; ++round) {
        const std::string& answer = answers[static_cast<size_t>(round * 4)];
        EXPECT_EQ(Code(answer), 0) << answer;
        // The whole decrypted texts are compared, not just the codes: a run bought twice would
        // also answer 0.
        for (int t = 1; t < 4; ++t) EXPECT_EQ(answers[static_cast<size_t>(round * 4 + t)], answer) << round;
    }
    const Json state = State(player);
    // Five purchases at 10 ingots leave 950. The state shows what equal answers alone could not:
    // that each request took effect once.
    EXPECT_EQ(state["ingot"], 1000 - 10 * Resends / 2);
    EXPECT_EQ(state["runs"], Resends / 2);
    EXPECT_EQ(state["adsUsedToday"], Resends / 2);
}

// Each instance holds the rankings in memory: what one stores reaches the other's pages soon, and a
// report through an instance that has not seen a better one never replaces it.
TEST_F(TwoInstancesTest, RankingsAgreeThroughBothInstances)
{
    long long player = 0;
    std::string token;
    first.SeedPlayer(R"({"ingot":100,"maxOpenStage":2})", player, token);
    // Reports a single stage of a run and returns the answer's code.
    auto report = [&](const LocalGameServer& instance, const std::string& run, int stage, long long ts) {
        Json round = {{"ts", ts},       {"seed", "1"},    {"uniqueId", run}, {"pass", true},    {"stageType", 2},
                      {"stageMode", 1}, {"stage", stage}, {"level", 1},      {"country", 10001}};
        return Code(
            instance.Call(std::string(ApiPaths::BhReport), Json{{"stageInfos", Json::array({round})}}.dump(), token));
    };
    // Gives the stage of the top row on the daily page, or an empty string while the page has no
    // rows.
    auto stageOnPage = [&](const LocalGameServer& instance) {
        Json page = Json::parse(
            instance.Call(std::string(ApiPaths::RkList), R"({"rankType":"Daily","offset":0,"num":10})", token), nullptr,
            false);
        const Json& items = page["data"]["items"];
        return items.empty() ? std::string() : items[0]["stage"].get<std::string>();
    };
    auto newRun = [&](const LocalGameServer& instance) {
        return Json::parse(instance.Call(std::string(ApiPaths::Seed), R"({"stageType":2,"stageMode":1,"seed":0})",
                                         token))["data"]["uniqueId"]
            .get<std::string>();
    };
    // A run's reports climb a level at a time.
    long long ts = 0;
    // The shared ts rises with each report, across both runs and both instances. The ASSERT ends
    // only this lambda, not the test.
    auto climb = [&](const LocalGameServer& instance, const std::string& run, int from, int to) {
        for (int stage = from; stage <= to; ++stage) ASSERT_EQ(report(instance, run, stage, ++ts), 0);
    };
    const std::string run = newRun(first);
    climb(first, run, 2, 3);
    EXPECT_EQ(stageOnPage(first), "3");
    EXPECT_EQ(stageOnPage(second), "3");
    // The run begun through the first instance continues through the second, which must therefore
    // accept stage 4 after stages it was never sent itself.
    climb(second, run, 4, 9);
    climb(first, newRun(first), 2, 5);  // better than the stage 3 the first instance has seen
    // Up to 40 tries with 100 ms between them, about four seconds besides the calls. Both pages
    // must show 9 in the same try; a 5 that stayed would mean the weaker run had replaced the
    // better one.
    bool agreed = false;
    for (int tries = 0; tries < 40 && !agreed; ++tries) {
        agreed = stageOnPage(first) == "9" && stageOnPage(second) == "9";
        if (!agreed) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(agreed) << "first shows " << stageOnPage(first) << ", second " << stageOnPage(second);
}

}  // namespace
