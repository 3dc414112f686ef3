#pragma once
// Stands in for the heroes' speech lines until they are built: only the call of the lobby entry.
#include "core/StandInCalls.h"

class HeroTalkCache {
public:
    static HeroTalkCache& Instance()
    {
        static HeroTalkCache instance;
        return instance;
    }
    void Init() { StandInCalls::Record("HeroTalkCache.Init"); }
};
