#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the run state: the members and operations that the deck, the recommended play, the
// fight, the scoring and the round rewards read and write, named as the run state names them, and the
// shell's calls (recorded); the run state with its save and resume replaces it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "battle/hands/PlayCardTypeInfo.h"
#include "config/ConfigEnums.h"
#include "config/TableLookup.h"
#include "content/shop/ShopItem.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/codecs/OrderedMap.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"
#include "engine/BigInteger.h"

enum class ESortType : int32_t { DianShu = 0, HuaSe = 1, BingZhong = 2 };

class GameControl;

class BattleManager : public Singleton<BattleManager> {
public:
    void Init() override { StandInCalls::Record("BattleManager.Init"); }
    void Dispose() override { StandInCalls::Record("BattleManager.Dispose"); }
    void Update() override { StandInCalls::Record("BattleManager.Update"); }
    void SaveData() { StandInCalls::Record("BattleManager.SaveData"); }
    int32_t LevelSum() const { return JumpRoundCount + BattleRoundCount + 1; }
    PlayCardTypeEnum MaxCardType() const { return maxCardType; }

    // Allowances of the current round; the boss rules are the fight controller's flags.
    int32_t CurrentCanPlayCount() const;
    int32_t CurrentCanFoldCount() const;
    int32_t PlayerCardNumber() const
    {
        const Table::CampCfg* camp = Camp();
        return (camp ? camp->HandCards : 0) + playerCardNumber;
    }

    void SetLevel(int32_t level)
    {
        Level = level;
        Push(EventEnum::RefreshLevelShow);
    }
    void SetRound(int32_t round)
    {
        Round = round;
        Push(EventEnum::RefreshLevelShow);
    }
    void AddBattleRoundCount(int32_t value) { BattleRoundCount += value; }
    void SetBattleRound(int32_t value) { BattleRound = value; }
    void SetEffectBossId(int32_t bossId) { CurEffectBossId = bossId; }
    void SetESortType(::ESortType sort) { ESortType = sort; }

    // Gold never falls below 0 here; the coin sound only for a gain.
    void AddCurrentTotalGold(int32_t amount, bool playAudio)
    {
        if (amount > 0 && playAudio) {
            if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(AudioConst::Get_Coin);
        }
        const int64_t sum = static_cast<int64_t>(CurrentTotalGold) + amount;
        CurrentTotalGold = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
        Push(EventEnum::RefreshBattleCion);
    }
    void SetCurrentTotalGold(int32_t gold)
    {
        CurrentTotalGold = gold;
        Push(EventEnum::RefreshBattleCion);
    }
    void SetCurrentTotalScore(const engine::BigInteger& score)
    {
        SetOnceMaxHarm(score - CurrentTotalScore);
        CurrentTotalScore = score;
        RyxDebug::Log("总分变动：" + score.ToString());
    }
    const engine::BigInteger& OnceMaxHarm() const { return onceMaxHarm; }
    void SetOnceMaxHarm(const engine::BigInteger& value)
    {
        if (value > onceMaxHarm) onceMaxHarm = value;
    }

    void OnPlayCard()
    {
        ++CurrentPlayCount;
        ++AllPlayCount;
        Push(EventEnum::RefreshPlayCardNum);
    }
    void OnFoldCard()
    {
        ++CurrentFoldCount;
        ++AllFoldCount;
        Push(EventEnum::RefreshFoldCardNum);
    }
    void SetCurPlayCount(int32_t value) { CurrentPlayCount = value; }
    void SetCurFoldCount(int32_t value) { CurrentFoldCount = value; }
    void SetPlayerCardNumber(int32_t value)
    {
        const Table::CampCfg* camp = Camp();
        RyxDebug::Log("修改兵力个数，当前：" + std::to_string(playerCardNumber) + ",增加值：" + std::to_string(value) +
                      "。初始手牌上限：" + std::to_string(camp ? camp->HandCards : 0));
        playerCardNumber += value;
    }
    void SetAllRemainFoldCount(int32_t value) { AllRemainFoldCount += std::max(0, value); }
    void SetPlayCardTotal(int32_t value) { PlayCardTotal = value; }
    void SetAllBattlePlayCardTotal(int32_t value) { AllBattlePlayCardTotal += value; }
    void SetAllBattleFoldCardTotal(int32_t value) { AllBattleFoldCardTotal += value; }

    void PlayCardTypeNumber(PlayCardTypeEnum type)
    {
        PlayCardTypeInfo* info = DicPlayCardTypeInfo.Find(type);
        if (!info) {
            DicPlayCardTypeInfo.Set(type, PlayCardTypeInfo{1, 1});
            return;
        }
        ++info->PlayCardTypeCount;
    }
    PlayCardTypeInfo& GetPlayCardTypeInfo(PlayCardTypeEnum type)
    {
        if (PlayCardTypeInfo* info = DicPlayCardTypeInfo.Find(type)) return *info;
        DicPlayCardTypeInfo.Set(type, PlayCardTypeInfo{0, 1});
        return *DicPlayCardTypeInfo.Find(type);
    }
    void InsertPlayCardTypeLevel(PlayCardTypeEnum type) { ++GetPlayCardTypeInfo(type).PlayCardLevel; }
    void SetPlayCardTypeCount(int32_t cardTableId)
    {
        const Table::CardCfg* row = Table::Find<Table::TbCard>(cardTableId);
        if (!row) return;
        ++CardTypePlayCount[row->ColorType];
    }

    bool OnAddItemToBag(const ShopItemPtr& item)
    {
        LtBag.push_back(item);
        Push(EventEnum::OnAddItemToBag);
        return true;
    }

    int32_t BeginEndlessLevel = 8;
    int32_t Level = 1;
    int32_t passEndlessLevelNum = 0;
    int32_t Round = 1;
    engine::BigInteger bossDefense;
    std::array<int32_t, 3> roundState{};
    int32_t JumpRoundCount = 0;
    int32_t BattleRoundCount = 0;
    int32_t CampId = 0;
    int32_t BattleRound = 1;
    engine::BigInteger CurrentTotalScore;
    int32_t CurrentTotalGold = 0;
    int32_t PlayCardTotal = 0;
    int32_t InterestLimit = 0;
    int32_t CurrentPlayCount = 0;
    int32_t AllPlayCount = 0;
    int32_t CurrentFoldCount = 0;
    int32_t AllFoldCount = 0;
    int32_t AllRemainFoldCount = 0;
    OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> DicPlayCardTypeInfo;
    OrderedMap<CardTypeEnum, int32_t> CardTypePlayCount;
    std::vector<ShopItemPtr> LtBag;
    ::ESortType ESortType = ::ESortType::DianShu;
    int32_t deltaPlayCount = 0;
    int32_t delataFoldCount = 0;
    int32_t gongPinAddCardNumber = 0;
    bool bossCutCardNum = false;
    int32_t bagAddCount = 0;
    bool foldCountZero = false;
    bool addMagnification = false;
    engine::BigInteger onceMaxHarm;
    int32_t AllBattlePlayCardTotal = 0;
    int32_t AllBattleFoldCardTotal = 0;
    bool NoRewardCoin = false;
    int32_t CurEffectBossId = 0;
    bool CampTeng = false;
    bool NewbieConfig = false;
    int32_t playerCardNumber = 0;
    PlayCardTypeEnum maxCardType = PlayCardTypeEnum::GaoZhang;

private:
    const Table::CampCfg* Camp() const { return Table::Find<Table::TbCamp>(CampId); }
    static void Push(EventEnum event) { EventMgr::Instance().PushEvent(event); }
};
