#include "engine/Guard.h"

#include <string>

#include "engine/Log.h"

namespace engine::detail {

void LogGuardFailure(const char* what, const char* message, const SceneObject* context)
{
    std::string line = what ? what : "callback";
    line += ": ";
    line += message ? message : "";
    // Logging itself must not throw out of the guard.
    try {
        Log::Exception(line, context);
    } catch (...) {}
}

}  // namespace engine::detail
