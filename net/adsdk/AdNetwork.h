#pragma once
// The ad network of this build: a local fake with the shape of a rewarded-video and banner SDK. A
// video "plays" for videoSeconds of game time and ends as the script says (watched with its reward,
// skipped, failed, or a load that fails); a banner loads at once. Like the real network asked for
// main-thread delivery, every callback comes later, in a frame update (through the timer), never inside
// the call that caused it. A disposed video or banner calls nothing more.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"

namespace AdSdk {

struct SdkConfig {
    std::string appId;
    std::string appName;
    bool useMediation = false;
    bool debug = false;
    std::string customLocalConfig;
    int age = 0;
    std::string gender;
    std::string channel;
    std::string userId;
    bool canUsePhoneState = false;
    bool canUseLocation = false;
    double latitude = 0;
    double longitude = 0;
    int ageGroup = 0;
};

struct AdSlot {
    std::string codeId;
    std::string userId;
    bool vertical = true;
    std::map<std::string, std::string> extra;
    std::string scenarioId;
    bool bidNotify = false;
    bool useSurfaceView = false;
    int slideIntervalTime = 0;
    int width = 0;
    int height = 0;
    bool allowShowCloseBtn = false;
    bool muted = false;
    float volume = 1;
};

class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnAdShow() {}
    virtual void OnAdVideoBarClick() {}
    virtual void OnAdClose() {}
    virtual void OnVideoComplete() {}
    virtual void OnVideoSkip() {}
    virtual void OnVideoError() {}
    virtual void OnRewardArrived(bool /*valid*/, int /*rewardType*/, const std::string& /*extra*/) {}
};

class RewardVideoAd {
public:
    explicit RewardVideoAd(std::string codeId) : codeId(std::move(codeId)) {}
    void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener);
    void SetAgainRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener);
    // Plays the video; its callbacks follow in later frames.
    void ShowRewardVideoAd();
    void Dispose();
    bool Disposed() const { return disposed; }
    const std::string& CodeId() const { return codeId; }

private:
    std::string codeId;
    std::shared_ptr<RewardAdInteractionListener> listener;
    std::shared_ptr<RewardAdInteractionListener> againListener;
    bool shown = false;
    bool disposed = false;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);  // gone once disposed
};

class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() {}
};

class ExpressBannerInteractionListener {
public:
    virtual ~ExpressBannerInteractionListener() = default;
    virtual void OnAdClicked() {}
    virtual void OnAdShow() {}
    virtual void OnRenderFail(const std::string& /*message*/, int /*code*/) {}
    virtual void OnRenderSuccess(float /*width*/, float /*height*/) {}
    virtual void OnAdClose() {}
    virtual void OnAdRemoved() {}
};

class ExpressAdDislikeCallback {
public:
    virtual ~ExpressAdDislikeCallback() = default;
    virtual void OnShow() {}
    virtual void OnCancel() {}
    virtual void OnSelected(int /*index*/, const std::string& /*reason*/, bool /*enforce*/) {}
};

class ExpressBannerAd {
public:
    explicit ExpressBannerAd(std::string codeId) : codeId(std::move(codeId)) {}
    void SetSlideIntervalTime(int milliseconds) { slideIntervalTime = milliseconds; }
    void SetExpressInteractionListener(std::shared_ptr<ExpressBannerInteractionListener> listener);
    void SetDislikeCallback(std::shared_ptr<ExpressAdDislikeCallback> callback);
    void ShowExpressAd(float x, float y);
    // The player's taps on the banner, as the network reports them.
    void Click();
    void SelectDislike(int index, const std::string& reason);
    // The game telling the network it dislikes the banner.
    void ReportDislike(const std::string& reason);
    void Dispose() { disposed = true; }
    bool Disposed() const { return disposed; }
    bool Showing() const { return showing && !disposed; }
    int SlideIntervalTime() const { return slideIntervalTime; }
    float X() const { return x; }
    float Y() const { return y; }

private:
    std::string codeId;
    std::shared_ptr<ExpressBannerInteractionListener> listener;
    std::shared_ptr<ExpressAdDislikeCallback> dislike;
    int slideIntervalTime = 0;
    float x = 0;
    float y = 0;
    bool showing = false;
    bool disposed = false;
};

class ExpressBannerAdListener {
public:
    virtual ~ExpressBannerAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnBannerAdLoad(std::shared_ptr<ExpressBannerAd> ad) = 0;
};

enum class VideoEnd { Complete, Skip, Error };

// How the next videos behave; tests set it, the game plays the default.
struct VideoScript {
    bool loadFails = false;
    VideoEnd end = VideoEnd::Complete;
    bool rewardArrives = true;  // after the end, as the network confirms it
    bool rewardValid = true;
    bool rewardFirst = false;  // the reward confirmation before the end
};

class AdNetwork : public Singleton<AdNetwork> {
public:
    void Init() override {}
    void Dispose() override {}

    void Configure(const SdkConfig& config);
    void Start(std::function<void(bool success, const std::string& message)> done);
    void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener);
    void LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<ExpressBannerAdListener> listener);

    VideoScript script;
    double videoSeconds = 0;  // how long a video plays

    // What the game asked of the network.
    SdkConfig config;
    int starts = 0;
    std::vector<AdSlot> videoLoads;
    std::vector<AdSlot> bannerLoads;
    int videosShown = 0;
    std::vector<std::string> dislikesReported;

    // Runs action in a later frame, as the network delivers its callbacks.
    static void Deliver(std::function<void()> action, double afterSeconds = 0);
};

}  // namespace AdSdk
