#pragma once
// A handler registered under its name whose body is not built yet: running it changes nothing and
// says so in the log, once per family and name in the process, so it never passes for a success.
#include <string>
#include <string_view>
#include <vector>

namespace UnbuiltEffect {

// Logs "效果未实现：" with the family and the name the first time the pair is met.
void Report(std::string_view family, std::string_view name);
// The pairs reported so far, as "family.name", in the order met (for tests).
const std::vector<std::string>& Reported();

}  // namespace UnbuiltEffect
