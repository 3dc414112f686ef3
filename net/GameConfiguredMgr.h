#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the server game configuration store until it is built: the call of the shell and
// the server's list of heroes the player has not unlocked, which the hero offers leave out, and the
// gold-bar reward a finished run shows, and the lucky draw's price and free draws.
#include <cstdint>
#include <vector>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class GameConfiguredMgr : public Singleton<GameConfiguredMgr> {
public:
    void Init() override { StandInCalls::Record("GameConfiguredMgr.Init"); }
    void Dispose() override {}

    int freeAdIngot = 0;  // gold bars an ad-funded offer costs once no videos remain
    std::vector<int32_t> remain;
    int passRewardbase = 0;   // gold bars of a run that reached level 8 above the first difficulty
    int passRewarddelta = 0;  // added per endless level passed
    int heroPrice = 0;        // diamonds of one lucky draw
    int freeHeroLimit = 0;    // free lucky draws left
};
