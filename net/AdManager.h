#pragma once
// Stands in for the rewarded-video service until it is built: only the calls of the shell.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class AdManager : public Singleton<AdManager> {
public:
    void Init() override { StandInCalls::Record("AdManager.Init"); }
    void Dispose() override { StandInCalls::Record("AdManager.Dispose"); }
};
