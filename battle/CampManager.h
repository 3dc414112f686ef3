#pragma once
// Stands in for the camps until they are built: only the calls of the shell.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class CampManager : public Singleton<CampManager> {
public:
    void Init() override { StandInCalls::Record("CampManager.Init"); }
    void Dispose() override { StandInCalls::Record("CampManager.Dispose"); }
    void Clear() { StandInCalls::Record("CampManager.Clear"); }
    void SetData() { StandInCalls::Record("CampManager.SetData"); }
};
