#pragma once
// Stands in for the tributes until they are built: only the save the shell calls at focus loss.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class GongPinCollect : public Singleton<GongPinCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("GongPinCollect.SaveData"); }
};
