#pragma once
// The client's store of the server's rankings: the first page of the daily, monthly or weekly ranking
// with the player's own entry for the rank board, last week's final ranking for the reward preview,
// and the server's switch of the weekly ranking reward, which queues the reward teaser at most once a
// day (the teaser's "not today" stamp is a preference of the player).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/ui/widgets/UiEvent.h"
#include "protocol/records/RankRecords.h"

class UIRankManager : public Singleton<UIRankManager> {
public:
    enum class ERankType { None = 0, Daily = 1, Monthly = 2, Weekly = 3, LastWeek = 4 };
    // The member's name, which the server receives.
    static std::string_view RankTypeName(ERankType type);
    // The preference key of the teaser's "not today" stamp for a player.
    static std::string PreviewKey(int64_t playerId);
    static constexpr int PageSize = 10;

    using LastRankAction =
        std::function<void(const std::string& dateFrom, const std::string& dateTo, const std::vector<S2CRankItem>&)>;

    int offset = 0;
    // The rank board's refresh while it is shown.
    engine::UiEvent<> RefreshView;

    void Init() override;
    void Dispose() override;
    void Clear();

    void ChangeRankType(ERankType rankType);
    void ReqRank();
    void ReqLastRank(LastRankAction action);
    void ReqRankPageTurning();
    // A board answer (none: the answer had no data): keeps the page and opens or refreshes the board.
    void OnRankAnswer(const std::optional<S2CRankData>& data);
    void ClearData();
    // From every server configuration answer.
    void SetWeeklyRankReward(bool open);

    const std::vector<S2CRankItem>& LtRankItems() const { return ltRankItem; }
    const std::optional<S2CRankItem>& MyRankItem() const { return myRankItem; }
    ERankType CurRankType() const { return curRankType; }
    bool OpenWeeklyRankReward() const { return openWeeklyRankReward; }
    void SetOpenWeeklyRankReward(bool open) { openWeeklyRankReward = open; }

private:
    C2SRankInfo Request(ERankType type, int requestOffset) const;
    void KeepOwnEntry(const S2CRankData& data);

    std::vector<S2CRankItem> ltRankItem;
    std::optional<S2CRankItem> myRankItem;
    ERankType curRankType = ERankType::None;
    bool openWeeklyRankReward = false;
};
