/*
 * Plays out ad loads and shows locally, driving the listeners through the game timer and recording
 * on the singleton what was asked for. A load call hands its listener a new ad object in a later
 * timer call; the caller puts its interaction listener on that object and then shows it. A video
 * takes its course from the network's shared script at the moment it is shown. A banner instead
 * keeps its position and state and reacts to Click and SelectDislike while it is showing.
 */
#include "net/adsdk/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "core/timer/Timer.h"

namespace AdSdk {

void AdNetwork::Deliver(std::function<void()> action, double afterSeconds)
{
    // Rounds up to whole milliseconds with a floor of 1: 0 seconds gives 1 ms, 0.0125 gives 13 ms
    // and 1.5 gives 1500 ms.
    const auto millis = static_cast<uint32_t>(std::max(1.0, std::ceil(afterSeconds * 1000)));
    Timer::Instance().AddOnce(millis, std::move(action));
}

void AdNetwork::Configure(const SdkConfig& config_)
{
    config = config_;
}

void AdNetwork::Start(std::function<void(bool, const std::string&)> done)
{
    ++starts;
    if (done) Deliver([done] { done(true, "local ad network ready"); });
}

void AdNetwork::LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener)
{
    // The slot is recorded even when there is no listener to answer.
    videoLoads.push_back(slot);
    if (!listener) return;
    // The script is read now, not at delivery, so changing it after this call does not alter a
    // load already under way.
    const bool fails = script.loadFails;
    const std::string codeId = slot.codeId;
    Deliver([listener, fails, codeId] {
        if (fails) {
            listener->OnError(40000, "no fill for slot " + codeId);
            return;
        }
        // The network keeps no reference to the ad. The listener must store the pointer it is
        // given, or the ad is destroyed once this callback ends.
        auto ad = std::make_shared<RewardVideoAd>(codeId);
        listener->OnRewardVideoAdLoad(ad);
        listener->OnRewardVideoCached();
    });
}

void AdNetwork::LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<ExpressBannerAdListener> listener)
{
    bannerLoads.push_back(slot);
    if (!listener) return;
    const std::string codeId = slot.codeId;
    Deliver([listener, codeId] { listener->OnBannerAdLoad(std::make_shared<ExpressBannerAd>(codeId)); });
}

void RewardVideoAd::SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener_)
{
    listener = std::move(listener_);
}

void RewardVideoAd::SetAgainRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener_)
{
    againListener = std::move(listener_);
}

// Schedules the whole course of the video up front: OnAdShow first, then the ending after
// videoSeconds. An ad plays once; a second call, or a call after Dispose, does nothing. With the
// default script the listener gets OnAdShow, OnVideoComplete, OnRewardArrived(true, 0, "{}") and
// OnAdClose.
void RewardVideoAd::ShowRewardVideoAd()
{
    if (disposed || shown) return;
    shown = true;
    AdNetwork& network = AdNetwork::Instance();
    ++network.videosShown;
    // The script and the listener are copied for this showing, so replacing either one afterwards
    // leaves the running video unchanged.
    const VideoScript script = network.script;
    auto listener = this->listener;
    // The video object may be disposed while it plays: every step looks first.
    std::weak_ptr<bool> alive = life;
    // Wraps a listener call so that it is dropped once the ad is disposed or destroyed. The weak
    // pointer does not keep the ad alive, so whoever shows it must hold it until OnAdClose.
    auto step = [alive, listener](std::function<void(RewardAdInteractionListener&)> call) {
        return [alive, listener, call] {
            if (alive.expired() || !listener) return;
            call(*listener);
        };
    };
    AdNetwork::Deliver(step([](RewardAdInteractionListener& l) { l.OnAdShow(); }));
    std::vector<std::function<void(RewardAdInteractionListener&)>> ending;
    // Whether the reward comes does not depend on how the video ends: Skip with rewardArrives
    // still true also reports a reward.
    auto reward = [script](RewardAdInteractionListener& l) { l.OnRewardArrived(script.rewardValid, 0, "{}"); };
    if (script.rewardArrives && script.rewardFirst) ending.push_back(reward);
    switch (script.end) {
        case VideoEnd::Complete:
            ending.push_back([](RewardAdInteractionListener& l) { l.OnVideoComplete(); });
            break;
        case VideoEnd::Skip:
            ending.push_back([](RewardAdInteractionListener& l) { l.OnVideoSkip(); });
            break;
        case VideoEnd::Error:
            ending.push_back([](RewardAdInteractionListener& l) { l.OnVideoError(); });
            break;
    }
    if (script.rewardArrives && !script.rewardFirst) ending.push_back(reward);
    ending.push_back([](RewardAdInteractionListener& l) { l.OnAdClose(); });
    AdNetwork::Deliver(
        [alive, listener, ending] {
            // The ending runs in one timer call, but the ad is checked before each step: if the
            // listener disposes it in OnVideoComplete, the steps after that, OnAdClose included,
            // are not called.
            for (const auto& call : ending) {
                if (alive.expired() || !listener) return;
                call(*listener);
            }
        },
        network.videoSeconds);
}

void RewardVideoAd::Dispose()
{
    disposed = true;
    // Expires the weak pointers held by scheduled steps, which is what silences them.
    life.reset();
}

void ExpressBannerAd::SetExpressInteractionListener(std::shared_ptr<ExpressBannerInteractionListener> listener_)
{
    listener = std::move(listener_);
}

void ExpressBannerAd::SetDislikeCallback(std::shared_ptr<ExpressAdDislikeCallback> callback)
{
    dislike = std::move(callback);
}

// Places the banner and reports it at once: both callbacks run inside this call, so the listener
// must be set beforehand. Calling it again moves the banner and repeats the callbacks.
void ExpressBannerAd::ShowExpressAd(float x_, float y_)
{
    if (disposed) return;
    x = x_;
    y = y_;
    showing = true;
    if (listener) {
        listener->OnRenderSuccess(0, 0);
        listener->OnAdShow();
    }
}

void ExpressBannerAd::Click()
{
    if (Showing() && listener) listener->OnAdClicked();
}

void ExpressBannerAd::SelectDislike(int index, const std::string& reason)
{
    // A tap counts only on a banner that has been shown and not disposed.
    if (!Showing() || !dislike) return;
    dislike->OnShow();
    // Choosing a reason does not hide the banner; it keeps showing until Dispose.
    dislike->OnSelected(index, reason, false);
}

void ExpressBannerAd::ReportDislike(const std::string& reason)
{
    AdNetwork::Instance().dislikesReported.push_back(reason);
}

}  // namespace AdSdk
