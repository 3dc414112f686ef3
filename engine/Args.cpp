/*
 * Builds one error line for a failed typed read; void as the held type marks a missing position,
 * and type names appear as typeid gives them.
 */
#include "engine/Args.h"

#include <string>

#include "engine/Log.h"

namespace engine::detail {

void LogArgsMismatch(std::size_t index, std::size_t size, const std::type_info& wanted, const std::type_info& held)
{
    std::string message = "Args: position " + std::to_string(index) + " of " + std::to_string(size) + " wanted as " +
                          wanted.name() + ", holds " + (held == typeid(void) ? std::string("nothing") : held.name());
    Log::Error(message);
}

}  // namespace engine::detail
