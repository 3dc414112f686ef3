#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#ifdef KINGDOMS_TEST_SETTINGS
#include "support/TestSettings.h"
#endif

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    // No test follows the user's settings: one that wants a server starts it and names it itself.
    ::unsetenv("KINGDOMS_SETTINGS");
    // ctest runs every test in its own process and many at once: give each process its own app data
    // folder so preference stores and key files never meet, and never one inside the user's.
    const char* base = std::getenv("KINGDOMS_TEST_HOME");
    const fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path() / "kingdoms-tests";
    const fs::path mine = root / ("p" + std::to_string(::getpid()));
    fs::remove_all(mine);
    fs::create_directories(mine);
    ::setenv("KINGDOMS_DATA_HOME", mine.c_str(), 1);

    testing::InitGoogleTest(&argc, argv);
#ifdef KINGDOMS_TEST_SETTINGS
    if (!TestSettings::LoadBeforeEveryTest()) {
        std::fprintf(stderr, "the test settings %s do not load\n", TestSettings::Path().c_str());
        return 1;
    }
#endif
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    fs::remove_all(mine, ignored);
    return result;
}
