/*
 * Keeps the last achievement list in memory and answers lookups from it. Requests go out through
 * NetManager, and each answer replaces the whole list instead of changing single entries. SetData
 * has to have brought a list before PutOnOrTakeOff can send anything, since an id not in the list
 * is ignored.
 */
#include "net/UIAchievementManager.h"

#include <algorithm>

#include "core/events/EventMgr.h"
#include "net/NetManager.h"

void UIAchievementManager::Init()
{
    ltAchievementInfos.clear();
}

void UIAchievementManager::Dispose()
{
    ltAchievementInfos.clear();
}

void UIAchievementManager::SetData(std::function<void()> action)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->GetAchievementList([this, action](const std::optional<AchievementList>& list) { OnListAnswer(list, action); });
}

void UIAchievementManager::OnListAnswer(const std::optional<AchievementList>& list, const std::function<void()>& action)
{
    // Cleared before the test, so an answer without data leaves an empty list and the action does
    // not run.
    ltAchievementInfos.clear();
    if (!list) return;
    ltAchievementInfos = list->achList;
    if (action) action();
}

void UIAchievementManager::OnPutAnswer(int32_t id, const std::optional<AchievementList>& list)
{
    ltAchievementInfos.clear();
    if (!list) return;
    ltAchievementInfos = list->achList;
    // Pushed after the list is replaced, so a listener that looks the id up finds the new status.
    EventMgr::Instance().PushEvent(EventEnum::AchievementPutOnOrTakeOff, {id});
}

void UIAchievementManager::PutOnOrTakeOff(int32_t id, int32_t status)
{
    if (!GetAchievementInfo(id)) return;
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->PutAchievement(id, status, [this, id](const std::optional<AchievementList>& list) { OnPutAnswer(id, list); });
}

// The pointer leads into the list and dangles once an answer, Init or Dispose replaces or clears
// it, so use it at once and do not store it.
const AchievementInfo* UIAchievementManager::GetAchievementInfo(int32_t id) const
{
    auto found = std::find_if(ltAchievementInfos.begin(), ltAchievementInfos.end(),
                              [id](const AchievementInfo& info) { return info.id == id; });
    return found == ltAchievementInfos.end() ? nullptr : &*found;
}

bool UIAchievementManager::GotAchievement(int32_t id) const
{
    const AchievementInfo* info = GetAchievementInfo(id);
    // Statuses 1 and 3 both count as reached; 0 and an unknown id do not.
    return info && info->status > 0;
}

bool UIAchievementManager::ShowRedPoint() const
{
    return std::any_of(ltAchievementInfos.begin(), ltAchievementInfos.end(),
                       [](const AchievementInfo& info) { return info.status == StatusNew; });
}
