/*
 * Resolves both paths to canonical form and checks that the folder's path begins the file's.
 */
#include "engine/FolderConfinement.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {

bool ResolvesInside(const std::string& folder, const std::string& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path realFolder = fs::canonical(folder, error);
    if (error) return false;
    const fs::path realFile = fs::canonical(file, error);
    if (error) return false;
    // Compares whole path components, so /data/ab is not inside /data/a.
    auto [folderEnd, fileAt] = std::mismatch(realFolder.begin(), realFolder.end(), realFile.begin(), realFile.end());
    return folderEnd == realFolder.end();
}

}  // namespace engine
