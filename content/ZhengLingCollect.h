#pragma once
// Stands in for the decrees until they are built: only the save the shell calls at focus loss.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class ZhengLingCollect : public Singleton<ZhengLingCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("ZhengLingCollect.SaveData"); }
};
