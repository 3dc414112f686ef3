#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the rewarded-video service until it is built: the calls of the shell and the video of
// an in-run offer, which "plays" at once and ends as videoFinishes says, and the banner's closing.
#include <functional>
#include <string>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"
#include "ui/panels/UIManager.h"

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

class AdManager : public Singleton<AdManager> {
public:
    static constexpr const char* NotFinishedMessage = "广告未看完，无法获取奖励";

    void Init() override { StandInCalls::Record("AdManager.Init"); }
    void Dispose() override { StandInCalls::Record("AdManager.Dispose"); }
    void CloseExpressBannerAd() { StandInCalls::Record("AdManager.CloseExpressBannerAd"); }

    // success runs only after a finished video; without a failure action an unfinished one toasts.
    void OpenAd(DifferentModelAd purpose, std::function<void()> success, std::function<void()> failure = nullptr)
    {
        ++opened;
        StandInCalls::Record("AdManager.OpenAd " + std::to_string(static_cast<int>(purpose)));
        if (videoFinishes) {
            if (success) success();
        } else if (failure) {
            failure();
        } else {
            UIManager::Instance().ShowMessage(NotFinishedMessage);
        }
    }

    bool videoFinishes = true;
    int opened = 0;
};
