#pragma once
// The in-game debug console of test builds: once started it keeps the latest log lines in memory,
// which the debug panel shows, so a tester (or a test) can read what the game logged.
#include <string>
#include <vector>

namespace engine::DebugConsole {

void Start();  // a second start does nothing
bool IsStarted();
std::vector<std::string> Lines();  // oldest first, at most the last 200
void StopForTests();

}  // namespace engine::DebugConsole
