#pragma once
// The root object's log hook: every error and exception of the engine's log becomes an error report
// for the run report's error path, except messages about the report path itself ("/api/bh/report", so
// a failing report does not report itself) and the ad SDK's own ("全部代码位请求失败" and its log tag).
// The report is "error=" + message + ",stackTrace=" + the stack trace cut to 500 characters.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"

class ErrorReport {
public:
    static constexpr size_t StackTraceLimit = 500;

    // Receives the log type's number and the report text.
    using Sink = std::function<void(int type, const std::string& report)>;

    // None when the message is not reported. An empty ad log tag filters nothing.
    static std::optional<std::string> ReportText(std::string_view logString, std::string_view stackTrace,
                                                 engine::LogType type, std::string_view adLogTag);

    // Hooks the engine's log, handing each report to sink once; the ad log tag comes from the settings.
    // The id is for RemoveHook.
    static int AddHook(Sink sink);
    static void RemoveHook(int id);
};
