/*
 * Registers a log hook that copies the text of each message it is handed, without type or stack
 * trace, into a bounded queue, which readers get as a copy.
 */
#include "engine/DebugConsole.h"

#include <deque>

#include "engine/Log.h"

namespace engine::DebugConsole {
namespace {
constexpr size_t kKeptLines = 200;

struct State {
    // 0 means not started; the log numbers its hooks from 1.
    int hook = 0;
    std::deque<std::string> lines;
};

// Never destroyed: the log hook stays registered, and objects torn down at exit may still log.
State& Console()
{
    static State* state = new State;
    return *state;
}
}  // namespace

void Start()
{
    State& console = Console();
    if (console.hook != 0) return;
    console.hook = Log::AddHook([](const std::string& message, const std::string&, LogType) {
        std::deque<std::string>& lines = Console().lines;
        lines.push_back(message);
        // One line leaves for each that arrives once full: the 201st pushes out the first.
        if (lines.size() > kKeptLines) lines.pop_front();
    });
}

bool IsStarted()
{
    return Console().hook != 0;
}

std::vector<std::string> Lines()
{
    const std::deque<std::string>& lines = Console().lines;
    return {lines.begin(), lines.end()};
}

void StopForTests()
{
    State& console = Console();
    if (console.hook != 0) Log::RemoveHook(console.hook);
    console.hook = 0;
    console.lines.clear();
}

}  // namespace engine::DebugConsole
