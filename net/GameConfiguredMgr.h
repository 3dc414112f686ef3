#pragma once
// Stands in for the server game configuration store until it is built: only the call of the shell.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class GameConfiguredMgr : public Singleton<GameConfiguredMgr> {
public:
    void Init() override { StandInCalls::Record("GameConfiguredMgr.Init"); }
    void Dispose() override {}
};
