#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the mail store until it is built: the calls of the shell and the lobby's mail red dot
// (off); no request is sent.
#include <functional>
#include <string>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class EmailManager : public Singleton<EmailManager> {
public:
    void Init() override { StandInCalls::Record("EmailManager.Init"); }
    void Dispose() override { StandInCalls::Record("EmailManager.Dispose"); }
    void Clear() { StandInCalls::Record("EmailManager.Clear"); }
    void GetMailList(int type, std::function<void()> callback = nullptr)
    {
        StandInCalls::Record("EmailManager.GetMailList " + std::to_string(type) + (callback ? " callback" : ""));
    }
    bool HasRedPoint() const { return false; }
};
