#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the ranking client until it is built: the calls of the shell, the weekly-reward flag
// of the server configuration and the lobby's rank button, which opens the rank board at once.
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

class UIRankManager : public Singleton<UIRankManager> {
public:
    void Init() override { StandInCalls::Record("UIRankManager.Init"); }
    void Dispose() override { StandInCalls::Record("UIRankManager.Dispose"); }
    void Clear() { StandInCalls::Record("UIRankManager.Clear"); }
    void SetWeeklyRankReward(bool weekly) { weeklyRankReward = weekly; }
    void ReqRank() { UIManager::Instance().Show(UIID::UIRankPanel); }

    bool weeklyRankReward = false;
};
