#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the camps until they are built: only the calls of the shell.
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class CampManager : public Singleton<CampManager> {
public:
    void Init() override { StandInCalls::Record("CampManager.Init"); }
    void Dispose() override { StandInCalls::Record("CampManager.Dispose"); }
    void Clear() { StandInCalls::Record("CampManager.Clear"); }
    void SetData() { StandInCalls::Record("CampManager.SetData"); }
};
