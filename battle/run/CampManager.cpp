/*
 * Keeps the camp choice and the unlock map used between runs. SetData first fills the map from the
 * table and reads the saved run; DifficultyManager then opens further camps through UnlockCamp, so
 * its answer has to be handled after SetData or those unlocks are lost. Browsing changes CurCampId
 * and announces it with an event, and a new run takes its camp from there.
 */
#include "battle/run/CampManager.h"

#include "battle/fight/BattleEvents.h"
#include "battle/run/DifficultyManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"

void CampManager::Clear()
{
    if (dicUnlock) dicUnlock->clear();
}

void CampManager::SetData()
{
    if (!dicUnlock) dicUnlock.emplace();
    dicUnlock->clear();
    for (const Table::CampCfg& row : Table::Rows<Table::TbCamp>()) (*dicUnlock)[row.Id] = row.Unlock == 1;
    gameSaveData =
        PlayerDataManager::Instance().LoadFromJsonEx<PlayerData::GameSaveData>(PlayerDataConst::GameSaveData);
    // A saved run's camp wins over an earlier choice.
    CurCampId = gameSaveData ? gameSaveData->CampId : 1;
}

const Table::CampCfg* CampManager::Item(int32_t campId) const
{
    const Table::CampCfg* row = Table::Find<Table::TbCamp>(campId);
    if (!row) RyxDebug::LogError("CampManager: camp " + std::to_string(campId) + " has no row");
    return row;
}

std::vector<const Table::CampCfg*> CampManager::CampList() const
{
    std::vector<const Table::CampCfg*> list;
    for (const Table::CampCfg& row : Table::Rows<Table::TbCamp>()) list.push_back(&row);
    return list;
}

bool CampManager::IsSeedBattle() const
{
    return gameSaveData && gameSaveData->CurBattleType == EBattleType::Seed;
}

int32_t CampManager::GetSeedBattleId() const
{
    return gameSaveData ? gameSaveData->pkInfo.id : -1;
}

int32_t CampManager::CampCount() const
{
    return static_cast<int32_t>(Table::Rows<Table::TbCamp>().size());
}

void CampManager::OnClickLeft()
{
    const int32_t was = CurCampId;
    CurCampId -= 1;
    // With four camps, 1 steps to 4. A current value of 0 would give -1 and also wraps to 4.
    if (was == 1 || CurCampId < 0) CurCampId = CampCount();
    EventMgr::Instance().PushEvent(EventEnum::OnChangeCamp);
}

void CampManager::OnClickRight()
{
    CurCampId += 1;
    if (CurCampId > CampCount()) CurCampId = 1;
    EventMgr::Instance().PushEvent(EventEnum::OnChangeCamp);
}

// An id missing from the map, or a map not yet created, counts as locked and shows no toast. The
// toast also needs a difficulty that unlocks the camp; GetDifficultyByLockCamp gives -1 if there
// is none.
bool CampManager::IsUnlockCamp(int32_t campId, bool showTips) const
{
    if (!dicUnlock) return false;
    const auto found = dicUnlock->find(campId);
    if (found == dicUnlock->end()) return false;
    if (found->second || !showTips) return found->second;
    DifficultyManager& difficulties = DifficultyManager::Instance();
    const int32_t difficulty = difficulties.GetDifficultyByLockCamp(campId);
    if (difficulty > 0) BattleEvents::ShowMessage("领取" + difficulties.GetColorName(difficulty) + "首通宝箱奖励解锁");
    return false;
}

void CampManager::UnlockCamp(int32_t campId)
{
    if (!dicUnlock) return;
    const auto found = dicUnlock->find(campId);
    if (found != dicUnlock->end()) found->second = true;
}
