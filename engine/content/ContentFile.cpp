/*
 * Reads a whole file in binary mode through a string buffer, leaving the caller's data untouched
 * on failure.
 */
#include "engine/content/ContentFile.h"

#include <fstream>
#include <sstream>

namespace engine {

bool ReadContentFile(const std::string& path, std::string& data)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    data = std::move(buffer).str();
    return true;
}

}  // namespace engine
