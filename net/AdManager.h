#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the rewarded-video service until it is built: the calls of the shell, and OpenAd,
// which "plays" a video at once and ends it as set in `outcome` (tests set it), calling the success
// action only for a video watched to its end.
#include <functional>
#include <string>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class AdManager : public Singleton<AdManager> {
public:
    static constexpr int FlodCard = 4;  // the purpose of the extra fold's video
    enum class Outcome { Complete, Skip, Error };

    void Init() override { StandInCalls::Record("AdManager.Init"); }
    void Dispose() override { StandInCalls::Record("AdManager.Dispose"); }
    void OpenAd(int purpose, std::function<void()> success, std::function<void()> failure = nullptr)
    {
        StandInCalls::Record("AdManager.OpenAd " + std::to_string(purpose));
        if (outcome == Outcome::Complete) {
            if (success) success();
        } else if (failure) {
            failure();
        }
    }

    Outcome outcome = Outcome::Complete;
};
