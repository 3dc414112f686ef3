#include "engine/Guard.h"

#include <string>

#include "engine/Log.h"

namespace engine::detail {

void LogGuardFailure(const char* what, const char* message)
{
    std::string line = what ? what : "callback";
    line += ": ";
    line += message ? message : "";
    // Logging itself must not throw out of the guard.
    try {
        Log::Exception(line);
    } catch (...) {
    }
}

}  // namespace engine::detail
