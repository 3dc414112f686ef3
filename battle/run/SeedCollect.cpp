/*
 * Obtains a run's seed and applies it: Take copies it into the members, WriteRecord stores it, and
 * DrawLevels makes the level draws. Init does this from the stored record, or asks the server and
 * continues in OnSeedAnswer. A challenge needs two answers in turn, running from UseSeedInBattle
 * through OnChallengeSeed and PkChallenge to OnChallengeJoined, with the joining flag holding back
 * a second start. Whether the seed record exists is itself state: Init, SaveData and OnSeedFailed
 * all decide by it.
 */
#include "battle/run/SeedCollect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/fight/BattleEvents.h"
#include "battle/run/AdWaiver.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/records/SeedSaveData.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/bosses/BossCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "core/shell/GameShell.h"
#include "engine/Record.h"
#include "net/NetManager.h"

namespace {

// A local charge never takes a balance below 0.
void Charge(int64_t& balance, int64_t amount)
{
    // A balance of 6 charged 10 becomes 0, not -4.
    balance = std::max<int64_t>(0, balance - amount);
}

std::optional<SeedRes> ReadAnswer(const std::string& data)
{
    std::optional<SeedRes> answer = engine::FromJson<SeedRes>(data);
    if (!answer) RyxDebug::LogError("SeedCollect: the seed answer cannot be read: " + data);
    return answer;
}

}  // namespace

int32_t SeedCollect::getRandomSeed(int32_t round, int32_t site, int32_t refresh) const
{
    // Computed unsigned because signed overflow is undefined in C++, while unsigned values wrap.
    // Seed 12, site 3, round 4 and refresh 2 give 12000 + 300 + 40 + 2 = 12342.
    const uint32_t value = static_cast<uint32_t>(seed) * 1000u + static_cast<uint32_t>(site) * 100u +
                           static_cast<uint32_t>(round) * 10u + static_cast<uint32_t>(refresh);
    return static_cast<int32_t>(value);
}

void SeedCollect::Init()
{
    RyxDebug::Log("SeedCollect 初始化");
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    if (auto stored = gateway.LoadFromJsonEx<PlayerData::SeedSaveData>(PlayerDataConst::SeedSaveData)) {
        seedStr = stored->SeedStr;
        seed = stored->Seed;
        seedLevel = stored->SeedLevel;
        // The levels are drawn again from the restored seed, so the seed members must be set
        // first.
        DrawLevels();
        // The record does not keep the answer's freeAd flag, so a resumed run asks the waiver
        // alone.
        BattleManager::Instance().adFreeBattle = AdWaiver::Holds();
        return;
    }
    NetManager* net = NetManager::Instance();
    if (!net) {
        RyxDebug::LogError("SeedCollect: no server client to ask for the run's seed");
        return;
    }
    const ::Seed request = NewRunRequest(BattleManager::Instance().DifficultyId);
    // Copied into the callback so that the answer is charged for the difficulty asked for, even if
    // the run's DifficultyId has changed by then.
    const int32_t stageType = request.stageType;
    net->Seed(
        request, [stageType](const std::string& data) { SeedCollect::Instance().OnSeedAnswer(stageType, data); },
        OnSeedFailed);
}

::Seed SeedCollect::NewRunRequest(int32_t difficulty)
{
    ::Seed request;
    request.stageType = difficulty;
    request.stageMode = 1;
    request.seed = 0;
    return request;
}

::Seed SeedCollect::ChallengeRequest(int32_t difficulty, const LanXingFuNet::PkInfo& pkInfo)
{
    ::Seed request;
    // Mode 2 names the challenge's own seed, where a new run sends mode 1 and seed 0.
    request.stageType = difficulty;
    request.stageMode = 2;
    request.seed = pkInfo.seed;
    return request;
}

PkchallengeReq SeedCollect::JoinRequest(const LanXingFuNet::PkInfo& pkInfo, const SeedRes& seedRes)
{
    PkchallengeReq request;
    request.pkGameId = pkInfo.id;
    // This id exists only in the seed answer, which is why the join has to be the second request.
    request.uniqueId = seedRes.uniqueId;
    return request;
}

void SeedCollect::OnSeedAnswer(int32_t stageType, const std::string& data)
{
    const std::optional<SeedRes> answer = ReadAnswer(data);
    // Checked before the charge and before anything is stored, so an unreadable answer costs
    // nothing and leaves no seed record behind.
    if (!answer) {
        OnSeedFailed();
        return;
    }
    // Stage type 1 is free; any other takes 10 from CoinBar, down to 0 at the least.
    if (stageType != 1) {
        if (GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData())
            Charge(wallet->CoinBar, 10);
        EventMgr::Instance().PushEvent(EventEnum::RefreshCurrency);
    }
    // Take comes first because it supplies the seed for the record and the draws, and also hands
    // the run its uniqueId before the run is saved.
    Take(*answer);
    WriteRecord();
    BattleManager::Instance().SaveData();
    DrawLevels();
    if (answer->freeAd) BattleManager::Instance().adFreeBattle = AdWaiver::Holds();
}

void SeedCollect::Take(const SeedRes& answer)
{
    seedStr = answer.seedStr;
    seed = answer.seed;
    seedLevel = answer.level;
    BattleManager::Instance().uniqueId = answer.uniqueId;
}

void SeedCollect::WriteRecord() const
{
    PlayerData::SeedSaveData record;
    record.SeedStr = seedStr;
    record.Seed = seed;
    record.SeedLevel = seedLevel;
    PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::SeedSaveData, record);
}

// Shared by a resume, a new run and a challenge, each time after the seed members are set; an
// earlier call would draw from the previous seed.
void SeedCollect::DrawLevels()
{
    GongPinCollect::Instance().RandomGongPinLevel(60);
    BossCollect::Instance().InitBossLevel();
}

void SeedCollect::OnSeedFailed()
{
    RyxDebug::LogError("SeedCollect: the run's seed did not come; back to the lobby");
    BattleEvents::ShowMessage(SeedFailedMessage);
    // A run that never got its seed was never seen: drop it so the lobby offers no run to continue.
    if (BattleManager::Instance().LevelSum() == 1 &&
        !PlayerDataManager::Instance().HasRecord(PlayerDataConst::SeedSaveData))
        PlayerDataManager::Instance().ClearGameData();
    // The return to the lobby happens whether or not the run's data was dropped above.
    if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::EnterGame);
}

void SeedCollect::UseSeedInBattle(const LanXingFuNet::PkInfo& pkInfo, int32_t countryId, int32_t pkCost)
{
    NetManager* net = NetManager::Instance();
    // One join at a time: a second tap while the first is on its way sends nothing.
    if (!net || joining) return;
    // Set before the request goes out: if the client called back at once, setting it afterwards
    // would leave the flag on with no join under way.
    joining = true;
    // The callback holds pkInfo by copy, since the caller's object may be gone when the answer
    // arrives.
    net->Seed(
        ChallengeRequest(DifficultyManager::Instance().CurDifficulty(), pkInfo),
        [pkInfo, countryId, pkCost](const std::string& data) {
            SeedCollect::Instance().OnChallengeSeed(pkInfo, countryId, pkCost, data);
        },
        OnChallengeFailed);
}

void SeedCollect::OnChallengeSeed(const LanXingFuNet::PkInfo& pkInfo, int32_t countryId, int32_t pkCost,
                                  const std::string& data)
{
    if (const std::optional<SeedRes> answer = ReadAnswer(data))
        PkChallenge(pkInfo, countryId, *answer, pkCost);
    else
        OnChallengeFailed();
}

void SeedCollect::PkChallenge(const LanXingFuNet::PkInfo& pkInfo, int32_t countryId, const SeedRes& seedRes,
                              int32_t pkCost)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->PkChallenge(
        JoinRequest(pkInfo, seedRes),
        [pkInfo, countryId, seedRes, pkCost](const std::string& totals) {
            SeedCollect::Instance().OnChallengeJoined(pkInfo, countryId, seedRes, pkCost, totals);
        },
        OnChallengeFailed);
}

void SeedCollect::OnChallengeJoined(const LanXingFuNet::PkInfo& pkInfo, int32_t countryId, const SeedRes& seedRes,
                                    int32_t pkCost, const std::string& totals)
{
    joining = false;
    if (GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData()) {
        // Parsing with exceptions off turns bad or empty text into a discarded value, which is not
        // an object, so the cost is charged locally. {"diamond":250} sets the wallet to 250
        // whatever it held; an empty text with 30 diamonds and a cost of 50 leaves 0.
        const nlohmann::json answer = nlohmann::json::parse(totals, nullptr, false);
        const auto diamond = answer.is_object() ? answer.find("diamond") : answer.end();
        if (answer.is_object() && diamond != answer.end() && diamond->is_number_integer())
            wallet->Diamond = std::max<int64_t>(0, diamond->get<int64_t>());
        else
            Charge(wallet->Diamond, pkCost);
    }
    EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
    BattleManager& run = BattleManager::Instance();
    run.intiSeed = false;
    // Country 10003 is camp 3; a number without a row in the camp table falls back to camp 1.
    const int32_t campId = countryId - 10000;
    CampManager::Instance().CurCampId = Table::Find<Table::TbCamp>(campId) ? campId : 1;
    if (GameShell* shell = GameShell::Current()) shell->EnterGame(true, EBattleType::Seed);
    // The seed, the uniqueId and pkInfo are set after EnterGame, so they replace whatever that
    // call leaves in those fields. The run is saved only once all of them are in place.
    Take(seedRes);
    if (seedRes.freeAd) run.adFreeBattle = AdWaiver::Holds();
    WriteRecord();
    run.pkInfo = pkInfo;
    run.SaveData();
    DrawLevels();
}

void SeedCollect::OnChallengeFailed()
{
    // Cleared here so that the player can try again; being static, the handler reaches the flag
    // through the instance.
    Instance().joining = false;
    RyxDebug::LogError("SeedCollect: the seed challenge could not be joined");
    BattleEvents::ShowMessage(SeedFailedMessage);
}

void SeedCollect::SaveData()
{
    // Before the seed arrives there is no record, and writing one would store seed 0. The next
    // Init would then resume from it, and OnSeedFailed would take the run as begun.
    if (!PlayerDataManager::Instance().HasRecord(PlayerDataConst::SeedSaveData)) return;
    WriteRecord();
}

void SeedCollect::Dispose()
{
    // Saved before the members are cleared; the other way round would overwrite the record with an
    // empty seed.
    SaveData();
    seedStr.clear();
    seed = 0;
    seedLevel = 0;
}
