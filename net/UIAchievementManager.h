#pragma once
// The client's copy of the player's achievements as the server last sent them (every achievement of
// the game with the player's status, the share of players who reached it and when the player did),
// and the wear and take-off requests. The server decides every status; the client enforces nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/singleton/Singleton.h"
#include "protocol/records/AchievementRecords.h"

class UIAchievementManager : public Singleton<UIAchievementManager> {
public:
    // Statuses: 0 not reached, 1 reached and new, 3 worn, any other above 0 reached and not worn.
    static constexpr int32_t StatusNew = 1;
    static constexpr int32_t StatusWorn = 3;
    static constexpr int32_t PutOn = 3;
    static constexpr int32_t TakeOff = 4;

    void Init() override;
    void Dispose() override;

    void SetData(std::function<void()> action = nullptr);
    void PutOnOrTakeOff(int32_t id, int32_t status);
    // The answers (none: no data): the list replaced, then the action, or the event with the id.
    void OnListAnswer(const std::optional<AchievementList>& list, const std::function<void()>& action);
    void OnPutAnswer(int32_t id, const std::optional<AchievementList>& list);
    const AchievementInfo* GetAchievementInfo(int32_t id) const;
    bool GotAchievement(int32_t id) const;
    bool ShowRedPoint() const;
    const std::vector<AchievementInfo>& LtAchievementInfos() const { return ltAchievementInfos; }

private:
    std::vector<AchievementInfo> ltAchievementInfos;
};
