#pragma once
// Content addresses ("Table/tbhero.json") are relative paths confined to their catalogue: they are
// joined to folders and URLs, so anything that could climb out or name another place is refused.
#include <string>
#include <string_view>

namespace engine {

// Empty when the address is acceptable; otherwise a message naming the address and the fault.
std::string ContentAddressError(std::string_view address);

}  // namespace engine
