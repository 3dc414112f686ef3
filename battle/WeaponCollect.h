#pragma once
// Stands in for the hero weapons until they are built: only the save the shell calls at focus loss.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class WeaponCollect : public Singleton<WeaponCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("WeaponCollect.SaveData"); }
};
