/*
 * Builds coloured, time-stamped lines and passes them to the engine's log at the matching level.
 * The public log calls share one pattern: check enable, put the prefix before the message, wrap
 * both in a colour tag. The switch is tested first, so a disabled call builds no text, and even
 * errors then never reach the engine's log or its hooks.
 */
#include "core/log/RyxDebug.h"

#include "core/helpers/EngineUtils.h"
#include "engine/Log.h"

// Writing this directly leaves the engine's echo as it was; SetEnable changes both.
bool RyxDebug::enable = true;

std::string_view RyxDebug::ColorText(COLOR color)
{
    switch (color) {
        case COLOR::WHITE:
            return "#FFFFFF";
        case COLOR::RED:
            return "#FF0000";
        case COLOR::YELLOW:
            return "#FFFF00";
        case COLOR::GREEN:
            return "#00FF00";
        case COLOR::ORANGE:
            return "#FFA500";
        case COLOR::GRAY:
            return "#999999";
        case COLOR::BABYBLUE:
            return "#00EEEE";
    }
    // Reached only by a number cast to COLOR that matches no enumerator.
    return "#FFFFFF";
}

std::string RyxDebug::GetPrefix()
{
    return "【" + std::to_string(EngineUtils::GetTimeStamp()) + "】";
}

std::string RyxDebug::SetColor(std::string_view text, COLOR color)
{
    std::string line = "<color=";
    line += ColorText(color);
    line += ">";
    line += text;
    line += "</color>";
    return line;
}

void RyxDebug::Log(std::string_view message, const engine::SceneObject* context, COLOR color)
{
    if (!enable) return;
    engine::Log::Info(SetColor(GetPrefix() + std::string(message), color), context);
}

void RyxDebug::LogWarning(std::string_view message, const engine::SceneObject* context)
{
    if (!enable) return;
    engine::Log::Warning(SetColor(GetPrefix() + std::string(message), COLOR::YELLOW), context);
}

void RyxDebug::LogError(std::string_view message, const engine::SceneObject* context)
{
    if (!enable) return;
    engine::Log::Error(SetColor(GetPrefix() + std::string(message), COLOR::RED), context);
}

void RyxDebug::LogException(std::string_view message, const engine::SceneObject* context)
{
    if (!enable) return;
    engine::Log::Exception(SetColor(GetPrefix() + std::string(message), COLOR::RED), context);
}

void RyxDebug::LogTodo(std::string_view message, const engine::SceneObject* context)
{
    // Goes through Log, so it is an info line, not a warning, in spite of its yellow, and it obeys
    // enable there.
    Log(std::string(message) + "---------------to do", context, COLOR::YELLOW);
}

void RyxDebug::SetEnable(bool on)
{
    enable = on;
    engine::Log::SetEcho(on);
}
