#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the tutorial until it is built: the calls of the shell, the running flag and the step.
#include <cstdint>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class GuideManager : public Singleton<GuideManager> {
public:
    void Init() override { StandInCalls::Record("GuideManager.Init"); }
    void Dispose() override { StandInCalls::Record("GuideManager.Dispose"); }
    void Update() override { StandInCalls::Record("GuideManager.Update"); }
    void SaveData() { StandInCalls::Record("GuideManager.SaveData"); }
    void SetData() { StandInCalls::Record("GuideManager.SetData"); }

    bool BStartGuide() const { return bStartGuide; }
    void SetBStartGuide(bool on) { bStartGuide = on; }

    int32_t CurGuideID = 0;  // the tutorial step in progress

private:
    bool bStartGuide = false;
};
