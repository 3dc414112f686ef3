/*
 * Forwards a recorded call to the one installed sink, and drops it when there is none.
 */
#include "core/shell/StandInCalls.h"

#include <utility>

namespace StandInCalls {

namespace {

Sink& Current()
{
    static Sink sink;
    return sink;
}

}  // namespace

void Record(const std::string& call)
{
    if (Current()) Current()(call);
}

void SetSink(Sink sink)
{
    Current() = std::move(sink);
}

}  // namespace StandInCalls
