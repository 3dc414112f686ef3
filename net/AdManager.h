#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the rewarded-video service until it is built: only the calls of the shell.
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class AdManager : public Singleton<AdManager> {
public:
    void Init() override { StandInCalls::Record("AdManager.Init"); }
    void Dispose() override { StandInCalls::Record("AdManager.Dispose"); }
};
