#pragma once
// The engine's log: plain, warning, error and exception messages, a multicast hook and a log file.
#include <cstdint>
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

// Hooks run synchronously inside the logging call, in the order they were added, and receive
// the message as given (the context's name goes only to the file and stderr). A hook added
// during a dispatch first runs for the next message; one removed during a dispatch is not
// called again, not even later in that dispatch. A message logged from inside a hook is
// written to the file and stderr but does not reach the hooks again. Logging is thread-safe;
// hooks run on the thread that logs (the main thread, for everything the engine dispatches).
int AddHook(LogHook hook);
void RemoveHook(int id);

// The scene code registers how a context object is named in log lines ("Canvas/1/Panel").
// Until then a context prints as its address.
void SetContextNameResolver(std::function<std::string(const SceneObject*)> resolver);

// The engine's own log file, "kingdoms.log" in the app data folder unless set here; each
// message is appended as one line (line breaks inside it are written as "\n"). An empty path
// turns the file off. A file that would pass its size limit (8 MiB unless set) is moved to
// the same name plus ".1", replacing the one there, and a new file is started.
void SetLogFile(const std::string& path);
void SetLogFileLimit(uint64_t bytes);
// Echo to stderr (on by default); tests turn it off to keep output readable.
void SetEcho(bool on);

// The calling thread's stack as text, one frame a line, at most maxFrames frames, skipping
// this function. Errors and exceptions carry one; other types get an empty trace.
std::string StackTrace(int maxFrames = 32);
}  // namespace Log

}  // namespace engine
