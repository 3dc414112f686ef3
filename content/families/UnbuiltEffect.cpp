/*
 * Keeps a process-wide list of the "family.name" pairs already reported and logs a warning only
 * for a new one.
 */
#include "content/families/UnbuiltEffect.h"

#include <algorithm>

#include "core/log/RyxDebug.h"

namespace UnbuiltEffect {

namespace {
std::vector<std::string>& Seen()
{
    // Created at the first call and shared by Report and Reported; the reference Reported returns
    // therefore also shows later reports.
    static std::vector<std::string> seen;
    return seen;
}
}  // namespace

void Report(std::string_view family, std::string_view name)
{
    std::string key = std::string(family) + "." + std::string(name);
    std::vector<std::string>& seen = Seen();
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return;
    RyxDebug::LogWarning("效果未实现：" + key);
    seen.push_back(std::move(key));
}

const std::vector<std::string>& Reported()
{
    return Seen();
}

}  // namespace UnbuiltEffect
