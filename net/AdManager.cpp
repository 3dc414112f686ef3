/*
 * Turns a request for a rewarded video or a bottom banner into calls on AdNetwork, and the
 * network's answers back into game actions. Loading a video draws a slot, hands the network a load
 * listener and shows the video as soon as it arrives; an interaction listener then reports the
 * video's events to AdManager. A load raises a counter, request for videos and banner for banners,
 * and the listeners that change state carry the number they were made with, so an answer with an
 * older number leaves the current ad alone. Both callbacks are emptied before one runs, so a
 * request gives at most one result.
 */
#include "net/AdManager.h"

#include <utility>

#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/ChannelEneum.h"
#include "core/settings/Global.h"
#include "engine/Random.h"
#include "engine/ui/Screen.h"
#include "net/adsdk/AdNetwork.h"
#include "ui/panels/UIManager.h"

namespace {

using namespace AdSdk;

// Indexed by the number of DifferentModelAd, so the order here must follow the enum: ShopBuy is 5
// and its name stands at index 5. The strings are also the keys of adSlots in the settings, so
// renaming one cuts that purpose off from its slot list.
constexpr const char* PurposeNames[] = {"JinNangPack",      "ZhenFaPack", "HeroPack",      "RefreshPub",
                                        "FlodCard",         "ShopBuy",    "AdPubAddCount", "AdJinNangMaxNum",
                                        "AdPlayCardMaxNum", "AdCoinBar",  "AdDiamond"};
constexpr const char* RewardScenario = "reward-m-scenarioId";
constexpr const char* BannerScenario = "banner-m-scenarioId";

std::string PlayerIdText()
{
    return std::to_string(PlayerDataManager::Instance().PlayerId());
}

// Carries the request number from the moment of loading, which lets OnVideoLoaded tell a late
// video from the one now wanted.
class VideoLoadListener : public RewardVideoAdListener {
public:
    explicit VideoLoadListener(uint64_t request) : request(request) {}
    void OnError(int code, const std::string& message) override
    {
        AdManager::SdkLogError("OnRewardVideoAdLoad error " + std::to_string(code) + ": " + message);
    }
    void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) override
    {
        AdManager::SdkLog("OnRewardVideoAdLoad");
        AdManager::Instance().OnVideoLoaded(request, std::move(ad));
    }
    void OnRewardVideoCached() override { AdManager::SdkLog("OnRewardVideoCached"); }

private:
    uint64_t request;
};

// Translates the video's events into the success and failure flags of OnVideoEvent. A completed
// video or a valid reward counts as success; a skip, an error or an invalid reward counts as
// failure; showing and clicking set neither flag and are just logged. It keeps a number and no
// pointer to the video, so it does not prolong the video's life.
class VideoInteractionListener : public RewardAdInteractionListener {
public:
    explicit VideoInteractionListener(uint64_t request) : request(request) {}
    void OnAdShow() override { AdManager::Instance().OnVideoEvent(request, "OnAdShow", false, false); }
    void OnAdVideoBarClick() override
    {
        AdManager::Instance().OnVideoEvent(request, "OnAdVideoBarClick", false, false);
    }
    void OnVideoComplete() override { AdManager::Instance().OnVideoEvent(request, "OnVideoComplete", true, false); }
    void OnVideoSkip() override { AdManager::Instance().OnVideoEvent(request, "OnVideoSkip", false, true); }
    void OnVideoError() override
    {
        AdManager::SdkLogError("OnVideoError");
        AdManager::Instance().OnVideoEvent(request, "OnVideoError", false, true);
    }
    // Exactly one of the two flags is set here. After OnVideoComplete has already run the success
    // action this event finds both callbacks empty and changes nothing.
    void OnRewardArrived(bool valid, int rewardType, const std::string& extra) override
    {
        AdManager::SdkLog("OnRewardArrived verify:" + std::string(valid ? "true" : "false") + " " +
                          std::to_string(rewardType) + " " + extra);
        AdManager::Instance().OnVideoEvent(request, "OnRewardArrived", valid, !valid);
    }
    void OnAdClose() override { AdManager::Instance().OnVideoClosed(request); }

private:
    uint64_t request;
};

// A further video the network may offer grants nothing.
class AgainInteractionListener : public RewardAdInteractionListener {
public:
    void OnAdShow() override { AdManager::SdkLog("again OnAdShow"); }
    void OnAdVideoBarClick() override { AdManager::SdkLog("again OnAdVideoBarClick"); }
    void OnAdClose() override { AdManager::SdkLog("again OnAdClose"); }
    void OnVideoComplete() override { AdManager::SdkLog("again OnVideoComplete"); }
    void OnVideoSkip() override { AdManager::SdkLog("again OnVideoSkip"); }
    void OnVideoError() override { AdManager::SdkLog("again OnVideoError"); }
    void OnRewardArrived(bool valid, int, const std::string&) override
    {
        AdManager::SdkLog(std::string("again OnRewardArrived verify:") + (valid ? "true" : "false"));
    }
};

// Passes the loaded banner on with the number of its load; a failed load leaves expressBannerAd
// empty, as LoadExpressBannerAd left it.
class BannerLoadListener : public ExpressBannerAdListener {
public:
    explicit BannerLoadListener(uint64_t banner) : banner(banner) {}
    void OnError(int code, const std::string& message) override
    {
        AdManager::SdkLog("banner load error " + std::to_string(code) + ": " + message);
    }
    void OnBannerAdLoad(std::shared_ptr<ExpressBannerAd> ad) override
    {
        AdManager::Instance().OnBannerLoaded(banner, std::move(ad));
    }

private:
    uint64_t banner;
};

// A click is only logged: it is the player's interest, not a dislike to report.
class BannerInteractionListener : public ExpressBannerInteractionListener {
public:
    void OnAdClicked() override { AdManager::SdkLog("banner OnAdClicked"); }
    void OnAdShow() override { AdManager::SdkLog("banner OnAdShow"); }
    void OnRenderFail(const std::string& message, int code) override
    {
        AdManager::SdkLog("banner OnRenderFail " + std::to_string(code) + ": " + message);
    }
    void OnRenderSuccess(float, float) override { AdManager::SdkLog("banner OnRenderSuccess"); }
    void OnAdClose() override { AdManager::SdkLog("banner OnAdClose"); }
    void OnAdRemoved() override { AdManager::SdkLog("banner OnAdRemoved"); }
};

// Tied to one banner by number, so a dislike chosen on a banner that has since been replaced does
// not remove its successor.
class BannerDislike : public ExpressAdDislikeCallback {
public:
    explicit BannerDislike(uint64_t banner) : banner(banner) {}
    void OnShow() override { AdManager::SdkLogError("banner dislike OnShow"); }
    void OnCancel() override { AdManager::SdkLogError("banner dislike OnCancel"); }
    void OnSelected(int index, const std::string& reason, bool enforce) override
    {
        AdManager::SdkLogError("banner dislike OnSelected " + std::to_string(index) + " " + reason +
                               (enforce ? " enforce" : ""));
        AdManager::Instance().OnBannerDisliked(banner, reason);
    }

private:
    uint64_t banner;
};

}  // namespace

void AdManager::SdkLog(const std::string& line)
{
    RyxDebug::Log(Global::Settings().adLogTag + " " + line);
}

void AdManager::SdkLogError(const std::string& line)
{
    RyxDebug::LogError(Global::Settings().adLogTag + " " + line);
}

// The result holds at least one entry, which DrawSlot depends on: a purpose that is missing from
// the settings, or listed there with an empty list, falls through to the default slot. The range
// check keeps an enum value beyond the table from reading past its end.
std::vector<std::string> AdManager::SlotsOf(DifferentModelAd purpose)
{
    const GameSettings& settings = Global::Settings();
    const int index = static_cast<int>(purpose);
    if (index > 0 && index < static_cast<int>(std::size(PurposeNames))) {
        auto it = settings.adSlots.find(PurposeNames[index]);
        if (it != settings.adSlots.end() && !it->second.empty()) return it->second;
    }
    return {settings.adDefaultSlot};
}

std::string AdManager::DrawSlot(DifferentModelAd purpose)
{
    const std::vector<std::string> slots = SlotsOf(purpose);
    // Needs an upper bound that is exclusive: with three slots the index must be 0, 1 or 2. A slot
    // listed twice is drawn twice as often.
    return slots[engine::UnseededRandom::Range(0, static_cast<int32_t>(slots.size()))];
}

// Fills the network's configuration from the settings and starts it. The player id is read at this
// moment for the configuration, while each later load reads it again for its slot.
void AdManager::Init()
{
    const GameSettings& settings = Global::Settings();
    SdkConfig config;
    config.appId = settings.adAppId;
    config.appName = "岚星符";
    config.useMediation = true;
    config.debug = true;
    config.customLocalConfig = settings.adLocalConfig;
    config.age = 22;
    config.gender = "unknown";
    config.channel = "mediation-" + std::string(ChannelEneumName(Global::channelEneum));
    config.userId = "mediation-" + PlayerIdText();
    config.latitude = 39.4;
    config.longitude = 115.7;
    AdNetwork& network = AdNetwork::Instance();
    // The video length and the configuration are handed over before Start, so that the network
    // starts with them in place. The start result is logged and changes no state here.
    network.videoSeconds = settings.adVideoSeconds;
    network.Configure(config);
    network.Start([](bool success, const std::string& message) {
        SdkLog("start " + std::string(success ? "success" : "failure") + ": " + message);
    });
    RyxDebug::Log(InitLine);
}

void AdManager::Dispose()
{
    RyxDebug::Log(DisposeLine);
}

// Sets the purpose, both callbacks and the ad type before loading, because LoadReward draws the
// slot from differentModelAd and OnVideoLoaded decides by adType whether to show. Callbacks still
// waiting from an earlier request are overwritten without being run. An empty success action is
// allowed; RunSuccess is then not reached.
void AdManager::OpenAd(DifferentModelAd purpose, std::function<void()> success, std::function<void()> failure)
{
    RyxDebug::Log("打开广告");
    differentModelAd = purpose;
    succeedCallBack = std::move(success);
    defeatedCallBack = failure ? std::move(failure) : [] { UIManager::Instance().ShowMessage(NotFinishedMessage); };
    adType = AdType::AdMediationReward;
    LoadReward();
}

// Loads again with the purpose and callbacks already in the fields, unlike OpenAd, which replaces
// them.
void AdManager::LoadRewardAd()
{
    adType = AdType::AdReward;
    LoadReward();
}

void AdManager::LoadMediationRewardAd()
{
    adType = AdType::AdMediationReward;
    LoadReward();
}

// Shows whatever video is loaded, whichever of the two load methods asked for it; adType is not
// consulted.
void AdManager::ShowRewardAd()
{
    ShowReward();
}

void AdManager::ShowMediationRewardAd()
{
    ShowReward();
}

// Drops both actions without running them. The video itself plays on, but its later events find
// nothing to run.
void AdManager::ClearAdEvent()
{
    succeedCallBack = nullptr;
    defeatedCallBack = nullptr;
}

// Releases the old video and raises the number before asking for the next one, so rewardAd is
// either empty or belongs to the current request. For example, if load 1 is still under way when
// this runs again, request becomes 2, and the video that arrives with 1 is disposed in
// OnVideoLoaded.
void AdManager::LoadReward()
{
    if (rewardAd) {
        rewardAd->Dispose();
        rewardAd.reset();
    }
    ++request;
    AdSlot slot;
    slot.codeId = DrawSlot(differentModelAd);
    slot.userId = PlayerIdText();
    slot.vertical = true;
    slot.extra = Global::Settings().adExtraData;
    slot.scenarioId = RewardScenario;
    slot.bidNotify = true;
    slot.useSurfaceView = false;
    AdNetwork::Instance().LoadRewardVideoAd(slot, std::make_shared<VideoLoadListener>(request));
    RyxDebug::Log("加载广告");
}

void AdManager::OnVideoLoaded(uint64_t from, std::shared_ptr<RewardVideoAd> ad)
{
    if (from != request) {
        // The load of a request that was replaced: its video is never shown.
        ad->Dispose();
        return;
    }
    rewardAd = std::move(ad);
    // Both reward types play at once on arrival, so callers of OpenAd need no separate call to
    // show the video.
    if (adType == AdType::AdReward || adType == AdType::AdMediationReward) ShowReward();
}

// Both listeners are attached before the video is shown, so its first events already have a
// receiver. Using the current request number is right here because rewardAd cannot belong to an
// older one.
void AdManager::ShowReward()
{
    if (!rewardAd) {
        SdkLogError(NotLoadedMessage);
        return;
    }
    rewardAd->SetRewardAdInteractionListener(std::make_shared<VideoInteractionListener>(request));
    rewardAd->SetAgainRewardAdInteractionListener(std::make_shared<AgainInteractionListener>());
    rewardAd->ShowRewardVideoAd();
}

// The action is moved out and both fields are cleared before it runs, because the action may
// itself call OpenAd. Clearing afterwards would wipe the callbacks of that new request.
void AdManager::RunSuccess()
{
    auto action = std::move(succeedCallBack);
    ClearAdEvent();
    if (action) action();
}

// Follows the same order as RunSuccess: take the action, clear both fields, then run it.
void AdManager::RunFailure()
{
    auto action = std::move(defeatedCallBack);
    ClearAdEvent();
    if (action) action();
}

// The first event with a verdict settles the request. On a skip the failure action runs and both
// fields empty, so a later OnRewardArrived has no effect. The event is logged before the number is
// compared, so events of replaced videos still show in the log.
void AdManager::OnVideoEvent(uint64_t from, const std::string& event, bool success, bool failure)
{
    SdkLog(event);
    if (from != request) return;
    if (success && succeedCallBack)
        RunSuccess();
    else if (failure && defeatedCallBack)
        RunFailure();
}

// Releases the video and passes no verdict of its own. If the success action has already opened
// another ad, the number has moved on and this close leaves the new video alone.
void AdManager::OnVideoClosed(uint64_t from)
{
    SdkLog("OnAdClose");
    if (from != request || !rewardAd) return;
    rewardAd->Dispose();
    rewardAd.reset();
}

void AdManager::LoadExpressBannerAd()
{
    if (expressBannerAd) {
        expressBannerAd->Dispose();
        expressBannerAd.reset();
    }
    ++banner;
    const float dpi = engine::Screen::Dpi();
    // Converts pixels to units of 1/160 inch, which is what the slot takes with BannerHeight. A
    // screen 1080 pixels wide at 480 dpi gives 1080 / 480 * 160 = 360; a fraction is cut off.
    const int width = static_cast<int>(static_cast<float>(engine::Screen::Width()) / dpi * 160.f);
    SdkLog("banner size " + std::to_string(width) + "x" + std::to_string(BannerHeight) + " dpi/160 " +
           std::to_string(dpi / 160.f));
    AdSlot slot;
    slot.codeId = Global::Settings().adBannerSlot;
    slot.userId = PlayerIdText();
    slot.slideIntervalTime = 3;
    slot.width = width;
    slot.height = BannerHeight;
    slot.bidNotify = true;
    slot.scenarioId = BannerScenario;
    slot.extra = Global::Settings().adExtraData;
    slot.allowShowCloseBtn = true;
    slot.muted = true;
    slot.volume = 0;
    AdNetwork::Instance().LoadExpressBannerAd(slot, std::make_shared<BannerLoadListener>(banner));
}

// A banner from a replaced load is disposed unseen; the current one is stored first, since
// ShowExpressBannerAd works on the field.
void AdManager::OnBannerLoaded(uint64_t from, std::shared_ptr<ExpressBannerAd> ad)
{
    if (from != banner) {
        ad->Dispose();
        return;
    }
    expressBannerAd = std::move(ad);
    ShowExpressBannerAd();
}

void AdManager::ShowExpressBannerAd()
{
    RyxDebug::Log("加载并展示广告");
    if (!expressBannerAd) {
        SdkLogError(NotLoadedMessage);
        return;
    }
    expressBannerAd->SetSlideIntervalTime(30000);
    expressBannerAd->SetExpressInteractionListener(std::make_shared<BannerInteractionListener>());
    expressBannerAd->SetDislikeCallback(std::make_shared<BannerDislike>(banner));
    // Placed at the left edge, BannerBottomOffset above the screen's bottom: on a height of 1920
    // the y value is 1920 - 210 = 1710.
    expressBannerAd->ShowExpressAd(0, static_cast<float>(engine::Screen::Height() - BannerBottomOffset));
}

void AdManager::OnBannerDisliked(uint64_t from, const std::string& /*reason*/)
{
    if (from != banner || !expressBannerAd) return;
    expressBannerAd->Dispose();
    expressBannerAd.reset();
}

void AdManager::CloseExpressBannerAd()
{
    RyxDebug::Log("关闭广告");
    if (expressBannerAd) expressBannerAd->Dispose();
}
