#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the achievement client until it is built: only the calls of the shell; no request is sent.
#include <functional>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class UIAchievementManager : public Singleton<UIAchievementManager> {
public:
    void Init() override { StandInCalls::Record("UIAchievementManager.Init"); }
    void Dispose() override { StandInCalls::Record("UIAchievementManager.Dispose"); }
    void SetData(std::function<void()> callback = nullptr)
    {
        StandInCalls::Record(callback ? "UIAchievementManager.SetData callback" : "UIAchievementManager.SetData");
    }
};
