#pragma once
// Stands in for the mail store until it is built: only the calls of the shell; no request is sent.
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "core/StandInCalls.h"

class EmailManager : public Singleton<EmailManager> {
public:
    void Init() override { StandInCalls::Record("EmailManager.Init"); }
    void Dispose() override { StandInCalls::Record("EmailManager.Dispose"); }
    void Clear() { StandInCalls::Record("EmailManager.Clear"); }
    void GetMailList(int type, std::function<void()> callback = nullptr)
    {
        StandInCalls::Record("EmailManager.GetMailList " + std::to_string(type) + (callback ? " callback" : ""));
    }
};
