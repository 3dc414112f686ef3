#pragma once
// The game's debug log: every line is "<color=#rrggbb>【ms since 1970】message</color>", written to the
// engine's log (errors as errors, so the log capture reports them).
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

class RyxDebug {
public:
    enum class COLOR { WHITE = 0, RED = 1, YELLOW = 2, GREEN = 3, ORANGE = 4, GRAY = 5, BABYBLUE = 6 };

    static bool enable;

    static std::string_view ColorText(COLOR color);
    static std::string GetPrefix();
    static std::string SetColor(std::string_view text, COLOR color);

    static void Log(std::string_view message, const engine::SceneObject* context = nullptr, COLOR color = COLOR::WHITE);
    static void Log(std::string_view message, COLOR color) { Log(message, nullptr, color); }
    static void LogWarning(std::string_view message, const engine::SceneObject* context = nullptr);
    static void LogError(std::string_view message, const engine::SceneObject* context = nullptr);
    static void LogException(std::string_view message, const engine::SceneObject* context = nullptr);
    static void LogTodo(std::string_view message, const engine::SceneObject* context = nullptr);

    // Also switches the engine's echo of log lines.
    static bool Enable() { return enable; }
    static void SetEnable(bool on);
};
