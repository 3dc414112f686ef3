#pragma once
// Stands in for the pop-up queue until it is built: only the calls of the shell.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class PopManager : public Singleton<PopManager> {
public:
    void Init() override { StandInCalls::Record("PopManager.Init"); }
    void Dispose() override { StandInCalls::Record("PopManager.Dispose"); }
    void SetData() { StandInCalls::Record("PopManager.SetData"); }
};
