#pragma once
// Whether a file reached by a confined relative path really lies in its folder: a symbolic link
// inside the folder may lead anywhere, and the folders that content and built-in resources are
// read from must not hand out what lies outside them.
#include <string>

namespace engine {

// True when file exists and, every link resolved, lies inside folder (itself resolved).
bool ResolvesInside(const std::string& folder, const std::string& file);

}  // namespace engine
