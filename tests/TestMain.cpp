#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// ctest runs every test in its own process and many at once: give each process its own
// app data folder so preference stores and key files never meet.
int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const char* base = std::getenv("KINGDOMS_DATA_HOME");
    const fs::path root = base ? fs::path(base) : fs::temp_directory_path() / "kingdoms-tests";
    const fs::path mine = root / ("p" + std::to_string(::getpid()));
    fs::remove_all(mine);
    fs::create_directories(mine);
    ::setenv("KINGDOMS_DATA_HOME", mine.c_str(), 1);

    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    fs::remove_all(mine, ignored);
    return result;
}
