#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the heroes' speech lines until they are built: only the call of the lobby entry.
#include "core/shell/StandInCalls.h"

class HeroTalkCache {
public:
    static HeroTalkCache& Instance()
    {
        static HeroTalkCache instance;
        return instance;
    }
    void Init() { StandInCalls::Record("HeroTalkCache.Init"); }
};
