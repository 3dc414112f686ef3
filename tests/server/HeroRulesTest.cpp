#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "ServerOnStore.h"
#include "protocol/ApiPaths.h"

namespace {

using Json = nlohmann::json;

// The owned heroes and the lucky draw through the encrypted API of a real server, with the shipped
// draw settings: one hero price of 100 diamonds, one free draw, every three-star hero owned from the
// start.
class HeroRulesTest : public ::testing::TestWithParam<StoreKind> {
protected:
    HeroRulesTest() : server(OnStore(GetParam())) {}

    void SetUp() override
    {
        ASSERT_EQ(StoreUnavailable(GetParam()), "");
        ASSERT_TRUE(server.Running());
    }
    void Seed(long long diamond)
    {
        server.SeedPlayer(Json{{"userName", "抽奖者"}, {"diamond", diamond}}.dump(), id, token);
    }
    Json Call(std::string_view path, const Json& body, const std::string& requestId = "")
    {
        const std::string plain = server.Call(std::string(path), body.dump(), token, requestId);
        Json envelope = Json::parse(plain, nullptr, false);
        EXPECT_TRUE(envelope.is_object()) << path << " answered " << plain;
        return envelope.is_object() ? envelope : Json::object();
    }
    Json Own() { return Call(ApiPaths::HeroOwn, Json::object())["data"]; }
    Json Draw(int count, const std::string& requestId = "")
    {
        return Call(ApiPaths::HeroBuy, {{"buyNum", count}}, requestId);
    }
    long long Diamonds() { return Json::parse(server.State(id))["diamond"]; }

    LocalGameServer server;
    long long id = 0;
    std::string token;
};

TEST_P(HeroRulesTest, DrawsComeFromThePoolNeverTwiceFreeFirstThenForDiamonds)
{
    Seed(1000);
    const Json before = Own();
    const std::vector<int> pool = before["remain"];
    ASSERT_GE(pool.size(), 11u);
    for (int hero : pool)
        EXPECT_EQ(std::count(before["heroes"].begin(), before["heroes"].end(), hero), 0) << hero << " owned and left";

    const Json free = Draw(1);
    ASSERT_EQ(free.value("code", -1), 0) << free.dump();
    EXPECT_EQ(free["data"]["freeHeroNum"], 0);
    EXPECT_EQ(free["data"]["assets"]["diamond"], 1000) << "the free draw costs nothing";
    const int first = free["data"]["heroIds"][0];
    EXPECT_EQ(std::count(pool.begin(), pool.end(), first), 1);

    const Json paid = Draw(1);
    ASSERT_EQ(paid.value("code", -1), 0);
    EXPECT_EQ(paid["data"]["assets"]["diamond"], 900);
    EXPECT_EQ(Diamonds(), 900) << "the answer's total is the stored one";

    const Json owned = Own();
    std::set<int> drawn = {first, paid["data"]["heroIds"][0].get<int>()};
    EXPECT_EQ(drawn.size(), 2u) << "no hero twice";
    for (int hero : drawn) {
        EXPECT_EQ(std::count(owned["heroes"].begin(), owned["heroes"].end(), hero), 1);
        EXPECT_EQ(std::count(owned["remain"].begin(), owned["remain"].end(), hero), 0);
    }
    EXPECT_EQ(owned["remain"].size(), pool.size() - 2);
}

TEST_P(HeroRulesTest, PricesAndRefusals)
{
    Seed(999);
    ASSERT_EQ(Draw(1).value("code", -1), 0) << "the free draw";
    const Json ten = Draw(10);
    EXPECT_EQ(ten.value("code", 0), 20030) << "999 diamonds do not buy ten";
    EXPECT_EQ(Diamonds(), 999) << "a refused draw takes nothing";
    const Json one = Draw(1);
    ASSERT_EQ(one.value("code", -1), 0) << "but one";
    EXPECT_EQ(one["data"]["assets"]["diamond"], 899);
    EXPECT_EQ(Draw(3).value("code", 0), 40000) << "only one or ten";
}

TEST_P(HeroRulesTest, ATenDrawWithFewerLeftGivesWhatRemainsAndThenNothingIsLeft)
{
    Seed(100000);
    std::vector<int> remain = Own()["remain"];
    while (remain.size() >= 10) {
        const Json ten = Draw(10);
        ASSERT_EQ(ten.value("code", -1), 0) << ten.dump();
        remain = Own()["remain"].get<std::vector<int>>();
    }
    const long long before = Diamonds();
    const Json last = Draw(10);
    ASSERT_EQ(last.value("code", -1), 0);
    EXPECT_EQ(last["data"]["heroIds"].size(), remain.size());
    EXPECT_EQ(before - Diamonds(), static_cast<long long>(remain.size()) * 100) << "charged for what it gave";
    EXPECT_TRUE(Own()["remain"].empty());
    const Json none = Draw(1);
    EXPECT_EQ(none.value("code", 0), 20080);
    EXPECT_EQ(none.value("message", ""), "您已经拥有所有英雄");
}

TEST_P(HeroRulesTest, AResentDrawIsAnsweredOnce)
{
    Seed(1000);
    ASSERT_EQ(Draw(1).value("code", -1), 0);
    const size_t owned = Own()["heroes"].size();
    const Json first = Draw(10, "draw-request-1");
    const Json again = Draw(10, "draw-request-1");
    ASSERT_EQ(first.value("code", -1), 0);
    EXPECT_EQ(again, first) << "the stored answer";
    EXPECT_EQ(Diamonds(), 0) << "charged once";
    EXPECT_EQ(Own()["heroes"].size(), owned + 10) << "ten heroes, not twenty";
}

KINGDOMS_ON_BOTH_STORES(HeroRulesTest);

}  // namespace
