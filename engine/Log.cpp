/*
 * Turns each message into one time-stamped line for stderr and the log file, then hands the
 * original text to the registered hooks. One process-wide state behind a single mutex holds the
 * hooks, the settings and the open file. Write holds that mutex while it outputs the line and
 * copies the hook list, but calls the name resolver and the hooks without it, so they may call
 * back into the log. A per-thread depth counter stops messages logged by a hook from being
 * dispatched again.
 */
#include "engine/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include <execinfo.h>
#include <unistd.h>

#include "engine/AppData.h"

namespace engine::Log {

namespace {

// Shared by the registered list and the copies held by running dispatches: an erased entry stays
// alive there, and its removed flag is still seen.
struct HookEntry {
    int id;
    LogHook hook;
    bool removed = false;
};

struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<HookEntry>> hooks;
    int nextId = 1;
    std::function<std::string(const SceneObject*)> nameResolver;
    bool echo = true;
    // Tells "no path chosen yet", which picks the default at the first line, from an empty path,
    // which turns the file off.
    bool fileChosen = false;
    std::string filePath;
    FILE* file = nullptr;
    // The path that file was opened under; when filePath differs, the next line reopens.
    std::string openedPath;
    // Seeded from the size on disk at opening and then counted up, so the limit check needs no
    // file system call per line.
    uint64_t fileBytes = 0;
    uint64_t fileLimit = 8u << 20;
};

// Never destroyed: objects torn down at exit may still log. Every line is flushed as written.
State& GetState()
{
    static State* state = new State;
    return *state;
}

// Above 0 while this thread runs hooks. Being per thread, it does not keep another thread's
// messages from the hooks.
thread_local int dispatchDepth = 0;

const char* TypeName(LogType type)
{
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

std::string TimeStamp()
{
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps the part below a second: 1,234,567 ms gives 567.
    int millis =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis);
    return text;
}

std::string OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

std::string ContextName(State& state, const SceneObject* context)
{
    if (!context) return {};
    // Copied under the lock but called outside it: the mutex is not recursive, so a resolver that
    // logs would otherwise deadlock.
    std::function<std::string(const SceneObject*)> resolver;
    {
        std::lock_guard lock(state.mutex);
        resolver = state.nameResolver;
    }
    if (resolver) return resolver(context);
    char text[32];
    std::snprintf(text, sizeof text, "%p", static_cast<const void*>(context));
    return text;
}

// The debug log's <color=#rrggbb> tags as terminal colours (24-bit escapes); other text unchanged.
std::string TerminalColours(const std::string& line)
{
    std::string out;
    out.reserve(line.size() + 16);
    for (std::size_t i = 0; i < line.size();) {
        // A whole opening tag is 15 characters: 8 of fixed text, 6 digits and the closing bracket
        // at offset 14. The length is tested before that offset is read.
        if (line.compare(i, 8, "<color=#") == 0 && i + 15 <= line.size() && line[i + 14] == '>') {
            unsigned rgb = 0;
            bool hex = true;
            for (std::size_t k = i + 8; k < i + 14; ++k) {
                const char c = line[k];
                const int digit = c >= '0' && c <= '9'   ? c - '0'
                                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                         : -1;
                if (digit < 0) hex = false;
                rgb = rgb * 16 + static_cast<unsigned>(digit < 0 ? 0 : digit);
            }
            if (hex) {
                // Digits ff8000 give 255, 128 and 0.
                out += "\x1b[38;2;" + std::to_string(rgb >> 16) + ";" + std::to_string((rgb >> 8) & 0xff) + ";" +
                       std::to_string(rgb & 0xff) + "m";
                i += 15;
                continue;
            }
        }
        if (line.compare(i, 8, "</color>") == 0) {
            out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += line[i++];
    }
    return out;
}

bool StderrIsColourTerminal()
{
    // Worked out once per process; later changes to the environment are not noticed.
    static const bool colour = [] {
        const char* term = std::getenv("TERM");
        return isatty(STDERR_FILENO) && term && std::string_view(term) != "dumb" && !std::getenv("NO_COLOR");
    }();
    return colour;
}

// Called with the mutex held.
void WriteLine(State& state, LogType type, std::string_view message, const std::string& contextName)
{
    // Appended piece by piece: GCC 12 at -O3 takes "[" + std::string for an overlapping copy.
    std::string line = "[";
    line += TimeStamp();
    line += "] ";
    line += TypeName(type);
    line += ": ";
    line += OneLine(message);
    if (!contextName.empty()) {
        line += " (";
        line += OneLine(contextName);
        line += ')';
    }
    line += '\n';

    if (state.echo) std::fputs((StderrIsColourTerminal() ? TerminalColours(line) : line).c_str(), stderr);

    if (!state.fileChosen) {
        state.fileChosen = true;
        state.filePath = AppData::PathOf("kingdoms.log");
    }
    if (state.filePath.empty()) return;
    // Closing the file sends this line through the opening branch below, where the rotation
    // happens. With a limit of 100 and 90 bytes written, a 20-byte line makes 110 and closes it.
    if (state.file && state.fileBytes + line.size() > state.fileLimit) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    if (!state.file || state.openedPath != state.filePath) {
        if (state.file) std::fclose(state.file);
        std::error_code error;
        uint64_t size = std::filesystem::file_size(state.filePath, error);
        // A file that does not exist yet also lands here and counts as empty.
        if (error) size = 0;
        // One older file is kept, so a chatty session cannot fill the disk.
        if (size > 0 && size + line.size() > state.fileLimit) {
            std::filesystem::rename(state.filePath, state.filePath + ".1", error);
            size = 0;
        }
        state.file = AppData::OpenPrivateForAppend(state.filePath);
        state.openedPath = state.filePath;
        state.fileBytes = size;
        // The line is then missing from the file only; file stays null, so the next line tries to
        // open it again.
        if (!state.file) return;
    }
    std::fputs(line.c_str(), state.file);
    std::fflush(state.file);
    state.fileBytes += line.size();
}

}  // namespace

void Write(LogType type, std::string_view message, const SceneObject* context)
{
    State& state = GetState();
    std::string trace;
    if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) trace = StackTrace();

    std::string contextName = ContextName(state, context);

    std::vector<std::shared_ptr<HookEntry>> hooks;
    {
        std::lock_guard lock(state.mutex);
        WriteLine(state, type, message, contextName);
        // Inside a hook the copy stays empty, and the return below ends the call before any
        // dispatch.
        if (dispatchDepth == 0) hooks = state.hooks;
    }
    if (hooks.empty()) return;

    const std::string text(message);
    ++dispatchDepth;
    for (const auto& entry : hooks) {
        bool removed;
        {
            // RemoveHook may set the flag from another thread. The lock is released again before
            // the call, so a hook can log or remove itself.
            std::lock_guard lock(state.mutex);
            removed = entry->removed;
        }
        if (removed) continue;
        try {
            entry->hook(text, trace, type);
        } catch (...) {
            // A failing listener must not take the logging call down with it; the others still run.
        }
    }
    // Reached even after a hook throws, since the catch above swallows everything; otherwise this
    // thread's later messages would no longer reach the hooks.
    --dispatchDepth;
}

void Info(std::string_view message, const SceneObject* context)
{
    Write(LogType::Log, message, context);
}
void Warning(std::string_view message, const SceneObject* context)
{
    Write(LogType::Warning, message, context);
}
void Error(std::string_view message, const SceneObject* context)
{
    Write(LogType::Error, message, context);
}
void Exception(std::string_view message, const SceneObject* context)
{
    Write(LogType::Exception, message, context);
}

// Ids count up from 1 and are not reused after a removal, so callers can keep 0 for "no hook".
int AddHook(LogHook hook)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.hooks.push_back(std::make_shared<HookEntry>(HookEntry{id, std::move(hook)}));
    return id;
}

// An unknown id does nothing. A call of the hook already under way on another thread is not waited
// for.
void RemoveHook(int id)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    for (auto it = state.hooks.begin(); it != state.hooks.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            state.hooks.erase(it);
            return;
        }
    }
}

void SetContextNameResolver(std::function<std::string(const SceneObject*)> resolver)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.nameResolver = std::move(resolver);
}

// Only closes the old file; the next line written opens the new one.
void SetLogFile(const std::string& path)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.fileChosen = true;
    state.filePath = path;
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

void SetLogFileLimit(uint64_t bytes)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.fileLimit = bytes;
}

void SetEcho(bool on)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.echo = on;
}

std::string StackTrace(int maxFrames)
{
    if (maxFrames <= 0) return {};
    // One slot more than asked for, because frame 0 is this function and the loop starts at 1: 32
    // frames need 33 slots.
    std::vector<void*> frames(static_cast<size_t>(maxFrames) + 1);
    int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    if (count <= 1) return {};
    char** symbols = backtrace_symbols(frames.data(), count);
    if (!symbols) return {};
    std::string trace;
    for (int i = 1; i < count; ++i) {
        trace += symbols[i];
        trace += '\n';
    }
    // The pointers and their texts share one allocated block, so the single free releases them
    // all.
    std::free(symbols);
    return trace;
}

}  // namespace engine::Log
