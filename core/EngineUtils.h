#pragma once
// Small helpers over the engine and the device: time stamps and date texts, deep copies of records.
#include <chrono>
#include <cstdint>
#include <string>

namespace EngineUtils {

// Whole milliseconds since 1970-01-01 00:00 UTC of the wall clock, fractions dropped.
int64_t GetTimeStamp();
int64_t TimeStampOf(std::chrono::system_clock::time_point instant);

// The UTC date of a moment given in seconds since 1970 as "yyyy-MM-dd", whatever the local time zone.
std::string GetTimeFormat(int64_t time);

// An independent copy of a plain record and everything it holds; records are value types, so this is
// their copy, spelled as the callers name it.
template <class T>
T DeepCopy(const T& source)
{
    return T(source);
}

}  // namespace EngineUtils
