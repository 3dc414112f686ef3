#pragma once
// Stands in for the strategy cards until they are built: only the save the shell calls at focus loss.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class JinNangCollect : public Singleton<JinNangCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("JinNangCollect.SaveData"); }
};
