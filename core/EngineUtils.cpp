/*
 * Turns clock readings into millisecond stamps, and stamps in seconds into UTC date texts.
 */
#include "core/EngineUtils.h"

#include <cstdio>

namespace EngineUtils {

int64_t TimeStampOf(std::chrono::system_clock::time_point instant)
{
    using namespace std::chrono;
    // floor rounds towards the past before 1970 too: -0.5 ms gives -1, where a cast would give 0.
    return floor<milliseconds>(instant.time_since_epoch()).count();
}

int64_t GetTimeStamp()
{
    return TimeStampOf(std::chrono::system_clock::now());
}

std::string GetTimeFormat(int64_t time)
{
    using namespace std::chrono;
    // 86400 gives 1970-01-02 and -1 gives 1969-12-31.
    sys_days day = floor<days>(sys_seconds(seconds(time)));
    year_month_day date(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace EngineUtils
