#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the run state of hero effects: the counters and flags that the deck, the hand judge,
// the scoring and the round rewards read, and the heroes waiting to leave; the hero effects replace it.
#include <cstdint>
#include <set>
#include <vector>

#include "content/heroes/HeroInfo.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class HeroData : public Singleton<HeroData> {
public:
    void Init() override
    {
        WuRenZhen = false;
        Lucky = false;
        TwoAgain = EliteAgain = ChangeElite = false;
        HeroInterest = HeroGold = ZhenTuGold = NineToMoneyHero = false;
        ShenWei = Wei = false;
        HeroRemoveList.clear();
        ShiTou = GangTie = QiangHua = NineToMoney = 0;
        LuckRate = -1;
        UseZhenTuIds.clear();
    }
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("HeroData.SaveData"); }

    bool TwoAgain = false;
    bool EliteAgain = false;
    bool Lucky = false;
    bool ChangeElite = false;
    bool HeroInterest = false;
    bool HeroGold = false;
    bool ZhenTuGold = false;
    bool NineToMoneyHero = false;
    bool ShenWei = false;
    bool Wei = false;
    bool WuRenZhen = false;
    int32_t ShiTou = 0;
    int32_t GangTie = 0;
    int32_t QiangHua = 0;
    int32_t NineToMoney = 0;
    int32_t LuckRate = -1;
    std::set<int32_t> UseZhenTuIds;
    std::vector<HeroInfoPtr> HeroRemoveList;
};
