#pragma once
// Stands in for localisation until it is built: only the calls of the shell.
#include "core/Singleton.h"
#include "core/StandInCalls.h"

class LanguageManager : public Singleton<LanguageManager> {
public:
    void Init() override { StandInCalls::Record("LanguageManager.Init"); }
    void Dispose() override { StandInCalls::Record("LanguageManager.Dispose"); }
};
