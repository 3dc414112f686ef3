/*
 * Filters the engine's log down to the messages worth reporting and passes them to a sink as text.
 * AddHook wraps the sink in a log hook, which asks ReportText for each message and calls the sink
 * only when a report comes back. The ad log tag is read from the settings at each message, so a
 * later change of it takes effect without hooking again.
 */
#include "core/log/ErrorReport.h"

#include <utility>

#include "core/settings/Global.h"

namespace {

// The first limit characters of UTF-8 text (a character never cut in two).
std::string_view FirstCharacters(std::string_view text, size_t limit)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        // Checked at the first byte of the next character, so the cut falls between characters.
        // With limit 2, "a万b" is cut at byte 4, after the three bytes of 万.
        if (characters == limit) return text.substr(0, i);
        ++characters;
    }
    return text;
}

bool Mentions(std::string_view text, std::string_view part)
{
    // find reports an empty part at position 0, so without this test an empty tag would suppress
    // every report.
    return !part.empty() && text.find(part) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> ErrorReport::ReportText(std::string_view logString, std::string_view stackTrace,
                                                   engine::LogType type, std::string_view adLogTag)
{
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return std::nullopt;
    if (Mentions(logString, "/api/bh/report") || Mentions(logString, "全部代码位请求失败") ||
        Mentions(logString, adLogTag))
        return std::nullopt;
    std::string report = "error=";
    report += logString;
    report += ",stackTrace=";
    report += FirstCharacters(stackTrace, StackTraceLimit);
    return report;
}

int ErrorReport::AddHook(Sink sink)
{
    return engine::Log::AddHook(
        [sink = std::move(sink)](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            if (!sink) return;
            std::optional<std::string> report = ReportText(message, stackTrace, type, Global::Settings().adLogTag);
            if (report) sink(static_cast<int>(type), *report);
        });
}

void ErrorReport::RemoveHook(int id)
{
    engine::Log::RemoveHook(id);
}
