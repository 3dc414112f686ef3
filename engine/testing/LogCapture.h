/*
 * Keeps each log message with its type in lines, through a hook added on construction and removed
 * on destruction; the log's echo is off in between.
 */
#pragma once
// Collects the engine log's messages while it lives.
#include <string>
#include <vector>

#include "engine/Log.h"

struct LogLine {
    std::string message;
    engine::LogType type;
};

class LogCapture {
public:
    LogCapture()
    {
        engine::Log::SetEcho(false);
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            lines.push_back({message, type});
        });
    }
    ~LogCapture()
    {
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
    }
    // The hook holds this object's address, so a copy would collect nothing of its own and would
    // remove the original's hook when it went.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& part) const
    {
        for (const LogLine& line : lines) {
            if (line.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int Count(engine::LogType type) const
    {
        int n = 0;
        for (const LogLine& line : lines) n += line.type == type ? 1 : 0;
        return n;
    }

    std::vector<LogLine> lines;

private:
    int hook = 0;
};
