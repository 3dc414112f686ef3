#pragma once
// Stands in for the ranking client until it is built: only the calls of the shell.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class UIRankManager : public Singleton<UIRankManager> {
public:
    void Init() override { StandInCalls::Record("UIRankManager.Init"); }
    void Dispose() override { StandInCalls::Record("UIRankManager.Dispose"); }
    void Clear() { StandInCalls::Record("UIRankManager.Clear"); }
};
