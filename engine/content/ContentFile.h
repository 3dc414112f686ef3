#pragma once
// Whole-file reads shared by the back ends that keep content on disk.
#include <string>

namespace engine {

// The file's bytes as stored; false when it cannot be opened or read.
bool ReadContentFile(const std::string& path, std::string& data);

}  // namespace engine
