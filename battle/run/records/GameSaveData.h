/*
 * Declares the record a run is stored in, together with the list of members that make up its JSON.
 * Members shared with the run manager come in through RunPlainFields and are copied by one
 * assignment, while those declared here have to be converted or copied one by one. KINGDOMS_RECORD
 * then names both kinds in their stored order.
 */
#pragma once
// The stored run, "GameSaveData": one JSON object whose member names, order and text forms bind, since
// runs stored by earlier versions must stay readable. Scores are decimal texts; maps and lists of the
// run are delimited texts (RunStateCodec); bossDefense is always {} and never read back.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "battle/run/records/RunPlainFields.h"
#include "config/ConfigEnums.h"
#include "engine/Record.h"

namespace PlayerData {

// A member belongs here when the run manager does not hold it under the same name, type and
// default; otherwise it goes into RunPlainFields.
struct GameSaveData : RunPlainFields {
    int32_t RealityLevelNum = 0;
    // Kept as a vector of numbers, unlike the hero, card and pub lists below, which are flattened
    // into text.
    std::vector<int32_t> RoundState;
    std::string LevelBossStr;
    int32_t PlayerCardNumber = 0;
    engine::EmptyObject bossDefense;
    int32_t Difficulty = 0;
    std::string CurrentTotalScore;
    // The spelling is also the stored key, so renaming the member would cut it off from runs
    // already stored.
    int32_t CurretnTotalGold = 0;
    int32_t DeltaPlayCount = 0;
    int32_t DeltaFoldCount = 0;
    int32_t PubAddCount = 0;
    int32_t BagAddCount = 0;
    int32_t HeroWeaponRate = 0;
    int32_t JinNangRate = 0;
    int32_t ZhenTuRate = 0;
    int32_t SoldierWeight = 0;
    int32_t SoldierWeaponWeight = 0;
    bool FoldCountZero = false;
    bool OmenBalls = false;
    bool Telescope = false;
    int32_t FiveStarHeros = 0;
    int32_t FourStarHeros = 0;
    bool AddMagnification = false;
    std::string OnceMaxHarm;
    PlayCardTypeEnum playCardTypeEnum = PlayCardTypeEnum::Null;
    int32_t BattlePlaneType = 0;
    bool IsPackPlane = false;
    int32_t PackPlaenId = 0;
    int32_t PackChooseCount = 0;
    std::string HeroListStr;
    std::string JinNangListStr;
    std::string FashuListStr;
    std::string ZhentuListStr;
    std::string SoldierCardListStr;
    PackageTypeEnum PackType = PackageTypeEnum::Null;
    std::string heroPubListStr;
    std::string jinNangPubListStr;
    std::string zhenTuPubListStr;
    std::string refreshCountStr;
    std::string MaxScore;
    int32_t ESortType = 0;
    std::string Bags;
    std::string DicPlayCardTypeInfo;
    std::string CardTypePlayCount;
};
// Inherited and own members are mixed here, Level from RunPlainFields ahead of RealityLevelNum
// from this struct, because this list and not the declarations sets the stored order. A new member
// needs an entry here besides its declaration, and moving or respelling an entry changes the
// stored form.
KINGDOMS_RECORD(GameSaveData, Level, RealityLevelNum, Round, RoundState, LevelBossStr, PlayerCardNumber, JumpRoundCount,
                BattleRoundCount, uniqueId, bossDefense, CampId, Difficulty, BattleRound, CurrentTotalScore,
                CurretnTotalGold, PlayCardTotal, InterestLimit, CurrentPlayCount, AllPlayCount, CurrentFoldCount,
                AllFoldCount, AllRemainFoldCount, DeltaPlayCount, DeltaFoldCount, gongPinAddCardNumber, bossCutCardNum,
                PubAddCount, BagAddCount, HeroWeaponRate, JinNangRate, ZhenTuRate, SoldierWeight, SoldierWeaponWeight,
                FoldCountZero, OmenBalls, Telescope, FiveStarHeros, FourStarHeros, AddMagnification, OnceMaxHarm,
                AllBattlePlayCardTotal, AllBattleFoldCardTotal, playCardTypeEnum, BattlePlaneType, IsPackPlane,
                PackPlaenId, PackChooseCount, HeroListStr, JinNangListStr, FashuListStr, ZhentuListStr,
                SoldierCardListStr, PackType, heroPubListStr, jinNangPubListStr, zhenTuPubListStr, refreshCountStr,
                NoRewardCoin, CityDefenseLv, ChangeCountLess, CostMore, BattleSolidersLess, MaxScore, CurEffectBossId,
                ESortType, Bags, DicPlayCardTypeInfo, CardTypePlayCount, isAdJinNangPack, isAdZhenFaPack, isAdHeroPack,
                isAdHeroAddMaxNum, isAdPubAddCount, isAdJinNangMaxNum, isAdPlayCardMaxNum, isAdRefreshPub, isAdLockPub,
                isAdShopBuy, isAdFlodCard, CampTeng, NewbieConfig, CurBattleType, pkInfo)

}  // namespace PlayerData
