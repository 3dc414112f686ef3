/*
 * Passes a push that has at least the needed number of arguments, extras included, and otherwise
 * logs the handler with the needed and received counts.
 */
#include "screens/run/common/EventArgs.h"

#include <string>

#include "core/log/RyxDebug.h"

bool HasEventArgs(const engine::Args& args, std::size_t count, std::string_view handler)
{
    if (args.Size() >= count) return true;
    RyxDebug::LogError(std::string(handler) + ": 事件参数不足, 需要 " + std::to_string(count) + " 个, 收到 " +
                       std::to_string(args.Size()) + " 个");
    return false;
}
