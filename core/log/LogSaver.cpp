#include "core/log/LogSaver.h"

#include "engine/AppData.h"
#include "engine/scene/Handle.h"

std::string LogSaver::FilePath()
{
    return engine::AppData::PathOf(FileName);
}

LogSaver::~LogSaver()
{
    Close();
}

void LogSaver::Awake()
{
    if (hook) return;
    engine::Handle<LogSaver> self(this);
    hook =
        engine::Log::AddHook([self](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            if (LogSaver* saver = self.Get()) saver->HandleLog(message, stackTrace, type);
        });
}

void LogSaver::OnDestroy()
{
    engine::Log::RemoveHook(hook);
    hook = 0;
    Close();
}

void LogSaver::Close()
{
    if (file) std::fclose(file);
    file = nullptr;
}

void LogSaver::HandleLog(const std::string& logString, const std::string&, engine::LogType)
{
    // A failure cannot be logged from inside the log hook: it only drops the line, and the next
    // line tries to open the file again.
    if (!file) {
        file = engine::AppData::OpenPrivateForAppend(FilePath());
        if (!file) return;
    }
    std::fwrite(logString.data(), 1, logString.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
}
