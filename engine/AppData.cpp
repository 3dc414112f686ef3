/*
 * Works out the data folder and the binary's folder, each once and then kept, and opens files so
 * that only their owner has access. OpenPrivateForAppend builds on OpenPrivate, and both it and
 * RestrictToOwner pass the open file to TightenOpen.
 */
#include "engine/AppData.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::AppData {

namespace {

std::string NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the search moves on to the next one.
    return value && *value ? std::string(value) : std::string();
}

std::string ResolveFolder()
{
    std::filesystem::path folder;
    const std::string own = NonEmptyEnv("KINGDOMS_DATA_HOME");
    if (!own.empty())
        folder = own;
    else if (auto xdg = NonEmptyEnv("XDG_DATA_HOME"); !xdg.empty())
        folder = std::filesystem::path(xdg) / "kingdoms";
    else if (auto home = NonEmptyEnv("HOME"); !home.empty())
        folder = std::filesystem::path(home) / ".local" / "share" / "kingdoms";
    else
        folder = std::filesystem::temp_directory_path() / "kingdoms";
    std::error_code error;
    // False when the folder was already there, and also on failure; the error code keeps a failure
    // from throwing, and the path is returned either way.
    const bool made = std::filesystem::create_directories(folder, error);
    // The game's own folder is narrowed even when an older build made it; a folder the player named
    // only when it is made here, as it may be shared on purpose.
    if (made || own.empty())
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     error);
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
    // An absolute fileName replaces the folder instead of being joined to it.
    return (std::filesystem::path(Folder()) / fileName).string();
}

namespace {

void TightenOpen(int fd)
{
    struct stat status {};
    // Masks to the owner's bits, so 0644 becomes 0600. Going through the descriptor changes the
    // very file that was checked, even if its path is renamed meanwhile.
    if (::fstat(fd, &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, status.st_mode & S_IRWXU);
}

}  // namespace

int OpenPrivate(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The mode given to open counts only for a file it creates; an existing one keeps its own
    // until this call.
    if (fd >= 0) TightenOpen(fd);
    return fd;
}

std::FILE* OpenPrivateForAppend(const std::string& path)
{
    const int fd = OpenPrivate(path, O_WRONLY | O_APPEND);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "a");
    // Only a successful fdopen takes over the descriptor; otherwise it would leak.
    if (!file) ::close(fd);
    return file;
}

void RestrictToOwner(const std::string& path)
{
    // O_NOFOLLOW makes this fail on a symbolic link, so the link's target keeps its mode; a
    // missing file is not created.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    TightenOpen(fd);
    ::close(fd);
}

const std::string& BinaryFolder()
{
    static const std::string folder = ResolveBinaryFolder();
    return folder;
}

}  // namespace engine::AppData
