/*
 * Drives the client's run, report, user, reward and picture calls against a local game server and
 * checks both ends: what callbacks, dialogs, toasts and the log show, and what State says the
 * server has recorded. A test logs in with a starting wallet, may set a Fault on a path, makes its
 * call through net and runs frames until the callback or another visible effect has come. Where
 * something must not happen, it runs extra frames before it counts. The wallet held by the client
 * and the one on the server are compared separately, as either could be charged without the other.
 */
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Record.h"
#include "ui/panels/UIManager.h"

namespace {

using Json = nlohmann::json;

// The options pass through to NetFixture so that a derived fixture can start the server with its
// own settings.
class RunServicesTest : public NetFixture {
protected:
    explicit RunServicesTest(LocalGameServer::Options options = {}) : NetFixture(options) {}

    void LogInWithWallet(const std::string& player)
    {
        LogIn(player);
        PlayerDataManager::Instance().SetPlayerId(playerId);
        // Copies the server's wallet into the client's save data, so both sides start from the
        // same totals and a later difference comes from the call under test. The names differ:
        // ingot is held as CoinBar and lxFu as LanXingFu.
        Json wallet = State();
        GlobalConfigSavaData* held = PlayerDataManager::Instance().GlobalConfigSaveData();
        held->CoinBar = wallet["ingot"];
        held->Diamond = wallet["diamond"];
        held->LanXingFu = wallet["lxFu"];
    }
};

TEST_F(RunServicesTest, SeedAnswersTheRunAndARefusalRunsTheFailureAfterTheDialog)
{
    LogIn(R"({"ingot":20})");
    std::string answer;
    int failed = 0;
    // The same counter serves both calls. The first must leave it at 0, or the wait for the
    // refusal further down would end at once.
    net->Seed(
        ::Seed{1, 1, 0}, [&](const std::string& data) { answer = data; }, [&] { ++failed; });
    ASSERT_TRUE(FramesUntil([&] { return !answer.empty(); }));
    auto seed = engine::FromJson<SeedRes>(answer);
    ASSERT_TRUE(seed);
    EXPECT_FALSE(seed->uniqueId.empty());
    EXPECT_EQ(seed->seedStr, std::to_string(seed->seed));

    net->Seed(
        ::Seed{3, 1, 0}, [&](const std::string&) { ADD_FAILURE() << "a locked difficulty has no seed"; },
        [&] { ++failed; });
    ASSERT_TRUE(FramesUntil([&] { return failed > 0; }));
    EXPECT_EQ(DialogShown(), "0 提示 尚未解锁此关，请先解锁上个关卡!");
    // Neither call costs anything: difficulty 1 is free here and the refused one is not charged.
    EXPECT_EQ(State()["ingot"], 20);
}

// A charged seed call whose answers were all late is sent again under its request id the next time the
// same call is made, and the server answers it from its store; another call meanwhile has its own id,
// and once the kept call is answered the same call again is a new run.
TEST_F(RunServicesTest, ALostSeedCallIsAnsweredFromTheServersStoreWhenMadeAgain)
{
    LogInWithWallet(R"({"ingot":30,"maxOpenStage":2})");
    // Makes one seed call and waits for its outcome, giving the run or none. The callbacks write
    // to locals of this lambda by reference, which is why it waits for one of them before it
    // returns.
    const auto seed = [&](const ::Seed& request) {
        std::optional<std::string> answer;
        bool failed = false;
        net->Seed(
            request, [&](const std::string& data) { answer = data; }, [&] { failed = true; });
        EXPECT_TRUE(FramesUntil([&] { return answer || failed; }));
        return answer ? engine::FromJson<SeedRes>(*answer) : std::nullopt;
    };
    // The fault has to cover the client's repeated attempts as well as the first, hence a count of
    // 4; one answer in time would end the call with a run.
    Fault(R"({"path":"/api/sd/get","kind":"delay","delayMs":700,"count":4})");
    EXPECT_FALSE(seed(::Seed{2, 1, 0})) << "every answer came too late";
    // The server did the work although the client heard nothing: 30 - 10 = 20 ingots and one run.
    EXPECT_EQ(State()["ingot"], 20);
    EXPECT_EQ(State()["runs"], 1);
    Fault(R"({"clear":true})");

    // A different request in between must neither use up the kept id nor be answered from the
    // store: it adds run 2 and costs nothing.
    ASSERT_TRUE(seed(::Seed{1, 1, 0}));
    EXPECT_EQ(State()["runs"], 2);
    const auto kept = seed(::Seed{2, 1, 0});
    ASSERT_TRUE(kept);
    EXPECT_EQ(State()["runs"], 2) << "the stored answer, not a new run";
    EXPECT_EQ(State()["ingot"], 20);
    // The kept call has been answered by now, so the same arguments count as a fresh request: a
    // third run and another 10 ingots, 20 - 10 = 10.
    const auto next = seed(::Seed{2, 1, 0});
    ASSERT_TRUE(next);
    EXPECT_NE(next->uniqueId, kept->uniqueId);
    EXPECT_EQ(State()["runs"], 3);
    EXPECT_EQ(State()["ingot"], 10);
}

TEST_F(RunServicesTest, StageStatisticsTypedAndNoneOnceWhenLost)
{
    LogIn(R"({"firstPass":{"1":1}})");
    std::vector<std::optional<S2CStageInfo>> answers;
    net->StageInfo([&](const std::optional<S2CStageInfo>& info) { answers.push_back(info); });
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->maxOpenStage, 1);
    ASSERT_FALSE(answers[0]->stage1stPass.empty());
    EXPECT_EQ(answers[0]->stage1stPass[0].status, 1);

    // Enough drops for the repeated attempts too, so that the call as a whole is lost.
    Fault(R"({"path":"/api/stat/stage","kind":"drop","count":4})");
    net->StageInfo([&](const std::optional<S2CStageInfo>& info) { answers.push_back(info); });
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    // Leaves time for a second callback of the same lost call, which the size check below would
    // catch.
    Frames(200);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);
}

TEST_F(RunServicesTest, ReportsAreSentOnceAndEmptyOnesNotAtAll)
{
    LogIn();
    // The run is fetched straight from the server, past the client, because the report needs the
    // uniqueId of a run this player really has.
    const std::string run = server.Call("/api/sd/get", R"({"stageType":1,"stageMode":1,"seed":0})", net->token);
    const std::string uniqueId = Json::parse(run)["data"]["uniqueId"];
    // Json::array is spelled out so that the braces give a list with one round in it and cannot be
    // read as an object.
    const std::string report = Json{
        {"stageInfos",
         Json::array({Json{{"ts", 1}, {"uniqueId", uniqueId}, {"pass", true}, {"stage", 1}, {"level", 2}}})},
        {"loginInfos",
         Json::array()}}.dump();

    // No value and an empty text are both turned away before anything is sent.
    net->BhReport(std::nullopt);
    net->BhReport(std::string());
    EXPECT_TRUE(log.Contains("数据为空，不上报"));

    Fault(R"({"path":"/api/bh/report","kind":"drop"})");
    net->BhReport(report);  // lost: never resent
    // Gives a resend the time to show itself before the server's count is read.
    Frames(100);
    ASSERT_TRUE(FramesUntil([&] { return engine::Http::InFlight() == 0; }));
    EXPECT_EQ(State()["reports"], 0);
    // The fault was used up by the lost report, so this one arrives and the count goes from 0 to
    // 1, not to 2.
    net->BhReport(report);
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("关卡上报成功 : "); }));
    EXPECT_EQ(State()["reports"], 1);

    net->token.clear();  // an error report before any login
    net->BhLoginReport(R"({"appError":{"ts":1,"status":1,"error":"error=boom"}})");
    ASSERT_TRUE(FramesUntil([&] { return engine::Http::InFlight() == 0; }));
    // Without a token the server has no player to book the error under, so it is looked up under
    // id 0.
    EXPECT_EQ(Json::parse(server.State(0))["errors"], 1);
}

TEST_F(RunServicesTest, UserInformationTypedAndAnUnreadableOneEndsInTheLoginFailedDialog)
{
    LogIn(R"({"ingot":7,"diamond":8})");
    std::optional<LanXingFuNet::S2CUserInfo> info;
    net->GetUserInfo([&](const LanXingFuNet::S2CUserInfo& answer) { info = answer; });
    ASSERT_TRUE(FramesUntil([&] { return info.has_value(); }));
    // The wallet comes as id and value pairs: id 1 holds the 7 ingots, id 2 the 8 diamonds, and
    // ids the player has nothing of are still listed with 0.
    EXPECT_EQ(info->assets.Lt(), (std::vector<LongIdAndLongValue>{{1, 7}, {2, 8}, {3, 0}, {4, 0}}));

    // The answer now carries a string where the record should be, so the success callback must
    // stay silent and the dialog is the only sign to wait for.
    Fault(R"({"path":"/api/u/get_info","kind":"dataString"})");
    net->GetUserInfo([&](const LanXingFuNet::S2CUserInfo&) { ADD_FAILURE() << "no record in a string"; });
    ASSERT_TRUE(FramesUntil([&] { return !DialogShown().empty(); }));
    EXPECT_EQ(DialogShown(), "0 提示! 登录失败\n请重新登录");
}

TEST_F(RunServicesTest, FirstPassClaimAnswersTheWalletTotals)
{
    // A first pass with status 1 is one whose reward can still be claimed.
    LogIn(R"({"firstPass":{"1":1}})");
    std::string totals;
    net->TaskClaimReward(SendTaskClaimReward{{1}, 2}, [&](const std::string& data) { totals = data; });
    ASSERT_TRUE(FramesUntil([&] { return !totals.empty(); }));
    EXPECT_EQ(Json::parse(totals)["diamond"], 20);  // difficulty 1 gives 20 diamonds
}

TEST_F(RunServicesTest, TheVideoGrantSetsTheAllowanceAndTheDiamonds)
{
    LogInWithWallet(R"({"diamond":5})");
    // A value the answer does not give, so seeing 9 proves that the grant was handled.
    Global::advideoNum = 99;
    net->AdInstage();
    ASSERT_TRUE(FramesUntil([] { return Global::advideoNum == 9; }));
    // The held diamonds were 5 before the call and must still be 5: this grant neither pays nor
    // costs any.
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond, 5);
}

class AssetGrantTest : public RunServicesTest {
protected:
    AssetGrantTest() : RunServicesTest(LocalGameServer::Options{5, 0.1, 0}) {}
};

TEST_F(AssetGrantTest, AnAnswerInTimeGrantsOnceAndTellsTheCharge)
{
    LogInWithWallet(R"({"diamond":50})");
    int grants = 0;
    net->AdAssetInstage([&] { ++grants; });
    // Checked before any frame has run: the mask and the guard timer are set within the call
    // itself, so the player cannot act while the offer is open.
    EXPECT_TRUE(UIManager::Instance().HasMaskReason(EMaskType::Game));
    EXPECT_TRUE(net->isStartInstageTimer);
    ASSERT_TRUE(FramesUntil([&] { return grants > 0; }));
    Frames(300);  // past the guard: it was stopped
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));
    EXPECT_EQ(ToastsShown("钻石-20"), 1);
    EXPECT_EQ(ToastsShown("当前网络不畅"), 0);
    // 50 - 20 = 30, both in the save data and on the server.
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond, 30);
    EXPECT_EQ(State()["diamond"], 30);
}

// The guard gives up on the answer after 2 s, but the server has charged the player by then: the answer
// that comes later grants its offer, and tells the charge. No other request goes out (a server that
// speaks the plain wire would take any further post as another charged grant).
TEST_F(AssetGrantTest, ALateAnswerGrantsItsOfferThenAndChargesOnce)
{
    LogInWithWallet(R"({"diamond":50})");
    Fault(R"({"path":"/api/ad/instage","kind":"delay","delayMs":2600})");
    int grants = 0;
    net->AdAssetInstage([&] { ++grants; });
    // Unpaced, the 2 s guard of game time passes in a fraction of a real second, long before the
    // delayed answer, however loaded the machine is.
    ASSERT_TRUE(FramesUntil([&] { return ToastsShown("当前网络不畅，无法获取") > 0; }, 10, false));
    // The mask must go when the guard gives up, not when the answer comes, or a slow server would
    // keep the game blocked.
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));
    EXPECT_EQ(grants, 0) << "nothing is granted before the answer";
    ASSERT_TRUE(FramesUntil([&] { return grants > 0; }));
    // Waits for every request to end, so that a second one would have had its chance to grant or
    // charge again.
    ASSERT_TRUE(FramesUntil([&] { return engine::Http::InFlight() == 0; }));
    Frames(10);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(ToastsShown("钻石-20"), 1);
    EXPECT_EQ(State()["diamond"], 30);
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond, 30);
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));
}

// Two offers taken before either answer: each guard holds its own offer, and each answer grants the
// offer it was charged for, the one in time as well as the late one.
TEST_F(AssetGrantTest, OverlappingOffersAreEachGrantedByTheirOwnAnswer)
{
    LogInWithWallet(R"({"diamond":50})");
    std::vector<std::string> granted;
    net->AdAssetInstage([&] { granted.push_back("first"); });
    // Set between the two calls so that the second offer is the late one.
    Fault(R"({"path":"/api/ad/instage","kind":"delay","delayMs":2600})");
    net->AdAssetInstage([&] { granted.push_back("second"); });
    ASSERT_TRUE(FramesUntil([&] { return granted.size() == 2; }));
    ASSERT_TRUE(FramesUntil([&] { return engine::Http::InFlight() == 0; }));
    Frames(150);  // past any guard still running
    EXPECT_EQ(granted.size(), 2u);
    // Looked up by name and not by position, since the order in which the answers arrive is not
    // what is tested.
    EXPECT_NE(std::find(granted.begin(), granted.end(), "first"), granted.end());
    EXPECT_NE(std::find(granted.begin(), granted.end(), "second"), granted.end());
    // Two charges of 20 each: 50 - 20 - 20 = 10.
    EXPECT_EQ(State()["diamond"], 10);
    EXPECT_EQ(PlayerDataManager::Instance().GlobalConfigSaveData()->Diamond, 10);
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));
}

}  // namespace

namespace {

TEST_F(RunServicesTest, PicturesComeOnlyFromHttpsAddresses)
{
    int pictures = 0;
    // Plain http is refused, but for 127.0.0.1 when the settings allow it (the tests' do).
    for (const std::string& url : {std::string("http://localhost:") + std::to_string(server.Port()) + "/avatar.png",
                                   std::string("http://kingdoms.invalid/avatar.png"), std::string("file:///etc/passwd"),
                                   std::string("ftp://127.0.0.1/avatar.png")}) {
        // Cleared for each address, or the message of the first one would satisfy the check for
        // all the others.
        log.lines.clear();
        net->LoadSprite(url, [&](std::shared_ptr<engine::Bitmap>) { ++pictures; });
        EXPECT_EQ(engine::Http::InFlight(), 0) << url;  // not even asked for
        EXPECT_TRUE(log.Contains("图片地址只支持 https")) << url;
    }
    // The one plain http address that passes the rule, so a request is under way at once.
    net->LoadSprite(server.BaseUrl() + "/avatar.png", [&](std::shared_ptr<engine::Bitmap>) { ++pictures; });
    EXPECT_EQ(engine::Http::InFlight(), 1);
    // This address passes the rule by its scheme and fails only when the download is tried.
    net->LoadSprite("https://127.0.0.1:1/avatar.png", [&](std::shared_ptr<engine::Bitmap>) { ++pictures; });
    ASSERT_TRUE(FramesUntil([] { return engine::Http::InFlight() == 0; }));
    Frames(3);
    EXPECT_EQ(pictures, 0);  // a failed download leaves the picture as it was
}

}  // namespace

#include <filesystem>

#include <httplib.h>

#include "engine/net/LoopbackServer.h"
#include "engine/render/Bitmap.h"

namespace {

// An empty component, needed only as something a handle can point at and that can be destroyed.
struct PictureOwner : engine::Component {};

TEST_F(RunServicesTest, AnHttpsPictureIsDecodedAndBadOrOversizedOnesCallNothing)
{
    const std::string folder = server.DataDir() + "/tls";
    std::filesystem::create_directories(folder);
    // The certificate names the loopback address because the client connects by IP; SetCaFile
    // below makes the client accept it as an authority.
    const auto certificate = testing_net::MakeSelfSignedCertificate(folder, "IP:127.0.0.1");
    // The picture texts are declared before the server because its handlers refer to them: locals
    // are destroyed in reverse order, so the server goes first.
    const std::string picture = engine::Bitmap::Filled(4, 3, 0xff0000ffu)->EncodePng();
    // One pixel too wide but only one high, so it is the length of a side that is exceeded and not
    // the number of bytes.
    const std::string wide = engine::Bitmap::Filled(NetManager::MaxImageSide + 1, 1, 0xff0000ffu)->EncodePng();
    const std::string huge(NetManager::MaxImageBytes + 1, 'x');
    testing_net::LoopbackServer pictures(
        [&](httplib::Server& s) {
            s.Get("/a.png",
                  [&](const httplib::Request&, httplib::Response& r) { r.set_content(picture, "image/png"); });
            s.Get("/junk.png",
                  [](const httplib::Request&, httplib::Response& r) { r.set_content("no picture", "image/png"); });
            s.Get("/wide.png",
                  [&](const httplib::Request&, httplib::Response& r) { r.set_content(wide, "image/png"); });
            s.Get("/huge.png",
                  [&](const httplib::Request&, httplib::Response& r) { r.set_content(huge, "image/png"); });
        },
        &certificate);
    engine::Http::SetCaFile(certificate.certFile);

    std::vector<std::pair<int, int>> sizes;
    // Reads the bitmap without a check for null, relying on LoadSprite to call back only with a
    // decoded picture.
    auto keep = [&](std::shared_ptr<engine::Bitmap> bitmap) { sizes.emplace_back(bitmap->Width(), bitmap->Height()); };
    net->LoadSprite(pictures.Url("/a.png"), keep);
    ASSERT_TRUE(FramesUntil([&] { return !sizes.empty(); }));
    EXPECT_EQ(sizes[0], std::make_pair(4, 3));

    for (const char* path : {"/junk.png", "/wide.png", "/huge.png"}) net->LoadSprite(pictures.Url(path), keep);
    PictureOwner* owner = engine::SceneObject::Create("Owner")->AddComponent<PictureOwner>();
    // The handle is made while the owner lives and the owner is destroyed before any frame runs,
    // so the good picture arrives for an owner that is gone.
    net->LoadSprite(pictures.Url("/a.png"), keep, engine::Handle<engine::Component>(owner));
    engine::Destroy(&owner->Object());
    ASSERT_TRUE(FramesUntil([] { return engine::Http::InFlight() == 0; }));
    Frames(3);
    EXPECT_EQ(sizes.size(), 1u);  // nothing from bad pictures, nothing for a gone owner
    EXPECT_TRUE(log.Contains("图片无法使用"));
    // The setting is static and would otherwise outlast this test.
    engine::Http::SetCaFile("");
}

// A refused statistics answer must not leave the lobby entry waiting behind the login panel: after its
// dialog the fallback runs as for a lost call. A refused user information sends the player back to
// the login's channels.
TEST_F(RunServicesTest, RefusedStatisticsRunTheFallbackAndARefusedUserInformationGoesBackToTheLogin)
{
    LogIn();
    Fault(R"({"path":"/api/stat/stage","kind":"code","code":50001,"message":"统计服务繁忙","count":1})");
    std::vector<std::optional<S2CStageInfo>> answers;
    net->StageInfo([&](const std::optional<S2CStageInfo>& info) { answers.push_back(info); });
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_FALSE(answers[0]);
    EXPECT_EQ(DialogShown(), "0 提示 统计服务繁忙");
    // The first dialog is closed so that the check at the end reads the text of the second.
    CloseDialog();

    int loginFailed = 0;
    // Counts the events through a pointer, as the binding takes an object and a member function,
    // not a lambda.
    struct Probe {
        int* seen;
        void On(const engine::Args&) { ++*seen; }
    } probe{&loginFailed};
    EventMgr::Instance().RegistEvent(EventEnum::LoginFailed, EventBinding(&probe, &Probe::On));
    Fault(R"({"path":"/api/u/get_info","kind":"code","code":50001,"message":"用户服务繁忙","count":1})");
    int answered = 0;
    net->GetUserInfo([&](const LanXingFuNet::S2CUserInfo&) { ++answered; });
    ASSERT_TRUE(FramesUntil([&] { return loginFailed > 0; }));
    // Removed with the same object and method it was registered with; probe is a local, so the
    // binding must not outlive the test.
    EventMgr::Instance().RemoveEvent(EventEnum::LoginFailed, EventBinding(&probe, &Probe::On));
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(DialogShown(), "0 提示 用户服务繁忙");
}

}  // namespace
