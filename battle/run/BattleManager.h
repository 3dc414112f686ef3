#pragma once
// The run in progress: position, money, score, allowances and their modifiers, hand-type levels, the
// bag, the shared lists and use counters of the reproducible offers, run modifiers, the one-time ad
// offers, the cache that reopens the screen a resumed run was left on, and the tutorial's set-up rows.
// There is no other copy of the run state: the rest of the game reads and changes these members.
//
// Init starts or resumes a run and initialises the per-run managers in a fixed order; Dispose saves,
// disposes them in a fixed order and resets. Several operations named Set... add their value (said
// at each); callers pass changes, not totals.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "battle/hands/PlayCardTypeInfo.h"
#include "battle/run/GuideConfig.h"
#include "battle/run/RunEnums.h"
#include "battle/run/records/GameSaveData.h"
#include "config/ConfigEnums.h"
#include "config/SettingsRecords.h"
#include "content/shop/ShopItem.h"
#include "core/codecs/OrderedMap.h"
#include "core/shell/EBattleType.h"
#include "core/singleton/Singleton.h"
#include "engine/BigInteger.h"
#include "protocol/records/PkRecords.h"

class CampManager;

// The members the stored run keeps as they are (position, counters, rules, ad offers) are RunPlainFields'.
class BattleManager : public Singleton<BattleManager>, public PlayerData::RunPlainFields {
public:
    BattleManager();

    void Init() override;
    void Dispose() override;
    void Update() override;

    // Stores the run, only while a record of it exists (a lost run stays deleted).
    void SaveData();
    // Restores the stored run, or sets up and stores a new one. A stored record that cannot be read
    // is reported and treated as no run: every run record is cleared and a new run begins.
    void LoadGameData();
    // The hero rates of the run, stored only while a record of them exists.
    void SaveHeroRate();
    // The record of the current state, as SaveData would store it.
    PlayerData::GameSaveData ToSaveData() const;

    // Position and progress.
    void SetLevel(int32_t level);
    void SetRound(int32_t round);
    void AddJumpRoundCount(int32_t value) { JumpRoundCount += value; }
    void AddBattleRoundCount(int32_t value) { BattleRoundCount += value; }
    void SetBattleRound(int32_t value) { BattleRound = value; }
    void SetPreCampId(int32_t campId) { PreCampId = campId; }
    void SetEffectBossId(int32_t bossId) { CurEffectBossId = bossId; }
    void SetESortType(::ESortType sortType) { ESortType = sortType; }
    void SetInterestLimit(int32_t cap) { InterestLimit = cap; }
    int32_t LevelSum() const { return JumpRoundCount + BattleRoundCount + 1; }

    // Gold and score. AddCurrentTotalGold clamps at 0; SetCurrentTotalGold does not.
    void AddCurrentTotalGold(int32_t amount, bool playAudio);
    void SetCurrentTotalGold(int32_t gold);
    void SetCurrentTotalScore(const engine::BigInteger& score);
    const engine::BigInteger& OnceMaxHarm() const { return onceMaxHarm; }
    void SetOnceMaxHarm(const engine::BigInteger& value);  // only ever raises it
    const engine::BigInteger& SetMaxScore(const engine::BigInteger& score);

    // Allowances and counters.
    void OnPlayCard();
    void OnFoldCard();
    void SetCurPlayCount(int32_t value) { CurrentPlayCount = value; }
    void SetCurFoldCount(int32_t value) { CurrentFoldCount = value; }
    void SetDeltaPlayCount(int32_t value);      // adds
    void SetDeltaFoldCount(int32_t value);      // adds
    void SetPlayerCardNumber(int32_t value);    // adds
    void SetAllRemainFoldCount(int32_t value);  // adds max(0, value)
    void SetPlayCardTotal(int32_t value) { PlayCardTotal = value; }
    void SetAllBattlePlayCardTotal(int32_t value) { AllBattlePlayCardTotal += value; }
    void SetAllBattleFoldCardTotal(int32_t value) { AllBattleFoldCardTotal += value; }
    int32_t PubAddCount() const { return pubAddCount; }
    // Outside a restore a raised count asks the shop for an offer for the new tavern slot.
    void SetPubAddCount(int32_t value);
    int32_t CurrentCanPlayCount() const;
    int32_t CurrentCanFoldCount() const;
    int32_t PlayerCardNumber() const;  // the hand size

    // Hand types and troops.
    void PlayCardTypeNumber(PlayCardTypeEnum type);
    PlayCardTypeInfo& GetPlayCardTypeInfo(PlayCardTypeEnum type);
    void InsertPlayCardTypeLevel(PlayCardTypeEnum type);
    void ReducePlayCardTypeLevel(PlayCardTypeEnum type);
    void SetPlayCardTypeCount(int32_t cardTableId);
    int32_t GetPlayCardTypeCount(CardTypeEnum troop) const;
    CardTypeEnum GetPlayCardTypeMax() const;
    // The most played type; the first met wins a tie, so in a new run the higher type.
    PlayCardTypeEnum MaxCardType() const;
    std::vector<PlayCardTypeEnum> MaxCountCardType() const;
    std::vector<PlayCardTypeEnum> MaxLevelCardType() const;

    // Bag. Capacity is the shop's to check.
    bool OnAddItemToBag(const ShopItemPtr& item);
    void OnAddItemToBagNoRefresh(const ShopItemPtr& item);
    void OnRemoveItemFromBag(const ShopItemPtr& item);
    bool OnRemoveItemFromBagNoRefresh(const ShopItemPtr& item);
    // Uses a spell, formation chart or strategy card; a refused one goes to the end of the bag.
    bool UsetItem(const ShopItemPtr& item, bool buyanduse);

    // Use counters of the reproducible draws: 0 at a key's first use, 3 more at each later one.
    int32_t NextRefreshCount(const std::string& key);

    // Tutorial and beginner.
    void LoadGuideConfig();
    const GuideConfigBase* GetConfig(int32_t level, int32_t round, int32_t kind) const;
    const std::vector<std::unique_ptr<GuideConfigBase>>* GetConfigList(int32_t kind) const;
    void LoadNewbieConfig();

    // The camp and difficulty rows of the run; none (logged) when the ids have no row.
    const Table::CampCfg* CampRow() const;
    const Table::DifficultyCfg* DifficultyRow() const;

    // Test hook: receives "BattleManager.Init", ".Dispose" and ".SaveData" as they begin, and "Init <manager>"
    // and "Dispose <manager>" as the run's managers are run.
    static void SetManagerTrace(std::function<void(const std::string&)> trace);

    bool adFreeBattle = false;
    int32_t BeginEndlessLevel = 8;
    int32_t passEndlessLevelNum = 0;
    engine::BigInteger bossDefense;
    std::vector<int32_t> roundState;  // by round minus one: 0 not played, 1 skipped, 2 begun, 3 won
    std::string levelBossStr;
    int32_t DifficultyId = 0;
    engine::BigInteger CurrentTotalScore;
    int32_t CurrentTotalGold = 0;
    OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> DicPlayCardTypeInfo;
    OrderedMap<CardTypeEnum, int32_t> CardTypePlayCount;
    std::vector<ShopItemPtr> LtBag;
    ::ESortType ESortType = ::ESortType::DianShu;
    int32_t deltaPlayCount = 0;
    int32_t delataFoldCount = 0;
    // Shared with the offer selectors (the same objects); replaced, never cleared in place.
    std::shared_ptr<std::vector<int32_t>> heroPubList;
    std::shared_ptr<std::vector<int32_t>> jinNangPubList;
    std::shared_ptr<std::vector<int32_t>> zhenTuPubList;
    std::shared_ptr<OrderedMap<std::string, int32_t>> refreshCount;
    int32_t bagAddCount = 0;
    int32_t heroWeaponRate = 1;
    int32_t jinNangRate = 1;
    int32_t zhenTuRate = 1;
    int32_t soldierWeight = 0;
    int32_t soldierWeaponWeight = 0;
    bool foldCountZero = false;
    bool omenBalls = false;
    bool telescope = false;
    int32_t fiveStarHeros = 0;
    int32_t fourStarHeros = 0;
    bool addMagnification = false;
    PlayCardTypeEnum playCardTypeEnum = PlayCardTypeEnum::GaoZhang;
    int32_t NormalHeroRate = 0;
    engine::BigInteger MaxScore;
    bool initData = false;
    BattlePlaneType battlePlaneType = BattlePlaneType::Level;
    bool isPackPlane = false;
    int32_t packPlaenId = 0;
    int32_t packChooseCount = 0;
    std::string heroListStr;
    std::string jinNangListStr;
    std::string fashuListStr;
    std::string zhentuListStr;
    std::string soldierCardListStr;
    // The kind of the cached pack; Null in runs stored before it was kept.
    PackageTypeEnum packType = PackageTypeEnum::Null;
    int32_t playerCardNumber = 0;
    CampManager* campCollect = nullptr;
    int32_t PreCampId = 0;
    std::optional<std::map<int32_t, std::vector<std::unique_ptr<GuideConfigBase>>>> GuideConfigDic;
    bool intiSeed = true;

private:
    void CreateContainers();
    void SetUpNewRun();
    // False when a field's text cannot be read back.
    bool Restore(const PlayerData::GameSaveData& record);
    void LoadHeroRate();
    void ResetRun();

    int32_t pubAddCount = 0;
    engine::BigInteger onceMaxHarm;
};
