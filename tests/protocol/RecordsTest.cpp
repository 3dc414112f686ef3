/*
 * Fixes the JSON form of the request and answer records. Writing is compared as whole strings, so
 * a reordered, renamed or retyped member fails a test. Reading goes the other way through
 * engine::FromJson, which tolerates missing, mistyped and unknown members but gives no record when
 * the text is not a JSON object. Default values matter to both directions, since they are what
 * gets written for unset members and what remains when a member cannot be read.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/Record.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/AchievementRecords.h"
#include "protocol/records/AssetRecords.h"
#include "protocol/records/PkRecords.h"
#include "protocol/records/RankRecords.h"
#include "protocol/records/RunRecords.h"

namespace {

using namespace LanXingFuNet;

// Every request record with its fields set, as the server receives it.
TEST(RecordsTest, RequestRecordsKeepTheirMemberOrderAndTypes)
{
    ::Login login{"android", "guest", "dev-1", "", "kid", "mac", "pw", "a@b"};
    ::Player player;
    // Player is filled by name and the rest stays at its defaults, so the expected text also shows
    // that empty strings and the zero id are written, not dropped.
    player.platform = "android";
    player.guest = true;
    player.openId = "dev-1";
    player.channel = "guest";
    // Pairs of written text and expected text. The records built with braces depend on declaration
    // order as well: DiamondChange{6, 0, 2} has to mean source 6, target 0, number 2.
    const std::pair<std::string, std::string> goldens[] = {
        {engine::ToJson(login),
         R"({"platform":"android","channel":"guest","openId":"dev-1","code":"","kid":"kid","macKey":"mac","password":"pw","email":"a@b"})"},
        {engine::ToJson(player),
         R"({"id":0,"platform":"android","guest":true,"userName":"","phone":"","openId":"dev-1","channel":"guest","email":"","sn":"","validCode":"","avatar":"","password":""})"},
        {engine::ToJson(PlayerNameImage{"name", "", ""}), R"({"userName":"name","avatar":"","title":""})"},
        {engine::ToJson(::Seed{2, 1, 0}), R"({"stageType":2,"stageMode":1,"seed":0})"},
        {engine::ToJson(C2SRankInfo{"Weekly", 10, 20}), R"({"rankType":"Weekly","num":10,"offset":20})"},
        {engine::ToJson(DiamondChange{6, 0, 2}), R"({"sourceAssets":6,"targetAssets":0,"sourceNum":2})"},
        {engine::ToJson(AdChange{2}), R"({"adType":2})"},
        {engine::ToJson(ShopChange{}), R"({})"},
        {engine::ToJson(SendTask{{1}}), R"({"categories":[1]})"},
        {engine::ToJson(SendTaskClaimReward{{3}, 2}), R"({"taskIds":[3],"category":2})"},
        {engine::ToJson(LuckyDrawCount{10}), R"({"buyNum":10})"},
        {engine::ToJson(RedeemCodeRequest{"ABC", 1}), R"({"code":"ABC","type":1})"},
        {engine::ToJson(C2SBuyHero{5, 100, 2}), R"({"heroId":5,"cost":100,"currency":2})"},
        {engine::ToJson(PkListReq{20, 0, 0}), R"({"num":20,"offset":0,"type":0})"},
        {engine::ToJson(PkDetailReq{9}), R"({"pkId":9})"},
        {engine::ToJson(PkchallengeReq{9, "run-1"}), R"({"pkGameId":9,"uniqueId":"run-1"})"},
        {engine::ToJson(StageHistoryReq{10}), R"({"num":10})"},
        {engine::ToJson(PkCreateReq{4, 50}), R"({"recordId":4,"lxFu":50})"},
        {engine::ToJson(PkchlgMylistReq{10, 0}), R"({"num":10,"offset":0})"},
        {engine::ToJson(AchievementPutInfo(3, 4)), R"({"id":3,"status":4})"},
    };
    // Compares text and not parsed JSON, because parsing would hide a change in member order.
    for (const auto& [json, golden] : goldens) EXPECT_EQ(json, golden);
}

TEST(RecordsTest, AnswerRecordsWriteEveryMember)
{
    // The assets in a login answer use the key "lanXingFu", while GetUserAssets writes "lxFu"; the
    // two are not interchangeable.
    EXPECT_EQ(
        engine::ToJson(LoginRes{}),
        R"({"user":{"id":0,"userName":"","avatar":"","title":"","openId":"","channel":"","platform":"","adsCount":0},)"
        R"("assets":{"ingot":0,"diamond":0,"xp":0,"lanXingFu":0,"adCard":0,"adExpiredDate":"","adExpiredDays":0},"token":""})");
    EXPECT_EQ(engine::ToJson(SeedRes{"u", "7", 7, 3, true}),
              R"({"uniqueId":"u","seedStr":"7","seed":7,"level":3,"freeAd":true})");
    // Builds one element at each nested level to show that lists of records are written in full.
    // The values 1, 3, 4 become stageType, pass and notPass, and the item 1, 8, 0 becomes type,
    // need and completed.
    S2CStageInfo stages;
    stages.maxOpenStage = 2;
    stages.statStageList.push_back({1, 3, 4});
    StageTaskInfo task;
    task.id = 1;
    task.rewards.emplace_back(2, 20);
    task.items.push_back({1, 8, 0});
    stages.stage1stPass.push_back(task);
    EXPECT_EQ(engine::ToJson(stages),
              R"({"maxOpenStage":2,"statStageList":[{"stageType":1,"pass":3,"notPass":4}],)"
              R"("stage1stPass":[{"id":1,"name":"","status":0,"category":0,"rewards":[{"type":2,"count":20}],)"
              R"("items":[{"type":1,"need":8,"completed":0}]}]})");
}

TEST(RecordsTest, FreshRecordsHaveTheirDefaults)
{
    PkInfo challenge;
    EXPECT_EQ(challenge.id, -1);  // no challenge, told apart from challenge 0
    EXPECT_TRUE(challenge.heroes.empty());
    ::Item item;
    EXPECT_EQ(std::make_tuple(item.type, item.buy, item.sell, item.state, item.star), std::make_tuple(1, 1, 1, 1, 3));
    // The values are ingot, diamond, xp and lxFu, in that order.
    GetUserAssets assets{500, 30, 4, 7};
    const auto first = assets.Lt();
    const auto second = assets.Lt();
    // The list does not follow member order: id 3 carries lxFu (7) and id 4 carries xp (4).
    EXPECT_EQ(first, (std::vector<LongIdAndLongValue>{{1, 500}, {2, 30}, {3, 7}, {4, 4}}));
    EXPECT_EQ(first, second);
    // Both lists are still alive here, so different addresses prove separate storage.
    EXPECT_NE(first.data(), second.data());                                              // a new list at every read
    EXPECT_EQ(engine::ToJson(assets), R"({"ingot":500,"diamond":30,"xp":4,"lxFu":7})");  // Lt is not JSON
}

TEST(RecordsTest, AnswersReadLeniently)
{
    // A missing member keeps its default, a wrong type is skipped, unknown members are ignored.
    auto info = engine::FromJson<S2CUserInfo>(
        R"({"user":{"userName":"甲","title":5,"extra":true},"assets":{"ingot":"many","diamond":30},"more":[1]})");
    // The record must exist before it is dereferenced. One bad member does not spoil its
    // neighbours: "many" leaves ingot at 0 while diamond next to it still reads 30.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->user.userName, "甲");
    EXPECT_EQ(info->user.title, "");
    EXPECT_EQ(info->assets.ingot, 0);
    EXPECT_EQ(info->assets.diamond, 30);

    // The seed is far above the int range, "yes" is not a boolean, and null counts as no value.
    auto seed = engine::FromJson<SeedRes>(R"({"seed":2147483648000,"freeAd":"yes","level":null})");
    ASSERT_TRUE(seed);
    EXPECT_EQ(seed->seed, 2147483647);  // saturated to the field
    EXPECT_FALSE(seed->freeAd);
    EXPECT_EQ(seed->level, 0);

    // An object where a list belongs leaves the list empty. In the second list the number 7 is no
    // record, and the test requires just that the valid element before it survives.
    auto stages = engine::FromJson<S2CStageInfo>(R"({"statStageList":{"not":"a list"},"stage1stPass":[{"id":2},7]})");
    ASSERT_TRUE(stages);
    EXPECT_TRUE(stages->statStageList.empty());
    ASSERT_FALSE(stages->stage1stPass.empty());
    EXPECT_EQ(stages->stage1stPass[0].id, 2);

    // Leniency ends at the root: broken text and a root that is a plain string give no record at
    // all.
    EXPECT_FALSE(engine::FromJson<SeedRes>("not json"));
    EXPECT_FALSE(engine::FromJson<SeedRes>(R"("a string")"));
}

}  // namespace
