#pragma once
// The run members that the stored run keeps under the same name, type and default: the run manager
// holds them as its own members and the stored record as part of itself, so they are declared once
// and one assignment copies them between the two. The record's member order is its field list's.
#include <cstdint>
#include <string>

#include "core/shell/EBattleType.h"
#include "protocol/records/PkRecords.h"

namespace PlayerData {

struct RunPlainFields {
    int32_t Level = 0;
    int32_t Round = 0;
    int32_t JumpRoundCount = 0;
    int32_t BattleRoundCount = 0;
    std::string uniqueId;
    int32_t CampId = 0;
    int32_t BattleRound = 0;
    int32_t PlayCardTotal = 0;
    int32_t InterestLimit = 0;
    int32_t CurrentPlayCount = 0;
    int32_t AllPlayCount = 0;
    int32_t CurrentFoldCount = 0;
    int32_t AllFoldCount = 0;
    int32_t AllRemainFoldCount = 0;
    int32_t gongPinAddCardNumber = 0;
    bool bossCutCardNum = false;
    int32_t AllBattlePlayCardTotal = 0;
    int32_t AllBattleFoldCardTotal = 0;
    // The difficulty's rules, fixed at the run's start.
    bool NoRewardCoin = false;
    float CityDefenseLv = 0.f;
    bool ChangeCountLess = false;
    bool CostMore = false;
    bool BattleSolidersLess = false;
    int32_t CurEffectBossId = 0;
    // The one-time ad offers still open in this run.
    bool isAdJinNangPack = false;
    bool isAdZhenFaPack = false;
    bool isAdHeroPack = false;
    bool isAdRefreshPub = false;
    bool isAdLockPub = false;
    bool isAdShopBuy = false;
    bool isAdFlodCard = false;
    bool isAdHeroAddMaxNum = false;
    bool isAdPubAddCount = false;
    bool isAdJinNangMaxNum = false;
    bool isAdPlayCardMaxNum = false;
    bool CampTeng = false;
    bool NewbieConfig = false;
    EBattleType CurBattleType = EBattleType::None;
    LanXingFuNet::PkInfo pkInfo;
};

}  // namespace PlayerData
