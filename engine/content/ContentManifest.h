#pragma once
// The catalogue manifest, catalog.json: {"version":1,"files":[{"address","size","sha256"}]}.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct ContentEntry {
    std::string address;
    std::int64_t size = 0;
    std::string sha256;  // lower-case hex
};

class ContentManifest {
public:
    // Fills `manifest` and returns an empty string, or returns what is wrong (and where) and
    // leaves `manifest` untouched. Every address must pass ContentAddressError.
    static std::string Parse(std::string_view json, ContentManifest& manifest);

    const ContentEntry* Find(std::string_view address) const;
    // Empty when every key is listed; otherwise a message naming the first that is not.
    std::string UnknownKeyError(const std::vector<std::string>& keys) const;
    const std::vector<ContentEntry>& Entries() const { return entries; }
    std::vector<std::string> Addresses() const;
    bool operator==(const ContentManifest& other) const;

private:
    std::vector<ContentEntry> entries;
    std::unordered_map<std::string, std::size_t> byAddress;
};

}  // namespace engine
