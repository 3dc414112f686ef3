#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the run report until it is built: only the error path of the log capture, recorded.
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"

class RecordManager : public Singleton<RecordManager> {
public:
    struct ErrorCall {
        int type = 0;
        std::string error;
        friend bool operator==(const ErrorCall&, const ErrorCall&) = default;
    };

    void Init() override {}
    void Dispose() override {}
    void RecordError(int type, const std::string& error) { errorCalls.push_back({type, error}); }

    // The calls received, for tests.
    std::vector<ErrorCall> errorCalls;
};
