#pragma once
// Appends every message of the engine's log, followed by "\n", to "engine_logs.txt" in the app data
// folder (the stack trace and the type are not written). It hooks the log when created and unhooks
// when destroyed.
#include <string>

#include "engine/Log.h"
#include "engine/scene/Component.h"

class LogSaver : public engine::Component {
public:
    static constexpr const char* FileName = "engine_logs.txt";

    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    // Where the lines go: the app data folder's "engine_logs.txt".
    static std::string FilePath();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int hook = 0;
};
