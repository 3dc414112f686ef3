#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the picture-book catalogue until it is built: the calls of the shell and the rebuild
// that the owned-heroes answer asks for, counted.
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class UIBookManager : public Singleton<UIBookManager> {
public:
    void Init() override { StandInCalls::Record("UIBookManager.Init"); }
    void Dispose() override { StandInCalls::Record("UIBookManager.Dispose"); }
    void Clear() { StandInCalls::Record("UIBookManager.Clear"); }
    void SetData() { ++rebuilds; }

    int rebuilds = 0;
};
