#include "engine/AppData.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace engine::AppData {

namespace {

std::string NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}

std::string ResolveFolder()
{
    std::filesystem::path folder;
    if (auto own = NonEmptyEnv("KINGDOMS_DATA_HOME"); !own.empty())
        folder = own;
    else if (auto xdg = NonEmptyEnv("XDG_DATA_HOME"); !xdg.empty())
        folder = std::filesystem::path(xdg) / "kingdoms";
    else if (auto home = NonEmptyEnv("HOME"); !home.empty())
        folder = std::filesystem::path(home) / ".local" / "share" / "kingdoms";
    else
        folder = std::filesystem::temp_directory_path() / "kingdoms";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder.string();
}

std::string ResolveBinaryFolder()
{
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error).string();
    return exe.parent_path().string();
}

}  // namespace

const std::string& Folder()
{
    static const std::string folder = ResolveFolder();
    return folder;
}

std::string PathOf(const std::string& fileName)
{
    return (std::filesystem::path(Folder()) / fileName).string();
}

const std::string& BinaryFolder()
{
    static const std::string folder = ResolveBinaryFolder();
    return folder;
}

}  // namespace engine::AppData
