#pragma once
// The game's one entry to the ad network: a rewarded video for one purpose with a success and a failure
// action, and a bottom banner. A request runs exactly one of its actions, once, when the network says
// how its video ended; a new request replaces a waiting one, whose actions and video are dropped (a late
// load or end of the old video changes nothing). The caller grants the reward in its success action.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"

namespace AdSdk {
class RewardVideoAd;
class ExpressBannerAd;
}  // namespace AdSdk

// What a video is watched for; the server's reports name it by number.
enum class DifferentModelAd : int {
    JinNangPack = 0,
    ZhenFaPack = 1,
    HeroPack = 2,
    RefreshPub = 3,
    FlodCard = 4,
    ShopBuy = 5,
    AdPubAddCount = 6,
    AdJinNangMaxNum = 7,
    AdPlayCardMaxNum = 8,
    AdCoinBar = 9,
    AdDiamond = 10
};

enum class DifferentBannerAd : int { DefaultAd = 0 };

enum class AdType : int { Null = 0, AdReward = 1, AdMediationReward = 2 };

class AdManager : public Singleton<AdManager> {
public:
    static constexpr const char* NotFinishedMessage = "广告未看完，无法获取奖励";
    static constexpr const char* NotLoadedMessage = "请先加载广告";
    static constexpr const char* InitLine = "AdManager 初始化--->";
    static constexpr const char* DisposeLine = "AdManager 释放--->";
    static constexpr int BannerHeight = 75;
    static constexpr int BannerBottomOffset = 210;

    void Init() override;
    // Nothing to release: the network lives for the process. Logs DisposeLine.
    void Dispose() override;

    // Without a failure action an unfinished video toasts NotFinishedMessage.
    void OpenAd(DifferentModelAd purpose, std::function<void()> success, std::function<void()> failure = nullptr);
    void LoadRewardAd();
    void LoadMediationRewardAd();
    void ShowRewardAd();
    void ShowMediationRewardAd();
    void ClearAdEvent();

    void LoadExpressBannerAd();
    void ShowExpressBannerAd();
    // Disposes the banner; the field keeps it.
    void CloseExpressBannerAd();

    // The slot ids of a purpose from the settings: the default slot for one without its own list.
    static std::vector<std::string> SlotsOf(DifferentModelAd purpose);
    // One of them, drawn uniformly.
    static std::string DrawSlot(DifferentModelAd purpose);

    std::shared_ptr<AdSdk::RewardVideoAd> rewardAd;
    std::shared_ptr<AdSdk::ExpressBannerAd> expressBannerAd;
    AdType adType = AdType::Null;
    DifferentModelAd differentModelAd = DifferentModelAd::JinNangPack;
    DifferentBannerAd differentBannerAd = DifferentBannerAd::DefaultAd;
    std::function<void()> succeedCallBack;
    std::function<void()> defeatedCallBack;

    static inline int MainThreadId = 0;
    static inline int MNowPlayAgainCount = 0;
    static inline int MNextPlayAgainCount = 0;

    // The network's answers; public so the listeners of the .cpp can reach them.
    void OnVideoLoaded(uint64_t request, std::shared_ptr<AdSdk::RewardVideoAd> ad);
    void OnVideoEvent(uint64_t request, const std::string& event, bool success, bool failure);
    void OnVideoClosed(uint64_t request);
    void OnBannerLoaded(uint64_t banner, std::shared_ptr<AdSdk::ExpressBannerAd> ad);
    void OnBannerDisliked(uint64_t banner, const std::string& reason);
    // The ad layer's own log lines carry the tag that the error reports leave out.
    static void SdkLog(const std::string& line);
    static void SdkLogError(const std::string& line);

private:
    void LoadReward();
    void ShowReward();
    void RunSuccess();
    void RunFailure();

    uint64_t request = 0;  // the current video request; answers of an older one are dropped
    uint64_t banner = 0;   // the same for banner loads
};
