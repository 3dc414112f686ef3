#include <gtest/gtest.h>

#include "NetFixture.h"
#include "core/events/EventMgr.h"
#include "net/UIAchievementManager.h"
#include "net/UIRankManager.h"

namespace {

using Json = nlohmann::json;

struct Round {
    int stageType, stage, level;
    std::string score;
    bool pass = true;
};

class RankingsTest : public NetFixture {
protected:
    struct Player {
        long long id = 0;
        std::string token;
    };

    Player NewPlayer(const std::string& name)
    {
        Player player;
        server.SeedPlayer(R"({"ingot":1000,"maxOpenStage":9,"userName":")" + name + R"("})", player.id, player.token);
        return player;
    }
    // One run on the round's difficulty whose won rounds climb in order to the round (each level's
    // boss round won, the ordinary ones skipped), then a lost report there unless the round is won.
    void Play(const Player& player, const Round& round, const std::string& extra = "")
    {
        const int target = (round.stage - 1) * 3 + (round.level - 1);
        std::vector<std::pair<int, int>> won;
        for (int at = 3; at <= target; at += 3) won.push_back({at / 3 + 1, 1});
        if (target % 3 != 0) won.push_back({round.stage, round.level});
        Post(player, round, won, extra);
    }
    // One run that wins every round of the eight levels.
    void PlayEveryRound(const Player& player, const std::string& score, const std::string& extra)
    {
        std::vector<std::pair<int, int>> won;
        for (int at = 1; at <= 24; ++at) won.push_back({at / 3 + 1, at % 3 + 1});
        Post(player, {1, 9, 1, score}, won, extra);
    }
    void Post(const Player& player, const Round& round, const std::vector<std::pair<int, int>>& won,
              const std::string& extra)
    {
        const std::string seed = server.Call(
            "/api/sd/get", R"({"stageType":)" + std::to_string(round.stageType) + R"(,"stageMode":1,"seed":0})",
            player.token);
        const std::string run = Json::parse(seed)["data"]["uniqueId"];
        std::vector<Json> entries;
        for (const auto& [stage, level] : won) entries.push_back({{"stage", stage}, {"level", level}, {"pass", true}});
        if (!round.pass) entries.push_back({{"stage", round.stage}, {"level", round.level}, {"pass", false}});
        int ts = 1;
        for (Json& entry : entries) {
            entry.update(Json{{"ts", ts++},
                              {"uniqueId", run},
                              {"maxScore", round.score},
                              {"jokers", {3, 5}},
                              {"country", 10002},
                              {"levelInfos", {"3:2:5", "7:4:1"}}});
            if (!extra.empty()) entry.update(Json::parse(extra));
            const std::string answer = server.Call(
                "/api/bh/report", Json{{"stageInfos", {entry}}, {"loginInfos", Json::array()}}.dump(), player.token);
            ASSERT_NE(answer.find("\"code\":0"), std::string::npos) << answer;
        }
    }
    Json List(const Player& player, const std::string& type)
    {
        const Json answer = Json::parse(
            server.Call("/api/rk/list", R"({"rankType":")" + type + R"(","num":10,"offset":0})", player.token));
        EXPECT_EQ(answer["code"], 0) << answer.dump();
        return answer["data"];
    }
    static std::vector<std::string> Names(const Json& data)
    {
        std::vector<std::string> names;
        for (const Json& item : data["items"]) names.push_back(item["name"]);
        return names;
    }
    void MoveClock(long long seconds)
    {
        ASSERT_NE(server.Control("/test/clock", R"({"offsetSeconds":)" + std::to_string(seconds) + "}").find("ok"),
                  std::string::npos);
    }
    // The reward mails in the player's received mail.
    int RewardMails(const Player& player)
    {
        const Json list = Json::parse(server.Call("/api/mail/list", R"({"offset":0,"type":0,"num":50})", player.token));
        int count = 0;
        for (const Json& mail : list["data"]["items"]) count += mail.value("title", "") == "每周排行奖励" ? 1 : 0;
        return count;
    }
};

TEST_F(RankingsTest, EveryRankingOrdersProgressThenDifficultyThenBestScore)
{
    const Player a = NewPlayer("阿"), b = NewPlayer("贝"), c = NewPlayer("晨"), d = NewPlayer("德"),
                 e = NewPlayer("鄂");
    Play(a, {1, 5, 2, "100"});
    Play(b, {3, 5, 2, "50"});
    Play(c, {1, 5, 3, "10"});
    Play(d, {3, 5, 2, "900"});
    Play(d, {3, 2, 1, "99999999999999999999"});  // a run that got less far changes nothing, whatever its score
    Play(a, {1, 4, 1, "1000000000000000000000000"});
    for (const char* type : {"Daily", "Weekly", "Monthly"}) {
        SCOPED_TRACE(type);
        const Json page = List(d, type);
        EXPECT_EQ(Names(page), (std::vector<std::string>{"晨", "德", "贝", "阿"}));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(page["items"][i]["index"], i + 1);
        EXPECT_EQ(page["offset"], 4);
        EXPECT_EQ(page["me"]["index"], 2);
        EXPECT_EQ(page["me"]["score"], "900");
        EXPECT_EQ(page["me"]["stage"], "5");
        EXPECT_EQ(page["me"]["level"], "2");
        EXPECT_EQ(page["me"]["stageType"], 3);
        EXPECT_EQ(page["me"]["country"], 10002);
        EXPECT_EQ(page["me"]["heroes"], Json::array({3, 5}));
        EXPECT_EQ(page["me"]["levelInfos"], Json::array({"3:2:5", "7:4:1"}));
        EXPECT_TRUE(page["me"]["myself"]);
        EXPECT_EQ(List(e, type)["me"]["index"], 0);
    }
    const Player jumper = NewPlayer("跳");
    Post(jumper, {1, 8, 3, "5"}, {{8, 3}}, "");  // a won round out of order moves the run nowhere
    EXPECT_EQ(List(jumper, "Daily")["me"]["stage"], "1");
    EXPECT_EQ(List(jumper, "Daily")["me"]["level"], "1");
    Play(a, {1, 6, 1, "1"});  // a better round moves the player up
    EXPECT_EQ(Names(List(a, "Daily")).front(), "阿");
    const Json none = Json::parse(server.Call("/api/rk/list", R"({"rankType":"None","num":10,"offset":0})", a.token));
    EXPECT_NE(none["code"], 0);
}

TEST_F(RankingsTest, TheWeekRollsOverOnceFreezingLastWeekAndMailingItsBands)
{
    const Player first = NewPlayer("甲"), second = NewPlayer("乙"), late = NewPlayer("丙");
    Play(first, {2, 8, 3, "5000"});
    Play(second, {2, 3, 1, "7"});
    const Json week = List(first, "Weekly");
    ASSERT_EQ(Names(week), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(RewardMails(first), 0);

    MoveClock(7 * 86400);
    const Json last = List(late, "LastWeek");
    EXPECT_EQ(Names(last), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(last["dateFrom"], week["dateFrom"]);
    EXPECT_EQ(last["dateTo"], week["dateTo"]);
    EXPECT_TRUE(List(late, "Weekly")["items"].empty());
    Play(late, {1, 9, 1, "1"});  // this week's reports leave last week as it ended
    EXPECT_EQ(Names(List(late, "LastWeek")), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(RewardMails(first), 1);
    EXPECT_EQ(RewardMails(second), 1);
    EXPECT_EQ(RewardMails(late), 0);

    server.KillAndRestart();  // a restarted server knows the week was paid
    MoveClock(7 * 86400);     // the clock offset lives in memory only
    List(late, "Daily");
    EXPECT_EQ(RewardMails(first), 1);
    EXPECT_EQ(Names(List(late, "LastWeek")), (std::vector<std::string>{"甲", "乙"}));
}

TEST_F(RankingsTest, AchievementsComeFromReportsAndAreWornOnRankRows)
{
    LogIn(R"({"ingot":1000,"maxOpenStage":9,"userName":"主"})");
    const Player me{playerId, net->token};
    const Player other = NewPlayer("客");
    Play(me, {1, 1, 2, "2000000"}, R"({"levelInfos":["3:10:2"]})");
    Play(other, {1, 1, 1, "5", false});

    std::vector<AchievementInfo> list;
    auto fetch = [&](auto call) {
        list.clear();
        bool done = false;
        call([&](const std::optional<AchievementList>& answer) {
            ASSERT_TRUE(answer);
            list = answer->achList;
            done = true;
        });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    };
    fetch([&](auto cb) { net->GetAchievementList(cb); });
    ASSERT_EQ(list.size(), 10u);  // every achievement of the table, in table order
    struct Expect {
        int id, status, rate;
    };
    for (const Expect& expect :
         {Expect{1, 1, 500000}, Expect{2, 0, 0}, Expect{7, 1, 500000}, Expect{9, 1, 500000}, Expect{10, 0, 0}}) {
        SCOPED_TRACE(expect.id);
        EXPECT_EQ(list[expect.id - 1].id, expect.id);
        EXPECT_EQ(list[expect.id - 1].status, expect.status);
        EXPECT_EQ(list[expect.id - 1].rate, expect.rate);
    }
    EXPECT_GT(list[0].createTime, 1700000000);
    fetch([&](auto cb) { net->GetAchievementList(cb); });
    EXPECT_EQ(list[0].status, 2);  // seen once, then reached

    fetch([&](auto cb) { net->PutAchievement(9, 3, cb); });
    fetch([&](auto cb) { net->PutAchievement(1, 3, cb); });
    EXPECT_EQ(list[8].status, 3);
    EXPECT_EQ(List(other, "Daily")["items"][0]["achList"], Json::array({9, 1}));
    fetch([&](auto cb) { net->PutAchievement(9, 4, cb); });
    EXPECT_EQ(list[8].status, 4);
    EXPECT_EQ(list[0].status, 3);
    EXPECT_EQ(List(other, "Daily")["items"][0]["achList"], Json::array({1}));

    net->PutAchievement(2, 3, [](const std::optional<AchievementList>&) { ADD_FAILURE() << "not reached"; });
    ASSERT_TRUE(FramesUntil([&] { return !DialogShown().empty(); }));
    EXPECT_EQ(DialogShown(), "0 提示 成就尚未达成");
}

TEST_F(RankingsTest, AtMostFourAreWornAndTheOldestComesOff)
{
    LogIn(R"({"ingot":1000,"maxOpenStage":9})");
    const Player me{playerId, net->token};
    PlayEveryRound(me, "2000000", R"({"levelInfos":["3:10:2"]})");
    for (int id : {1, 2, 3, 7, 9}) {
        const Json answer = Json::parse(server.Call("/api/achm/put", Json{{"id", id}, {"status", 3}}.dump(), me.token));
        ASSERT_EQ(answer["code"], 0) << id << answer.dump();
    }
    EXPECT_EQ(List(me, "Daily")["me"]["achList"], Json::array({2, 3, 7, 9}));
}

TEST_F(RankingsTest, TheAchievementClientKeepsTheListAndAnnouncesOnlyTheRequestedId)
{
    LogIn(R"({"ingot":1000,"maxOpenStage":9})");
    Play({playerId, net->token}, {1, 1, 2, "2000000"});
    UIAchievementManager& store = UIAchievementManager::Instance();
    store.Init();
    int actions = 0;
    store.SetData([&] { ++actions; });
    ASSERT_TRUE(FramesUntil([&] { return actions == 1; }));
    ASSERT_NE(store.GetAchievementInfo(9), nullptr);
    EXPECT_TRUE(store.GotAchievement(9));
    EXPECT_FALSE(store.GotAchievement(2));
    EXPECT_FALSE(store.GotAchievement(99));
    EXPECT_EQ(store.GetAchievementInfo(99), nullptr);
    EXPECT_TRUE(store.ShowRedPoint());

    struct Probe {
        std::vector<int> ids;
        void On(const engine::Args& args) { ids.push_back(args.Get<int>(0)); }
    } probe;
    EventMgr::Instance().RegistEvent(EventEnum::AchievementPutOnOrTakeOff, EventBinding(&probe, &Probe::On));
    store.PutOnOrTakeOff(99, 3);  // not in the list: nothing is sent
    EXPECT_EQ(engine::Http::InFlight(), 0);
    store.PutOnOrTakeOff(9, 3);
    ASSERT_TRUE(FramesUntil([&] { return !probe.ids.empty(); }));
    EXPECT_EQ(probe.ids, std::vector<int>{9});
    EXPECT_EQ(store.GetAchievementInfo(9)->status, 3);

    Fault(R"({"path":"/api/achm/get","kind":"code","code":0,"message":""})");  // an answer without data
    store.SetData([&] { ++actions; });
    ASSERT_TRUE(FramesUntil([&] { return engine::Http::InFlight() == 0; }));
    EXPECT_TRUE(store.LtAchievementInfos().empty());
    EXPECT_EQ(actions, 1);
    EventMgr::Instance().RemoveEvent(EventEnum::AchievementPutOnOrTakeOff, EventBinding(&probe, &Probe::On));
}

TEST_F(RankingsTest, TheRankClientKeepsThePageAndTheOwnEntryOnlyWhenRanked)
{
    LogIn(R"({"ingot":1000,"maxOpenStage":9,"userName":"我"})");
    UIRankManager& ranks = UIRankManager::Instance();
    ranks.Init();
    ranks.ChangeRankType(UIRankManager::ERankType::Weekly);
    ASSERT_TRUE(FramesUntil([&] { return engine::Http::InFlight() == 0; }));
    EXPECT_TRUE(ranks.LtRankItems().empty());
    EXPECT_FALSE(ranks.MyRankItem());

    Play({playerId, net->token}, {1, 2, 1, "12"});
    ranks.ReqRank();
    ASSERT_TRUE(FramesUntil([&] { return !ranks.LtRankItems().empty(); }));
    ASSERT_TRUE(ranks.MyRankItem());
    EXPECT_EQ(ranks.MyRankItem()->index, 1);
    EXPECT_EQ(ranks.offset, 1);

    std::string from, to;
    size_t rows = 99;
    ranks.ReqLastRank([&](const std::string& f, const std::string& t, const std::vector<S2CRankItem>& items) {
        from = f;
        to = t;
        rows = items.size();
    });
    EXPECT_EQ(ranks.CurRankType(), UIRankManager::ERankType::LastWeek);
    ASSERT_TRUE(FramesUntil([&] { return !from.empty(); }));
    EXPECT_EQ(rows, 0u);
    EXPECT_EQ(ranks.LtRankItems().size(), 1u);  // the board's page stays
    ranks.ClearData();
    EXPECT_EQ(ranks.CurRankType(), UIRankManager::ERankType::None);
    EXPECT_FALSE(ranks.MyRankItem());
}

}  // namespace
