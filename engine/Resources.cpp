/*
 * Turns a relative path into a file under one root folder and reads it whole. Find does the
 * searching: it checks the path's text, tries the exact file, then names with an extension, and
 * puts a hit through ResolvesInside. Resolve and Exists hand on its result quietly, while
 * ReadBytes and ReadText go through FindOrLog, which reports a miss. The root is shared state
 * behind a mutex and is filled in at first use.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "engine/AppData.h"
#include "engine/FolderConfinement.h"
#include "engine/Log.h"

namespace engine::Resources {

namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    std::string root;
};

State& GetState()
{
    static State* state = new State;  // never destroyed: loads may run during exit
    return *state;
}

// Looks at the text alone, without touching the disk. Segments are compared whole, so "a..b"
// passes, while "a/.." is cut into "a" and ".." and refused.
bool IsConfined(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // With no slash left, start becomes size + 1, which ends the loop after the last segment.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Find(std::string_view path)
{
    if (!IsConfined(path)) return std::nullopt;
    fs::path root = Root();
    fs::path exact = root / fs::path(std::string(path));
    std::error_code error;
    if (fs::is_regular_file(exact, error))
        return ResolvesInside(root.string(), exact.string()) ? std::optional(exact.string()) : std::nullopt;

    fs::path folder = exact.parent_path();
    // The dot keeps "click" from matching "clicker.ogg". A path ending in a slash has no file
    // name, so its prefix is a bare "." that would match hidden files; the search stops there.
    std::string prefix = exact.filename().string() + ".";
    if (prefix.size() == 1 || !fs::is_directory(folder, error)) return std::nullopt;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 && it->is_regular_file(error))
            matches.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the choice repeatable: "click.mp3" wins
    // over "click.ogg".
    std::sort(matches.begin(), matches.end());
    for (const auto& match : matches) {
        if (ResolvesInside(root.string(), match.string())) return match.string();
    }
    return std::nullopt;
}

std::optional<std::string> FindOrLog(std::string_view path)
{
    auto file = Find(path);
    if (!file) {
        Log::Error(IsConfined(path) ? "Resources: no built-in resource \"" + std::string(path) + "\""
                                    : "Resources: refused path \"" + std::string(path) + "\"");
    }
    return file;
}

}  // namespace

const std::string& Root()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // An empty root means not set, so SetRoot("") brings the default back at the next call.
    if (state.root.empty()) state.root = (fs::path(AppData::BinaryFolder()) / "resources").string();
    return state.root;
}

void SetRoot(const std::string& folder)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.root = folder;
}

std::optional<std::string> Resolve(std::string_view path)
{
    return Find(path);
}

bool Exists(std::string_view path)
{
    return Find(path).has_value();
}

std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path)
{
    auto file = FindOrLog(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // An empty file gives an empty vector, not nullopt.
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> ReadText(std::string_view path)
{
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine::Resources
