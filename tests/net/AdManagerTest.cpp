/*
 * Runs the ad manager against the scripted AdNetwork: a test sets the network's script, asks for a
 * video or a banner, pumps frames and then checks which caller action ran, what the manager still
 * holds and what the network recorded. Loads are recorded inside the call, but their results come
 * with later frames, so checks on results stand after Pump. Manager, network and timer are
 * singletons, so cases looped inside one test share their state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "NetFixture.h"
#include "core/save/PlayerDataManager.h"
#include "core/timer/Timer.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Screen.h"
#include "net/AdManager.h"
#include "net/adsdk/AdNetwork.h"

namespace {

using AdSdk::AdNetwork;
using AdSdk::VideoEnd;

class AdManagerTest : public NetFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the settings path and the data directory below come
        // from its server.
        NetFixture::SetUp();
        // The client settings of the fixture with slots of our own.
        std::ifstream in(server.ClientSettingsPath());
        nlohmann::json settings = nlohmann::json::parse(in);
        // Replaces the whole "ad" member and keeps the other settings. Purposes without an entry
        // under "slots" are expected to fall back to defaultSlot.
        settings["ad"] = {{"appId", "app-1"},
                          {"logTag", "AdLayer"},
                          {"defaultSlot", "default"},
                          {"bannerSlot", "banner"},
                          {"slots",
                           {{"ZhenFaPack", {"zf"}},
                            {"HeroPack", {"h1", "h2", "h3"}},
                            {"AdPubAddCount", {"p1", "p2"}},
                            {"AdCoinBar", {"c1", "c2", "c3"}}}}};
        const std::string path = server.DataDir() + "/ad-settings.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadSettings reads it.
        std::ofstream(path) << settings.dump();
        ASSERT_TRUE(Global::LoadSettings(path));
        AdManager::Instance().Init();
    }
    // Frames with the timer ticked, as the root object ticks it.
    void Pump(int frames = 4)
    {
        // A pump of the default 4 frames moves the timer by 4 * 0.02 = 0.08 seconds. The tick
        // comes before the frame, so what a tick sets off can still be seen in the same round.
        for (int i = 0; i < frames; ++i) {
            Timer::Instance().Tick(0.02);
            Frames(1);
        }
    }
    AdNetwork& Network() { return AdNetwork::Instance(); }
};

TEST_F(AdManagerTest, EachWayAVideoEndsRunsExactlyOneActionOnce)
{
    struct Case {
        const char* name;
        // Filled by position: whether the load fails, how the video ends, whether a reward answer
        // comes, whether it is valid, and whether it comes before the end.
        AdSdk::VideoScript script;
        int successes;
        int failures;
    };
    // The first deciding event wins. After a complete end even an invalid reward leaves the
    // success standing, while an invalid reward that arrives before the end settles the request as
    // a failure. A skip or an error is not turned round by the valid reward scripted with it, and
    // a failed load runs neither action.
    const std::vector<Case> cases = {
        {"complete, then a valid reward", {false, VideoEnd::Complete, true, true, false}, 1, 0},
        {"complete, then a reward marked invalid", {false, VideoEnd::Complete, true, false, false}, 1, 0},
        {"complete without a reward", {false, VideoEnd::Complete, false, true, false}, 1, 0},
        {"a valid reward before the end", {false, VideoEnd::Complete, true, true, true}, 1, 0},
        {"an invalid reward before the end", {false, VideoEnd::Complete, true, false, true}, 0, 1},
        {"skipped, then a valid reward", {false, VideoEnd::Skip, true, true, false}, 0, 1},
        {"a video error", {false, VideoEnd::Error, true, true, false}, 0, 1},
        {"a load that fails", {true, VideoEnd::Complete, true, true, false}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network().script = c.script;
        int successes = 0;
        int failures = 0;
        AdManager::Instance().OpenAd(
            DifferentModelAd::AdCoinBar, [&] { ++successes; }, [&] { ++failures; });
        EXPECT_EQ(successes + failures, 0) << "nothing runs inside the call";
        Pump();
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(AdManager::Instance().rewardAd, nullptr) << "a closed video is let go";
        if (c.script.loadFails) {
            EXPECT_TRUE(AdManager::Instance().succeedCallBack) << "a failed load keeps the request waiting";
        } else {
            EXPECT_FALSE(AdManager::Instance().succeedCallBack);
            EXPECT_FALSE(AdManager::Instance().defeatedCallBack);
        }
    }
}

TEST_F(AdManagerTest, ASkippedVideoWithoutAFailureActionToastsAndGrantsNothing)
{
    Network().script.end = VideoEnd::Skip;
    int successes = 0;
    AdManager::Instance().OpenAd(DifferentModelAd::AdDiamond, [&] { ++successes; });
    Pump();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(ToastsShown("广告未看完，无法获取奖励"), 1);
}

TEST_F(AdManagerTest, TwoRequestsInARowRunOnlyTheSecondsActionsOnItsOwnVideo)
{
    std::vector<std::string> ran;
    AdManager::Instance().OpenAd(
        DifferentModelAd::HeroPack, [&] { ran.push_back("first success"); }, [&] { ran.push_back("first failure"); });
    AdManager::Instance().OpenAd(
        DifferentModelAd::AdCoinBar, [&] { ran.push_back("second success"); },
        [&] { ran.push_back("second failure"); });
    Pump();
    EXPECT_EQ(ran, std::vector<std::string>{"second success"});
    // Both requests reach the network, as the second does not hold back the first one's load; the
    // replacement shows in what is displayed and which action runs.
    EXPECT_EQ(Network().videoLoads.size(), 2u);
    EXPECT_EQ(Network().videosShown, 1) << "the replaced request's video is never shown";
}

TEST_F(AdManagerTest, EachPurposeDrawsAmongItsOwnSlots)
{
    struct Case {
        int purpose;
        std::set<std::string> slots;
    };
    // The numbers are cast to DifferentModelAd: 2, 6 and 1 have slots of their own in the
    // settings, while 0, 4, 11 and -1 have none and must draw the default slot.
    for (const Case& c : std::vector<Case>{{2, {"h1", "h2", "h3"}},
                                           {6, {"p1", "p2"}},
                                           {1, {"zf"}},
                                           {0, {"default"}},
                                           {4, {"default"}},
                                           {11, {"default"}},
                                           {-1, {"default"}}}) {
        SCOPED_TRACE(c.purpose);
        std::set<std::string> drawn;
        // 200 draws make the comparison of whole sets dependable: with even draws among three
        // slots, the chance that one is missed is about 3 * (2/3)^200, far below one in a billion.
        for (int i = 0; i < 200; ++i) drawn.insert(AdManager::DrawSlot(static_cast<DifferentModelAd>(c.purpose)));
        EXPECT_EQ(drawn, c.slots);
    }
}

TEST_F(AdManagerTest, TheVideoSlotCarriesThePlayerAndTheNetworkIsConfiguredAtInit)
{
    PlayerDataManager::Instance().SetPlayerId(4711);
    // Init runs again because the network's user id is built from the player id at that moment.
    // With the Init of SetUp this makes the two starts expected below.
    AdManager::Instance().Init();
    EXPECT_EQ(Network().config.appId, "app-1");
    EXPECT_EQ(Network().config.userId, "mediation-4711");
    EXPECT_EQ(Network().config.channel, "mediation-guest");
    EXPECT_EQ(Network().starts, 2);
    AdManager::Instance().OpenAd(DifferentModelAd::ZhenFaPack, [] {});
    ASSERT_EQ(Network().videoLoads.size(), 1u);
    EXPECT_EQ(Network().videoLoads[0].codeId, "zf");
    EXPECT_EQ(Network().videoLoads[0].userId, "4711");
    EXPECT_EQ(Network().videoLoads[0].scenarioId, "reward-m-scenarioId");
}

TEST_F(AdManagerTest, ShowingWithoutAVideoOrBannerOnlyLogsInTheAdLayersTag)
{
    AdManager::Instance().ShowRewardAd();
    AdManager::Instance().ShowExpressBannerAd();
    int tagged = 0;
    // Looks for the tag from the settings and the message together, so a line under another tag is
    // not counted. One line is expected from the video call and one from the banner call.
    for (const LogLine& line : log.lines)
        tagged += line.message.find("AdLayer 请先加载广告") != std::string::npos ? 1 : 0;
    EXPECT_EQ(tagged, 2);
    EXPECT_EQ(Network().videosShown, 0);
}

TEST_F(AdManagerTest, TheBannerShowsAtTheBottomAndAClickReportsNoDislike)
{
    AdManager& ads = AdManager::Instance();
    ads.LoadExpressBannerAd();
    EXPECT_EQ(ads.expressBannerAd, nullptr) << "loaded in a later frame";
    Pump(2);
    ASSERT_NE(ads.expressBannerAd, nullptr);
    // Keeps a reference of its own, so the banner can still be asked after the close and compared
    // with the manager's field.
    auto banner = ads.expressBannerAd;
    EXPECT_TRUE(banner->Showing());
    EXPECT_EQ(banner->Y(), static_cast<float>(engine::Screen::Height() - AdManager::BannerBottomOffset));
    EXPECT_EQ(banner->SlideIntervalTime(), 30000);
    ASSERT_EQ(Network().bannerLoads.size(), 1u);
    EXPECT_EQ(Network().bannerLoads[0].codeId, "banner");
    EXPECT_EQ(Network().bannerLoads[0].height, AdManager::BannerHeight);

    banner->Click();
    EXPECT_TRUE(Network().dislikesReported.empty());
    EXPECT_TRUE(banner->Showing()) << "a click keeps the banner";

    ads.CloseExpressBannerAd();
    EXPECT_FALSE(banner->Showing());
    EXPECT_EQ(ads.expressBannerAd, banner) << "a close disposes, the field keeps it";

    ads.LoadExpressBannerAd();
    Pump(2);
    ASSERT_NE(ads.expressBannerAd, nullptr);
    // No frames are pumped after this: the field has to be emptied within the call.
    ads.expressBannerAd->SelectDislike(1, "不感兴趣");
    EXPECT_EQ(ads.expressBannerAd, nullptr) << "a dislike the player chose lets the banner go";
}

}  // namespace
