// The run's start and end: the run record's save and restore, the new-run set-up, the hero rates and
// the fixed orders in which the per-run managers are initialised and disposed.
#include <tuple>
#include <utility>

#include "battle/cards/StrengCardCollect.h"
#include "battle/deck/DeckCollect.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/RecordManager.h"
#include "battle/run/RunStateCodec.h"
#include "battle/run/SeedCollect.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/DataManager.h"
#include "content/bosses/BossCollect.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopItemCodec.h"
#include "content/shop/ShopManager.h"
#include "content/spells/FaShuCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "core/shell/GameShell.h"
#include "engine/Preferences.h"

namespace {

// Holds the trace callback in a function-local static, built on first use, so it exists whenever a
// caller asks for it, even during static initialisation. It is returned by reference because
// SetManagerTrace assigns through it; until then it is empty and Trace does nothing.
std::function<void(const std::string&)>& ManagerTrace()
{
    static std::function<void(const std::string&)> trace;
    return trace;
}

// One entry of the tables below. The step is a plain function pointer, which a lambda converts to
// only if it captures nothing; that keeps the tables constexpr, and a step must reach its manager
// through Instance().
struct ManagerStep {
    const char* name;
    void (*run)();
};

// The seed step is left out for a seed challenge, which sets its seed itself (intiSeed false).
constexpr ManagerStep initSteps[] = {
    {"RecordManager", [] { RecordManager::Instance().Init(); }},
    {"DeckCollect", [] { DeckCollect::Instance().Init(); }},
    {"HeroCollect.SetData", [] { HeroCollect::Instance().SetData(); }},
    {"WeaponCollect", [] { WeaponCollect::Instance().Init(); }},
    {"JinNangCollect", [] { JinNangCollect::Instance().Init(); }},
    {"StrengCardCollect", [] { StrengCardCollect::Instance().Init(); }},
    {"ZhengLingCollect", [] { ZhengLingCollect::Instance().Init(); }},
    {"PackageCollect", [] { PackageCollect::Instance().Init(); }},
    {"ZhenTuCollect", [] { ZhenTuCollect::Instance().Init(); }},
    {"FaShuCollect", [] { FaShuCollect::Instance().Init(); }},
    {"ShopManager", [] { ShopManager::Instance().Init(); }},
    {"GongPinCollect", [] { GongPinCollect::Instance().Init(); }},
    {"BossCollect", [] { BossCollect::Instance().Init(); }},
    {"SeedCollect",
     [] {
         // The flag is read when the step runs, not when the table is built, so intiSeed has to be
         // settled before Init reaches this entry. The trace still reports "Init SeedCollect" when
         // the seed's Init is passed over.
         if (BattleManager::Instance().intiSeed) SeedCollect::Instance().Init();
     }},
    {"GameCore", [] { GameCore::Instance().Init(); }},
};

// The enhancements stay: their table is built once per run start and never torn down.
constexpr ManagerStep disposeSteps[] = {
    {"BossCollect", [] { BossCollect::Instance().Dispose(); }},
    {"ShopManager", [] { ShopManager::Instance().Dispose(); }},
    {"SeedCollect", [] { SeedCollect::Instance().Dispose(); }},
    {"HeroCollect", [] { HeroCollect::Instance().Dispose(); }},
    {"GongPinCollect", [] { GongPinCollect::Instance().Dispose(); }},
    {"WeaponCollect", [] { WeaponCollect::Instance().Dispose(); }},
    {"JinNangCollect", [] { JinNangCollect::Instance().Dispose(); }},
    {"ZhengLingCollect", [] { ZhengLingCollect::Instance().Dispose(); }},
    {"PackageCollect", [] { PackageCollect::Instance().Dispose(); }},
    {"ZhenTuCollect", [] { ZhenTuCollect::Instance().Dispose(); }},
    {"RecordManager", [] { RecordManager::Instance().Dispose(); }},
    {"FaShuCollect", [] { FaShuCollect::Instance().Dispose(); }},
    {"DeckCollect", [] { DeckCollect::Instance().Dispose(); }},
    {"GameCore", [] { GameCore::Instance().Dispose(); }},
};

void Trace(const std::string& step)
{
    if (ManagerTrace()) ManagerTrace()(step);
}

// Runs a table from first to last; N is deduced from the array, so a new entry needs no count
// changed elsewhere. The trace goes out before the step, for example "Init RecordManager", so the
// last name traced is the step that was running if one fails.
template <std::size_t N>
void RunSteps(const ManagerStep (&steps)[N], const char* verb)
{
    for (const ManagerStep& step : steps) {
        Trace(std::string(verb) + " " + step.name);
        step.run();
    }
}

// Turns a stored score text into a number. On failure it only ever sets readable to false and
// never back to true, so several calls can share one flag and each bad field gets its own log
// line. The caller must test the flag before dereferencing the result.
std::optional<engine::BigInteger> ParseScore(const std::string& text, const char* field, bool& readable)
{
    std::optional<engine::BigInteger> value = engine::BigInteger::TryParse(text);
    if (!value) {
        RyxDebug::LogError(std::string("GameSaveData: ") + field + " is not a number: \"" + text + "\"");
        readable = false;
    }
    return value;
}

// Run members stored in the same form under another name (or with another default), as pairs of
// the record's member and the run's; the plain ones are copied whole, the converted ones one by one.
using Saved = PlayerData::GameSaveData;
using Run = BattleManager;
// One table serves both directions: ToSaveData copies from right to left and Restore from left to
// right. A pair added here is therefore saved and restored together, provided each member can be
// assigned from the other.
constexpr auto renamedFields = std::make_tuple(
    std::pair{&Saved::RealityLevelNum, &Run::passEndlessLevelNum}, std::pair{&Saved::RoundState, &Run::roundState},
    std::pair{&Saved::LevelBossStr, &Run::levelBossStr}, std::pair{&Saved::PlayerCardNumber, &Run::playerCardNumber},
    std::pair{&Saved::Difficulty, &Run::DifficultyId}, std::pair{&Saved::CurretnTotalGold, &Run::CurrentTotalGold},
    std::pair{&Saved::DeltaPlayCount, &Run::deltaPlayCount}, std::pair{&Saved::DeltaFoldCount, &Run::delataFoldCount},
    std::pair{&Saved::BagAddCount, &Run::bagAddCount}, std::pair{&Saved::HeroWeaponRate, &Run::heroWeaponRate},
    std::pair{&Saved::JinNangRate, &Run::jinNangRate}, std::pair{&Saved::ZhenTuRate, &Run::zhenTuRate},
    std::pair{&Saved::SoldierWeight, &Run::soldierWeight},
    std::pair{&Saved::SoldierWeaponWeight, &Run::soldierWeaponWeight},
    std::pair{&Saved::FoldCountZero, &Run::foldCountZero}, std::pair{&Saved::OmenBalls, &Run::omenBalls},
    std::pair{&Saved::Telescope, &Run::telescope}, std::pair{&Saved::FiveStarHeros, &Run::fiveStarHeros},
    std::pair{&Saved::FourStarHeros, &Run::fourStarHeros}, std::pair{&Saved::AddMagnification, &Run::addMagnification},
    std::pair{&Saved::playCardTypeEnum, &Run::playCardTypeEnum}, std::pair{&Saved::IsPackPlane, &Run::isPackPlane},
    std::pair{&Saved::PackPlaenId, &Run::packPlaenId}, std::pair{&Saved::PackChooseCount, &Run::packChooseCount},
    std::pair{&Saved::HeroListStr, &Run::heroListStr}, std::pair{&Saved::JinNangListStr, &Run::jinNangListStr},
    std::pair{&Saved::FashuListStr, &Run::fashuListStr}, std::pair{&Saved::ZhentuListStr, &Run::zhentuListStr},
    std::pair{&Saved::SoldierCardListStr, &Run::soldierCardListStr}, std::pair{&Saved::PackType, &Run::packType});

// Calls copy(record member, run member) for each pair.
template <class Copy>
void EachRenamedField(Copy copy)
{
    // The comma fold calls copy once per pair, in the table's order. The callback gets pointers to
    // members, not values, so it chooses which objects and which direction to use.
    std::apply([&](const auto&... field) { (copy(field.first, field.second), ...); }, renamedFields);
}

}  // namespace

// Replaces the earlier callback; passing an empty function turns the trace off.
void BattleManager::SetManagerTrace(std::function<void(const std::string&)> trace)
{
    ManagerTrace() = std::move(trace);
}

// The order matters: LoadGameData settles DifficultyId before LoadHeroRate may need the
// difficulty's row, and the managers start last, when the run is already restored or newly set up.
void BattleManager::Init()
{
    Trace("BattleManager.Init");
    LoadGuideConfig();
    LoadGameData();
    LoadHeroRate();
    RunSteps(initSteps, "Init");
}

void BattleManager::Update()
{
    Trace("BattleManager.Update");
}

void BattleManager::Dispose()
{
    Trace("BattleManager.Dispose");
    engine::Preferences::Transaction transaction;  // the run's records reach storage together
    // Both saves must come before the steps and ResetRun. ResetRun zeroes members that ToSaveData
    // copies, so saving after it would overwrite the stored run with an empty one.
    SaveData();
    SaveHeroRate();
    RunSteps(disposeSteps, "Dispose");
    ResetRun();
}

// Gives the loading a known start. initData is true from here until SetUpNewRun or Restore
// finishes and clears it, so it marks the time in which the run's members are not yet complete.
void BattleManager::CreateContainers()
{
    DicPlayCardTypeInfo.Clear();
    CardTypePlayCount.Clear();
    LtBag.clear();
    initData = true;
    BeginEndlessLevel = 8;
}

// Ends in one of two states: the stored run restored, or a new run set up and saved. A record that
// fails to load and one whose texts fail in Restore are both cleared and lead to the new run.
void BattleManager::LoadGameData()
{
    CreateContainers();
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    std::optional<PlayerData::GameSaveData> record =
        gateway.LoadFromJsonEx<PlayerData::GameSaveData>(PlayerDataConst::GameSaveData);
    // Nothing loaded although the key exists means an unreadable record. Without a key there is
    // simply no run to continue, and the new one begins without an error in the log.
    if (!record && gateway.HasRecord(PlayerDataConst::GameSaveData)) {
        RyxDebug::LogError("GameSaveData cannot be read: the stored run is dropped and a new run begins");
        gateway.ClearGameData();
    }
    if (record && !Restore(*record)) {
        RyxDebug::LogError(
            "GameSaveData holds a text that cannot be read: the stored run is dropped and a new run begins");
        gateway.ClearGameData();
        // Emptying the record sends the flow into the new-run branch below, the same one taken
        // when nothing was stored.
        record.reset();
        CreateContainers();
    }
    if (!record) SetUpNewRun();
    RyxDebug::Log("difficulty = " + std::to_string(DifficultyId) + ", camp = " + std::to_string(CampId));
}

// Sets the members of a fresh run and stores it at once. The camp and difficulty ids come first
// because the rows fetched next supply the start gold, the difficulty's flags and other values; a
// missing row gives 0 or false instead of stopping the set-up.
void BattleManager::SetUpNewRun()
{
    const bool tutorial = GuideState::Running();
    Round = 1;
    JumpRoundCount = 0;
    Level = 1;
    passEndlessLevelNum = 0;
    roundState.assign(3, 0);
    BattleRoundCount = 0;
    levelBossStr.clear();
    uniqueId.clear();
    bossDefense = 0;
    // A non-zero PreCampId takes precedence over the camp chosen in CampManager.
    CampId = PreCampId != 0 ? PreCampId : CampManager::Instance().CurCampId;
    DifficultyId = DifficultyManager::Instance().CurDifficulty();

    const Table::CampCfg* camp = CampRow();
    const Table::DifficultyCfg* difficulty = DifficultyRow();
    const Table::GameCfg* game = Table::DataManager::Instance().GameConfig();
    BattleRound = 1;
    CurrentTotalScore = 0;
    // The tutorial starts with 30 gold whatever the camp; otherwise the camp's StartGold applies,
    // or 0 without a row.
    CurrentTotalGold = tutorial ? 30 : (camp ? camp->StartGold : 0);
    PlayCardTotal = 0;
    InterestLimit = game ? game->InterestLimit : 0;
    CurrentPlayCount = AllPlayCount = CurrentFoldCount = AllFoldCount = AllRemainFoldCount = 0;
    ESortType = ::ESortType::DianShu;
    deltaPlayCount = delataFoldCount = gongPinAddCardNumber = 0;
    bossCutCardNum = false;
    // New objects are made instead of clearing the old ones, so a holder of an earlier pointer
    // keeps its own list unchanged. ToSaveData dereferences these four pointers without a null
    // test, so they must exist before the save at the end.
    heroPubList = std::make_shared<std::vector<int32_t>>();
    jinNangPubList = std::make_shared<std::vector<int32_t>>();
    zhenTuPubList = std::make_shared<std::vector<int32_t>>();
    refreshCount = std::make_shared<OrderedMap<std::string, int32_t>>();
    pubAddCount = bagAddCount = 0;
    heroWeaponRate = jinNangRate = zhenTuRate = 1;
    soldierWeight = soldierWeaponWeight = 0;
    foldCountZero = omenBalls = telescope = addMagnification = false;
    fiveStarHeros = fourStarHeros = 0;
    onceMaxHarm = 0;
    AllBattlePlayCardTotal = AllBattleFoldCardTotal = 0;
    playCardTypeEnum = PlayCardTypeEnum::GaoZhang;
    NoRewardCoin = difficulty && difficulty->NoRewardCoin == 1;
    CityDefenseLv = difficulty ? difficulty->CityDefenseLv : 0.f;
    ChangeCountLess = difficulty && difficulty->ChangeCountLess == 1;
    CostMore = difficulty && difficulty->CostMore == 1;
    BattleSolidersLess = difficulty && difficulty->BattleSolidersLess == 1;
    isAdJinNangPack = isAdZhenFaPack = isAdHeroPack = isAdRefreshPub = isAdLockPub = isAdShopBuy = isAdFlodCard = true;
    isAdHeroAddMaxNum = isAdPubAddCount = isAdJinNangMaxNum = isAdPlayCardMaxNum = true;
    MaxScore = 0;
    battlePlaneType = BattlePlaneType::Level;
    isPackPlane = false;
    packPlaenId = packChooseCount = 0;
    packType = PackageTypeEnum::Null;
    heroListStr.clear();
    jinNangListStr.clear();
    fashuListStr.clear();
    zhentuListStr.clear();
    soldierCardListStr.clear();
    CampTeng = camp && camp->Type == 4;
    playerCardNumber = 0;
    // Enters the types from 12 down to 1, each with the values {0, 1}, so all twelve have an entry
    // before the first save.
    for (int32_t type = 12; type >= 1; --type)
        DicPlayCardTypeInfo.Set(static_cast<PlayCardTypeEnum>(type), PlayCardTypeInfo{0, 1});
    CardTypePlayCount.Set(CardTypeEnum::Gong, 0);
    CurEffectBossId = 0;
    // These two adjustments come after the zeroing above, which would undo them if they ran
    // earlier, and after the flags they test have been read from the difficulty's row.
    if (ChangeCountLess) SetDeltaFoldCount(-1);
    if (BattleSolidersLess) SetPlayerCardNumber(-1);
    NewbieConfig = tutorial;
    GameShell* shell = GameShell::Current();
    CurBattleType = shell ? shell->CurBattleType() : EBattleType::None;
    pkInfo = LanXingFuNet::PkInfo{};
    initData = false;

    // The first save also creates the record. SaveData writes only over an existing one, so
    // without this line later saves of the new run would do nothing.
    PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::GameSaveData, ToSaveData());
    // A positive PreCampId counts for one run: with 3 this run uses camp 3, then the value drops
    // to 0 and the next new run falls back to CurCampId. It is cleared after CampId has taken it.
    if (PreCampId > 0) PreCampId = 0;
}

// The counterpart of Restore: whatever is converted to text here must be read back there in the
// same form. It changes nothing in the run, so it can be called at any point where the four shared
// pointers are set.
PlayerData::GameSaveData BattleManager::ToSaveData() const
{
    PlayerData::GameSaveData r;
    // Assigns only the shared RunPlainFields base part of the run. A field added to that base is
    // saved here and restored by the mirrored line in Restore without further code.
    static_cast<PlayerData::RunPlainFields&>(r) = *this;
    EachRenamedField([&](auto saved, auto run) { r.*saved = this->*run; });
    r.CurrentTotalScore = CurrentTotalScore.ToString();
    r.PubAddCount = pubAddCount;
    r.OnceMaxHarm = onceMaxHarm.ToString();
    r.BattlePlaneType = static_cast<int32_t>(battlePlaneType);
    r.heroPubListStr = ClassExtend::IdListToString(*heroPubList);
    r.jinNangPubListStr = ClassExtend::IdListToString(*jinNangPubList);
    r.zhenTuPubListStr = ClassExtend::IdListToString(*zhenTuPubList);
    r.refreshCountStr = ClassExtend::RefreshCountToString(*refreshCount);
    r.MaxScore = MaxScore.ToString();
    // The sort order is not kept: 0 is written whatever the run uses, and Restore sets DianShu
    // without reading this field.
    r.ESortType = 0;
    r.Bags = ClassExtend::ListToString(LtBag);
    r.DicPlayCardTypeInfo = ClassExtend::PlayCardTypeDicToString(DicPlayCardTypeInfo);
    r.CardTypePlayCount = ClassExtend::CardTypeDicToString(CardTypePlayCount);
    return r;
}

// Returns false, with the run's members untouched, when a score, a tavern list or the use counters
// cannot be read; LoadGameData then drops the record.
bool BattleManager::Restore(const PlayerData::GameSaveData& r)
{
    // Every text is checked before any member changes, so a record that cannot be read leaves the
    // state as the fresh containers made it.
    bool readable = true;
    // All three scores are parsed before the result is tested, so one damaged record logs every
    // bad score at once, not just the first.
    const auto score = ParseScore(r.CurrentTotalScore, "CurrentTotalScore", readable);
    const auto harm = ParseScore(r.OnceMaxHarm, "OnceMaxHarm", readable);
    const auto best = ParseScore(r.MaxScore, "MaxScore", readable);
    auto heroes = ClassExtend::StringToIdList(r.heroPubListStr);
    auto jinNangs = ClassExtend::StringToIdList(r.jinNangPubListStr);
    auto charts = ClassExtend::StringToIdList(r.zhenTuPubListStr);
    auto counters = ClassExtend::StringToRefreshCount(r.refreshCountStr);
    if (!heroes || !jinNangs || !charts || !counters) {
        RyxDebug::LogError("GameSaveData: a tavern list or the use counters cannot be read");
        readable = false;
    }
    // Past this line each optional is known to hold a value, which is what makes the dereferences
    // below valid.
    if (!readable) return false;

    static_cast<PlayerData::RunPlainFields&>(*this) = r;
    EachRenamedField([&](auto saved, auto run) { this->*run = r.*saved; });
    // Starts at 0 for a restored run as for a new one, and is set after the plain copy so that
    // nothing from the record can replace it.
    bossDefense = 0;
    CurrentTotalScore = *score;
    SetPubAddCount(r.PubAddCount);
    onceMaxHarm = *harm;
    battlePlaneType = static_cast<BattlePlaneType>(r.BattlePlaneType);
    // The parsed lists are moved into new shared objects, so heroes, jinNangs, charts and counters
    // must not be used after these lines.
    heroPubList = std::make_shared<std::vector<int32_t>>(std::move(*heroes));
    jinNangPubList = std::make_shared<std::vector<int32_t>>(std::move(*jinNangs));
    zhenTuPubList = std::make_shared<std::vector<int32_t>>(std::move(*charts));
    refreshCount = std::make_shared<OrderedMap<std::string, int32_t>>(std::move(*counters));
    MaxScore = *best;
    ESortType = ::ESortType::DianShu;
    LtBag = ClassExtend::StringToList(r.Bags);
    DicPlayCardTypeInfo = ClassExtend::StringToPlayCardTypeDic(r.DicPlayCardTypeInfo);
    CardTypePlayCount = ClassExtend::StringToCardTypeDic(r.CardTypePlayCount);
    // The battle type flows from the record to the shell here, since the plain copy has already
    // set CurBattleType. A new run goes the other way and takes the type from the shell.
    if (GameShell* shell = GameShell::Current()) shell->SetBattleType(CurBattleType);
    initData = false;
    return true;
}

// Overwrites an existing record but never creates one. Once the run's record has been cleared, a
// later SaveData, such as the one in Dispose, does not bring the finished run back.
void BattleManager::SaveData()
{
    Trace("BattleManager.SaveData");
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    if (!gateway.HasRecord(PlayerDataConst::GameSaveData)) return;
    gateway.SaveByJsonEx(PlayerDataConst::GameSaveData, ToSaveData());
}

// Stored rates win. Without them the rates are built from the difficulty's HeroRate text, empty if
// there is no row, and saved at once so that SaveHeroRate later finds a record to refresh.
void BattleManager::LoadHeroRate()
{
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    if (auto stored = gateway.LoadFromJsonEx<::HeroRateSaveData>(PlayerDataConst::HeroRateSaveData)) {
        gateway.HeroRateSaveData = std::make_unique<::HeroRateSaveData>(*stored);
        return;
    }
    const Table::DifficultyCfg* difficulty = DifficultyRow();
    gateway.HeroRateSaveData = std::make_unique<::HeroRateSaveData>(difficulty ? difficulty->HeroRate : std::string());
    gateway.HeroRateSaveData->Save();
}

// Follows the same rule as SaveData: it writes only if the rates are in memory and their record
// still exists.
void BattleManager::SaveHeroRate()
{
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    if (gateway.HeroRateSaveData && gateway.HasRecord(PlayerDataConst::HeroRateSaveData))
        gateway.HeroRateSaveData->Save();
}

// A partial reset: CampId and DifficultyId, for instance, keep their values until the next Init
// restores or sets up a run. Nothing is written to storage here, so the record saved by Dispose
// stays as it was.
void BattleManager::ResetRun()
{
    Level = Round = BattleRound = 0;
    uniqueId.clear();
    bossDefense = 0;
    passEndlessLevelNum = JumpRoundCount = BattleRoundCount = 0;
    isAdJinNangPack = isAdZhenFaPack = isAdHeroPack = isAdRefreshPub = isAdLockPub = isAdShopBuy = isAdFlodCard = false;
    isAdHeroAddMaxNum = isAdPubAddCount = isAdJinNangMaxNum = isAdPlayCardMaxNum = false;
    roundState.clear();
    levelBossStr.clear();
    CurrentTotalScore = 0;
    CurrentTotalGold = PlayCardTotal = InterestLimit = AllPlayCount = AllFoldCount = 0;
    onceMaxHarm = 0;
    AllRemainFoldCount = 0;
    // Fresh empty lists, not null pointers, so code that dereferences them between two runs still
    // works.
    heroPubList = std::make_shared<std::vector<int32_t>>();
    jinNangPubList = std::make_shared<std::vector<int32_t>>();
    zhenTuPubList = std::make_shared<std::vector<int32_t>>();
    refreshCount = std::make_shared<OrderedMap<std::string, int32_t>>();
    ESortType = ::ESortType::DianShu;
    DicPlayCardTypeInfo.Clear();
    playerCardNumber = 0;
    LtBag.clear();
    initData = false;
    GuideConfigDic.reset();
    // Drops any camp picked in advance, so PreCampId has to be set after Dispose to reach the next
    // run.
    PreCampId = 0;
}
