#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the in-game debug console of test builds: once started it keeps the latest
// log lines in memory so a tester (or a test) can read what the game logged.
#include <string>
#include <vector>

namespace engine::DebugConsole {

void Start();  // a second start does nothing
bool IsStarted();
std::vector<std::string> Lines();  // oldest first, at most the last 200
void StopForTests();

}  // namespace engine::DebugConsole
