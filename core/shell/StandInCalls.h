#pragma once
// The calls that stand-ins of later work receive, reported to a sink so the shell's call orders can be
// checked. Off unless a test installs a sink; the real managers do not report.
#include <functional>
#include <string>

namespace StandInCalls {

using Sink = std::function<void(const std::string& call)>;

void Record(const std::string& call);
void SetSink(Sink sink);  // none turns recording off

}  // namespace StandInCalls
