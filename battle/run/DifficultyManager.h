#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the difficulties and stage statistics until they are built: the calls of the shell,
// recorded; the stage statistics wait until a test delivers them.
#include <functional>
#include <utility>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class DifficultyManager : public Singleton<DifficultyManager> {
public:
    void Init() override { StandInCalls::Record("DifficultyManager.Init"); }
    void Dispose() override { StandInCalls::Record("DifficultyManager.Dispose"); }
    void Clear() { StandInCalls::Record("DifficultyManager.Clear"); }
    void SetData(std::function<void()> callback)
    {
        StandInCalls::Record("DifficultyManager.SetData");
        pendingStageInfo = std::move(callback);
    }
    // Test driver: the stage statistics have been applied.
    void DeliverStageInfo()
    {
        auto callback = std::exchange(pendingStageInfo, nullptr);
        if (callback) callback();
    }

private:
    std::function<void()> pendingStageInfo;
};
