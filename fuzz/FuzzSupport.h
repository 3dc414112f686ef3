#pragma once
// Shared by the fuzz targets: a quiet log (the inputs are malformed by design) and a check that
// stops the run as a crash, so that libFuzzer keeps the input that broke a property.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Once per process: nothing to the terminal or the log file for the expected error lines.
inline void QuietLog()
{
    static const bool done = [] {
        engine::Log::SetEcho(false);
        engine::Log::SetLogFile("");
        return true;
    }();
    (void)done;
}

[[noreturn]] inline void Broken(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(condition)                                             \
    do {                                                                  \
        if (!(condition)) ::fuzz::Broken(#condition, __FILE__, __LINE__); \
    } while (false)
