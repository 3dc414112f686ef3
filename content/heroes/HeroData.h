#pragma once
// The run-wide state that hero effects keep between hook calls: flags switched on by bought heroes,
// counts of deck cards, per-round markers and the heroes queued to join or leave. Saved with the run
// as "HeroGameSaveData" (the queues are not saved).
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "content/heroes/HeroInfo.h"
#include "core/codecs/OrderedSet.h"
#include "core/singleton/Singleton.h"

struct HeroGameSaveData;

class HeroData : public Singleton<HeroData> {
public:
    // Copies the stored record (made with its defaults when none is stored) into the run state, with
    // two new empty queues.
    void Init() override;
    // SaveData, then every field back to its initial value.
    void Dispose() override;
    // Copies the run state into the record and stores it; nothing when the run's record is not stored
    // (before Init, or after the run records were cleared).
    void SaveData();

    int32_t JieDuiRate = 0;
    int32_t JinNangUseCount = 0;
    int32_t FoldXMoney = 1;
    int32_t GangTie = 0;
    bool TwoAgain = false;
    bool EliteAgain = false;
    bool ShenWei = false;
    bool Wei = true;
    bool Lucky = false;
    int32_t SellHeroRate = -1;
    int32_t LuckRate = -1;
    int32_t ShiTou = 0;
    int32_t QiangHua = 0;
    int32_t NineToMoney = 0;
    bool NineToMoneyHero = false;
    bool WuRenZhen = false;
    bool PangTong = false;
    bool HeroGold = false;
    bool HeroInterest = false;
    bool ChangeElite = false;
    bool ZhenTuGold = false;
    PlayCardTypeEnum ZhenTuMoney = PlayCardTypeEnum::HuLu;
    OrderedSet<int32_t> UseZhenTuIds;
    OrderedSet<std::string> RepeatTypeRate;
    OrderedSet<std::string> CopySoldier;
    OrderedSet<std::string> SellHero;
    std::vector<HeroInfoPtr> HeroRemoveList;
    std::vector<HeroInfoPtr> HeroAddList;

private:
    void ReadFrom(const HeroGameSaveData& record);
    void WriteTo(HeroGameSaveData& record) const;
    bool initialised = false;
};
