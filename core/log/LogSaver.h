#pragma once
// Appends every message of the engine's log, followed by "\n", to "engine_logs.txt" in the app data
// folder (the stack trace and the type are not written). It hooks the log when created and unhooks
// when destroyed. The file is created readable by the owner only and each line is flushed at once.
#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/scene/Component.h"

class LogSaver : public engine::Component {
public:
    static constexpr const char* FileName = "engine_logs.txt";

    ~LogSaver() override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    static std::string FilePath();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Close();

    int hook = 0;
    std::FILE* file = nullptr;
};
