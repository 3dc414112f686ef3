#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the server client until it is built: the calls of the shell, recorded; the user
// information request waits until a test delivers its answer.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/shell/StandInCalls.h"
#include "core/singleton/SceneSingleton.h"
#include "net/S2CUserInfo.h"

class NetManager : public SceneSingleton<NetManager> {
public:
    void Init()
    {
        StandInCalls::Record("NetManager.Init");
        Object().SetKeepAcrossScenes(true);
    }
    void GetUserInfo(std::function<void(const S2CUserInfo&)> callback)
    {
        StandInCalls::Record("NetManager.GetUserInfo");
        pendingUserInfo = std::move(callback);
    }
    // The round report of an ended fight, recorded.
    void BhReport(const std::optional<std::string>&) { StandInCalls::Record("NetManager.BhReport"); }
    // Test driver: answers the pending user information request.
    void DeliverUserInfo(const S2CUserInfo& answer)
    {
        auto callback = std::exchange(pendingUserInfo, nullptr);
        if (callback) callback(answer);
    }

private:
    std::function<void(const S2CUserInfo&)> pendingUserInfo;
};
