#pragma once
// Stands in for the red-dot tree until it is built: only the start-up and quit calls of the shell.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class RedNodeMgr : public Singleton<RedNodeMgr> {
public:
    void Init() override { StandInCalls::Record("RedNodeMgr.Init"); }
    void Dispose() override { StandInCalls::Record("RedNodeMgr.Dispose"); }
};
