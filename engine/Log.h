#pragma once
// The engine's log: plain, warning, error and exception messages, a multicast hook and a log file.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// Numbered as listeners and the error reports expect them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

using LogHook = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

namespace Log {
void Info(std::string_view message, const SceneObject* context = nullptr);
void Warning(std::string_view message, const SceneObject* context = nullptr);
void Error(std::string_view message, const SceneObject* context = nullptr);
void Exception(std::string_view message, const SceneObject* context = nullptr);
void Write(LogType type, std::string_view message, const SceneObject* context = nullptr);

// Hooks run synchronously inside the logging call, in the order they were added.
// A hook that logs from inside itself does not recurse into the hooks.
int AddHook(LogHook hook);
void RemoveHook(int id);

// The engine's own log file in the app data folder; empty path turns it off.
void SetLogFile(const std::string& path);
// Echo to stderr (on by default); tests turn it off to keep output readable.
void SetEcho(bool on);
}  // namespace Log

}  // namespace engine
