#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the run state of hero effects (only the counters and flags the deck and the hand judge use); the hero
// effects replace it.
#include <cstdint>
#include <set>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class HeroData : public Singleton<HeroData> {
public:
    void Init() override
    {
        WuRenZhen = false;
        Lucky = false;
        ShiTou = GangTie = QiangHua = NineToMoney = 0;
        LuckRate = -1;
        UseZhenTuIds.clear();
    }
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("HeroData.SaveData"); }

    bool WuRenZhen = false;
    bool Lucky = false;
    int32_t ShiTou = 0;
    int32_t GangTie = 0;
    int32_t QiangHua = 0;
    int32_t NineToMoney = 0;
    int32_t LuckRate = -1;
    std::set<int32_t> UseZhenTuIds;
};
