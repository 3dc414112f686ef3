#pragma once
// Stands in for the picture-book catalogue until it is built: only the calls of the shell.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class UIBookManager : public Singleton<UIBookManager> {
public:
    void Init() override { StandInCalls::Record("UIBookManager.Init"); }
    void Dispose() override { StandInCalls::Record("UIBookManager.Dispose"); }
    void Clear() { StandInCalls::Record("UIBookManager.Clear"); }
};
