#pragma once
// The hero effect state of a run, kept across restarts. The sets of the run state are stored as
// comma-joined text (UseZhenTuIds, RepeatTypeRate, CopySoldier, SellHero).
#include <cstdint>
#include <string>

#include "engine/Record.h"

struct HeroGameSaveData {
    int32_t JieDuiRate = 0;
    int32_t JinNangUseCount = 0;
    int32_t FoldXMoney = 1;
    int32_t GangTie = 0;
    int32_t SellHeroRate = -1;
    int32_t LuckRate = -1;
    int32_t heroGameSaveData = -1;
    int32_t ShiTou = 0;
    int32_t QiangHua = 0;
    int32_t NineToMoney = 0;
    bool PangTong = false;
    bool HeroGold = false;
    bool HeroInterest = false;
    bool NineToMoneyHero = false;
    bool WuRenZhen = false;
    bool TwoAgain = false;
    bool EliteAgain = false;
    bool ShenWei = false;
    bool Wei = true;
    bool Lucky = false;
    bool ChangeElite = false;
    bool ZhenTuGold = false;
    int32_t ZhenTuMoney = 7;  // a hand type: HuLu
    std::string UseZhenTuIds;
    std::string RepeatTypeRate;
    std::string CopySoldier;
    std::string SellHero;

    friend bool operator==(const HeroGameSaveData&, const HeroGameSaveData&) = default;
};
KINGDOMS_RECORD(HeroGameSaveData, JieDuiRate, JinNangUseCount, FoldXMoney, GangTie, SellHeroRate, LuckRate,
                heroGameSaveData, ShiTou, QiangHua, NineToMoney, PangTong, HeroGold, HeroInterest, NineToMoneyHero,
                WuRenZhen, TwoAgain, EliteAgain, ShenWei, Wei, Lucky, ChangeElite, ZhenTuGold, ZhenTuMoney,
                UseZhenTuIds, RepeatTypeRate, CopySoldier, SellHero)
