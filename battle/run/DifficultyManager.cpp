/*
 * Keeps which difficulties are open, which one is selected and the state of each first-pass
 * reward. SetData fills the table's defaults and asks the server; OnStageInfo merges the answer,
 * opens camps through CampManager and then runs the action the caller left. Claiming a reward
 * follows the same pattern: a request goes out, and its answer updates the record, the wallet and
 * the listeners. The answers come back through Instance(), so state lives in the singleton and not
 * in the callbacks.
 */
#include "battle/run/DifficultyManager.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "battle/fight/BattleEvents.h"
#include "battle/run/CampManager.h"
#include "battle/run/GuideConfig.h"
#include "battle/run/records/GameSaveData.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/helpers/GameUtils.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "net/NetManager.h"

namespace {

// Difficulty 1 has no colour; 7 and 8 share one.
constexpr std::array<const char*, 9> colors = {"",       "85db15", "3fb6f7", "d462ff", "ffa500",
                                               "fbe747", "f73f3f", "f73f3f", "ffa0f1"};

// Difficulty n uses entry n - 1: 2 gives 85db15 and 9 gives ffa0f1. Both 1 and any number outside
// 1 to 9 give an empty text, which the callers take as "no colour".
std::string ColorOf(int32_t difficulty)
{
    if (difficulty < 1 || difficulty > static_cast<int32_t>(colors.size())) return {};
    return colors[static_cast<size_t>(difficulty - 1)];
}

// Reads a number without throwing: a missing key, a null or a text gives 0, and a fraction is cut
// towards zero, so 12.7 becomes 12.
int64_t NumberOr0(const nlohmann::json& data, const char* key)
{
    const auto found = data.find(key);
    if (found == data.end() || !found->is_number()) return 0;
    return found->is_number_integer() ? found->get<int64_t>() : static_cast<int64_t>(found->get<double>());
}

}  // namespace

// The row count serves as the highest id, so browsing relies on the table's ids running from 1 to
// n without gaps.
void DifficultyManager::Init()
{
    MaxDifficulty = static_cast<int32_t>(Table::Rows<Table::TbDifficulty>().size());
    Clear();
}

void DifficultyManager::Dispose()
{
    curDifficulty = 0;
    CurMaxDifficulty = 0;
    Clear();
    // An answer that arrives after this finds no action to run.
    pendingAction = nullptr;
}

void DifficultyManager::Clear()
{
    DifficultyDic.clear();
    StageTotalInfoDic.clear();
    unlockCampDic.clear();
}

void DifficultyManager::SetData(std::function<void()> action)
{
    for (const Table::DifficultyCfg& row : Table::Rows<Table::TbDifficulty>()) {
        DifficultyDic[row.Id] = row.Unlock == 1;
        // A record that already exists is kept, so a repeated SetData does not lose its status or
        // rewards and adds no duplicate.
        if (!FindCampInfo(row.Id)) unlockCampDic.emplace_back(row.Id, row.UnlockCamp, 0);
    }
    // Stored before the request is sent, because OnStageInfo takes the action from this member and
    // would miss it if the answer came at once.
    pendingAction = std::move(action);
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->StageInfo([](const std::optional<S2CStageInfo>& info) { DifficultyManager::Instance().OnStageInfo(info); });
}

void DifficultyManager::OnStageInfo(const std::optional<S2CStageInfo>& info)
{
    if (info) {
        StageTotalInfoDic.clear();
        for (const StageTotalInfo& stat : info->statStageList) StageTotalInfoDic[stat.stageType] = stat;
        CurMaxDifficulty = info->maxOpenStage;
        // Only ever opens: with a maximum of 3, ids 1 to 3 become open, and an id 5 that the table
        // unlocks stays open.
        for (auto& [id, open] : DifficultyDic) open = open || id <= CurMaxDifficulty;
        if (GuideState::Running()) {
            curDifficulty = 1;
        } else {
            curDifficulty = CurMaxDifficulty;
            auto saved =
                PlayerDataManager::Instance().LoadFromJsonEx<PlayerData::GameSaveData>(PlayerDataConst::GameSaveData);
            // A saved run's difficulty replaces the highest open one, so the selection matches the
            // run that can be continued. The tutorial stays on 1 and does not look at the record.
            if (saved) curDifficulty = saved->Difficulty;
        }
        for (const StageTaskInfo& task : info->stage1stPass) {
            CampInfo* record = FindCampInfo(task.id);
            if (!record) continue;
            record->SetReward(task.rewards);
            record->Staus = task.status;
            // Repeats the unlock for rewards claimed earlier, since CampManager rebuilds its map
            // from the table alone.
            if (record->Staus == 2 && record->UnlockCampId > 0)
                CampManager::Instance().UnlockCamp(record->UnlockCampId);
        }
    } else {
        // Without an answer every difficulty is opened, with 1 selected and 2 as the current
        // maximum.
        curDifficulty = 1;
        CurMaxDifficulty = 2;
        for (auto& entry : DifficultyDic) entry.second = true;
    }
    // The maximum is capped first because the selection is then capped by it. With 8 difficulties,
    // a maximum of 10 becomes 8 and a saved difficulty of 9 also becomes 8.
    CurMaxDifficulty = std::min(CurMaxDifficulty, static_cast<int32_t>(DifficultyDic.size()));
    curDifficulty = std::min(curDifficulty, CurMaxDifficulty);
    // The member is emptied before the call, so the action runs once, and if it calls SetData
    // again the new action is not wiped.
    if (auto action = std::exchange(pendingAction, nullptr)) action();
    RyxDebug::Log("当前难度" + std::to_string(curDifficulty) + "当前最大难度关卡" + std::to_string(CurMaxDifficulty));
}

const Table::DifficultyCfg* DifficultyManager::Item(int32_t id) const
{
    const Table::DifficultyCfg* row = Table::Find<Table::TbDifficulty>(id);
    if (!row) RyxDebug::LogError("DifficultyManager: difficulty " + std::to_string(id) + " has no row");
    return row;
}

// Takes the value as given, without a range or unlock check. The event carries fromDrag so that
// listeners can tell SetDifficulty from the other callers.
void DifficultyManager::ChangeDifficulty(int32_t difficulty, bool fromDrag)
{
    curDifficulty = difficulty;
    EventMgr::Instance().PushEvent(EventEnum::OnChangeDifficulty, engine::Args::Of(fromDrag));
}

// Wraps at MaxDifficulty, not CurMaxDifficulty, so locked difficulties can be browsed too: with 9
// rows, 1 steps to 9. CanChallenge tells whether the selected one is open.
void DifficultyManager::OnLeft()
{
    int32_t next = curDifficulty - 1;
    if (curDifficulty == 1 || next < 0) next = MaxDifficulty;
    ChangeDifficulty(next, false);
}

void DifficultyManager::OnRight()
{
    int32_t next = curDifficulty + 1;
    if (next > MaxDifficulty) next = 1;
    ChangeDifficulty(next, false);
}

void DifficultyManager::SetDifficulty(int32_t difficulty)
{
    ChangeDifficulty(difficulty, true);
}

void DifficultyManager::SetDifficultyEx(int32_t difficulty)
{
    ChangeDifficulty(difficulty, false);
}

bool DifficultyManager::CanChallenge(int32_t difficulty) const
{
    const auto found = DifficultyDic.find(difficulty);
    return found != DifficultyDic.end() && found->second;
}

// The pointer leads into the map, so it must not be kept across the next Clear or OnStageInfo,
// which empty it.
const StageTotalInfo* DifficultyManager::GetStageTotalInfo(int32_t difficulty) const
{
    const auto found = StageTotalInfoDic.find(difficulty);
    return found == StageTotalInfoDic.end() ? nullptr : &found->second;
}

std::string DifficultyManager::GetColorName(int32_t difficulty) const
{
    const Table::DifficultyCfg* row = Item(difficulty);
    const std::string stage = GameUtils::GetNumFormatByString(difficulty, "第{0}关");
    const std::string name = stage + "(" + (row ? row->Name : std::string()) + ")";
    const std::string color = ColorOf(difficulty);
    return color.empty() ? name : "<color=#" + color + ">" + name + "</color>";
}

std::string DifficultyManager::GetColorDiff(int32_t difficulty) const
{
    const Table::DifficultyCfg* row = Item(difficulty);
    const std::string diff = row ? row->Diff : std::string();
    const std::string color = ColorOf(difficulty);
    return color.empty() ? diff : "<color=#" + color + ">" + diff + "</color>";
}

// Returns the first record that unlocks the camp, in table order, or -1 if no difficulty does.
int32_t DifficultyManager::GetDifficultyByLockCamp(int32_t campId) const
{
    for (const CampInfo& record : unlockCampDic) {
        if (record.UnlockCampId == campId) return record.DifficultyId;
    }
    return -1;
}

CampInfo* DifficultyManager::FindCampInfo(int32_t difficultyId)
{
    const auto found = std::find_if(unlockCampDic.begin(), unlockCampDic.end(),
                                    [difficultyId](const CampInfo& r) { return r.DifficultyId == difficultyId; });
    return found == unlockCampDic.end() ? nullptr : &*found;
}

const CampInfo* DifficultyManager::FindCampInfo(int32_t difficultyId) const
{
    return const_cast<DifficultyManager*>(this)->FindCampInfo(difficultyId);
}

// Null means the difficulty has no record; an empty list means that no rewards have been set for
// it.
const std::vector<RewardsInfo>* DifficultyManager::GetUnlockCampRewards(int32_t difficultyId) const
{
    const CampInfo* record = FindCampInfo(difficultyId);
    return record ? &record->Rewards : nullptr;
}

int32_t DifficultyManager::GetDifficultyStatus(int32_t difficultyId) const
{
    const CampInfo* record = FindCampInfo(difficultyId);
    return record ? record->Staus : 0;
}

SendTaskClaimReward DifficultyManager::UnlockRewardsRequest(int32_t difficultyId)
{
    SendTaskClaimReward request;
    request.taskIds = {difficultyId};
    request.category = 2;
    return request;
}

void DifficultyManager::GetUnlockRewards(int32_t difficultyId)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The callback captures only the id and finds the manager again through Instance(), so it
    // holds no pointer to this object.
    net->TaskClaimReward(UnlockRewardsRequest(difficultyId), [difficultyId](const std::string& data) {
        DifficultyManager::Instance().OnUnlockRewards(difficultyId, data);
    });
}

void DifficultyManager::OnUnlockRewards(int32_t difficultyId, const std::string& data)
{
    if (CampInfo* record = FindCampInfo(difficultyId)) {
        record->Staus = 2;
        if (record->UnlockCampId > 0) {
            CampManager::Instance().UnlockCamp(record->UnlockCampId);
            const Table::CampCfg* camp = CampManager::Instance().Item(record->UnlockCampId);
            BattleEvents::ShowMessage("解锁阵营" + (camp ? camp->Name : std::string()));
        }
    }
    // With exceptions turned off, a malformed answer yields a discarded value that is not an
    // object, so it ends in the error log below instead of throwing.
    const nlohmann::json answer = nlohmann::json::parse(data, nullptr, false);
    GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    if (wallet && answer.is_object()) {
        // The answer carries new totals, not amounts to add, and a negative number is raised to 0.
        wallet->CoinBar = std::max<int64_t>(0, NumberOr0(answer, "ingot"));
        wallet->Diamond = std::max<int64_t>(0, NumberOr0(answer, "diamond"));
        wallet->LanXingFu = std::max<int64_t>(0, NumberOr0(answer, "lxFu"));
    } else if (!answer.is_object()) {
        RyxDebug::LogError("GetUnlockRewards: the answer is not an object: " + data);
    }
    EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
    EventMgr::Instance().PushEvent(EventEnum::OnRefreshStageFirstPass, engine::Args::Of(difficultyId));
}
