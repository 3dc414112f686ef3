/*
 * Loads rankings in pages and keeps the rows, the player's own entry and the offset of the next
 * page for the rank panel. ChangeRankType and ReqRank start a list from offset 0, and
 * ReqRankPageTurning appends to it. An answer updates this state first and only then shows the
 * panel or invokes RefreshView, because the views read the state from here. Last week's ranking
 * goes straight to its caller instead.
 */
#include "net/UIRankManager.h"

#include "core/helpers/GameUtils.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "net/NetManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopManager.h"

std::string_view UIRankManager::RankTypeName(ERankType type)
{
    switch (type) {
        case ERankType::None:
            return "None";
        case ERankType::Daily:
            return "Daily";
        case ERankType::Monthly:
            return "Monthly";
        case ERankType::Weekly:
            return "Weekly";
        case ERankType::LastWeek:
            return "LastWeek";
    }
    return "None";
}

std::string UIRankManager::PreviewKey(int64_t playerId)
{
    // One key per player, so accounts sharing a device keep separate stamps: player 42 gets
    // "UIRankPreviewPanel_42".
    return "UIRankPreviewPanel_" + std::to_string(playerId);
}

void UIRankManager::Init()
{
    ltRankItem.clear();
}

void UIRankManager::Dispose()
{
    ltRankItem.clear();
    RefreshView.RemoveAllListeners();
}

void UIRankManager::Clear()
{
    ltRankItem.clear();
}

void UIRankManager::ClearData()
{
    curRankType = ERankType::None;
    ltRankItem.clear();
    myRankItem.reset();
}

C2SRankInfo UIRankManager::Request(ERankType type, int requestOffset) const
{
    return C2SRankInfo{std::string(RankTypeName(type)), PageSize, requestOffset};
}

void UIRankManager::KeepOwnEntry(const S2CRankData& data)
{
    // Index 0 is taken as the player having no entry in this ranking, so an older entry is dropped
    // rather than kept.
    if (data.me.index == 0)
        myRankItem.reset();
    else
        myRankItem = data.me;
}

void UIRankManager::ChangeRankType(ERankType rankType)
{
    // Choosing the current type again sends nothing. ClearData sets the type to None, so after it
    // any real ranking loads again.
    if (rankType == curRankType) return;
    curRankType = rankType;
    myRankItem.reset();
    ReqRank();
}

void UIRankManager::ReqRank()
{
    if (curRankType == ERankType::None) curRankType = ERankType::Daily;
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->RkList(Request(curRankType, 0), [this](const std::optional<S2CRankData>& data) { OnRankAnswer(data); });
}

void UIRankManager::OnRankAnswer(const std::optional<S2CRankData>& data)
{
    // Without data the rows are emptied, but the own entry, the offset and the panel stay as they
    // were.
    ltRankItem.clear();
    if (!data) return;
    ltRankItem = data->items;
    KeepOwnEntry(*data);
    offset = data->offset;
    // A closed panel is opened instead of refreshed; the event is only for one already open.
    if (!UIManager::Instance().IsOpening(UIID::UIRankPanel))
        UIManager::Instance().Show(UIID::UIRankPanel);
    else
        RefreshView.Invoke();
}

void UIRankManager::ReqLastRank(LastRankAction action)
{
    curRankType = ERankType::LastWeek;
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The rows and the offset held here are not touched by this answer; the dates and items go
    // only to the action, which is not run without data.
    net->RkList(Request(ERankType::LastWeek, 0), [action](const std::optional<S2CRankData>& data) {
        if (data && action) action(data->dateFrom, data->dateTo, data->items);
    });
}

void UIRankManager::ReqRankPageTurning()
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The offset comes from the previous answer, so a first page must have arrived before. Rows
    // are added at the end, and an answer without data keeps the pages already loaded.
    net->RkList(Request(curRankType, offset), [this](const std::optional<S2CRankData>& data) {
        if (!data) return;
        ltRankItem.insert(ltRankItem.end(), data->items.begin(), data->items.end());
        KeepOwnEntry(*data);
        offset = data->offset;
        RefreshView.Invoke();
    });
}

void UIRankManager::SetWeeklyRankReward(bool open)
{
    openWeeklyRankReward = open;
    if (!open) return;
    // A player without a stamp reads "0", which gives 0 milliseconds, the same value a damaged
    // stamp falls back to. The popup is queued unless IsSameDay accepts the stamp.
    const std::string stamp = engine::Preferences::GetString(PreviewKey(PlayerDataManager::Instance().PlayerId()), "0");
    int64_t millis = 0;
    try {
        millis = std::stoll(stamp);
    } catch (const std::exception&) {
        millis = 0;  // a damaged stamp silences nothing
    }
    if (!GameUtils::IsSameDay(millis)) PopManager::Instance().AddUI(UIID::UIRankPreviewPanel, true);
}
