#pragma once
// Resources built into the app: files under "resources/" beside the binary, read by a path
// relative to that folder ("Prefabs/UI/UIGlobalMaskPanel/UIGlobalMaskPanel", "Audio/click").
//
// A path names a file exactly, or, when no file has that name, the file in the same folder
// whose name is the last segment plus an extension (the first such in name order), so callers
// can leave the extension out. Paths are confined to the folder: empty paths, absolute paths,
// ".." segments, back slashes and NUL characters are refused. A miss is logged as an error
// and gives nullopt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Resources {

std::optional<std::string> ReadText(std::string_view path);
std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path);
bool Exists(std::string_view path);  // no error logged
// The file a path resolves to, for loaders that open files themselves; nullopt when none.
std::optional<std::string> Resolve(std::string_view path);

// The folder read from: "resources" in AppData::BinaryFolder() unless set (tests).
const std::string& Root();
void SetRoot(const std::string& folder);

}  // namespace engine::Resources
