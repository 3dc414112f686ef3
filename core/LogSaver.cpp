#include "core/LogSaver.h"

#include <cstdio>

#include "engine/AppData.h"
#include "engine/scene/Handle.h"

std::string LogSaver::FilePath()
{
    return engine::AppData::PathOf(FileName);
}

void LogSaver::Awake()
{
    if (hook) return;
    engine::Handle<LogSaver> self(this);
    hook = engine::Log::AddHook([self](const std::string& message, const std::string& stackTrace, engine::LogType type) {
        if (LogSaver* saver = self.Get()) saver->HandleLog(message, stackTrace, type);
    });
}

void LogSaver::OnDestroy()
{
    engine::Log::RemoveHook(hook);
    hook = 0;
}

void LogSaver::HandleLog(const std::string& logString, const std::string&, engine::LogType)
{
    // Opened per line so every line is on disk before the call returns; a failure cannot be logged
    // from inside the log hook, so it only drops the line.
    std::FILE* file = std::fopen(FilePath().c_str(), "ab");
    if (!file) return;
    std::fwrite(logString.data(), 1, logString.size(), file);
    std::fputc('\n', file);
    std::fclose(file);
}
