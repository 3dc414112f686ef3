#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the ranking client until it is built: only the calls of the shell.
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class UIRankManager : public Singleton<UIRankManager> {
public:
    void Init() override { StandInCalls::Record("UIRankManager.Init"); }
    void Dispose() override { StandInCalls::Record("UIRankManager.Dispose"); }
    void Clear() { StandInCalls::Record("UIRankManager.Clear"); }
};
