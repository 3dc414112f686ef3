/*
 * Turns manifest JSON into a list of entries in file order, plus an index from address to list
 * position that look-ups go through. Parse stops at the first fault and returns it as a message,
 * so a manifest it fills has confined, unique addresses, each with a size and a hash.
 */
#include "engine/content/ContentManifest.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentAddress.h"

namespace engine {

namespace {

// Upper-case digits are refused, which gives each hash one spelling and lets operator== compare
// hashes as plain text.
bool IsSha256Hex(const std::string& text)
{
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::string ContentManifest::Parse(std::string_view json, ContentManifest& manifest)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) return "manifest is not JSON";
    if (!root.is_object()) return "manifest is not a JSON object";
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() != 1)
        return "manifest version is not 1";
    const auto files = root.find("files");
    if (files == root.end() || !files->is_array()) return "manifest has no \"files\" list";

    // Built aside and moved over after the last file passes, so a refused manifest leaves the
    // caller's old one as it was.
    ContentManifest parsed;
    for (std::size_t i = 0; i < files->size(); ++i) {
        const nlohmann::json& file = (*files)[i];
        const std::string where = "manifest file " + std::to_string(i);
        if (!file.is_object()) return where + " is not an object";
        const auto address = file.find("address");
        const auto size = file.find("size");
        const auto sha = file.find("sha256");
        if (address == file.end() || !address->is_string()) return where + " has no address";
        ContentEntry entry;
        entry.address = address->get<std::string>();
        const std::string named = where + " (\"" + entry.address + "\")";
        if (std::string error = ContentAddressError(entry.address); !error.empty()) return named + ": " + error;
        // A size of 0 is accepted; 12.0 is refused, since the parser reads it as a floating-point
        // number.
        if (size == file.end() || !size->is_number_integer() || size->get<std::int64_t>() < 0)
            return named + " has no valid size";
        entry.size = size->get<std::int64_t>();
        if (sha == file.end() || !sha->is_string() || !IsSha256Hex(sha->get<std::string>()))
            return named + " has no valid sha256";
        entry.sha256 = sha->get<std::string>();
        if (parsed.byAddress.count(entry.address)) return named + " is listed twice";
        // The size before the push is the position the entry is about to take: 0 for the first
        // file.
        parsed.byAddress.emplace(entry.address, parsed.entries.size());
        parsed.entries.push_back(std::move(entry));
    }
    manifest = std::move(parsed);
    return {};
}

const ContentEntry* ContentManifest::Find(std::string_view address) const
{
    const auto it = byAddress.find(std::string(address));
    // The pointer leads into the entries vector, so it must not be kept after the manifest is
    // assigned anew.
    return it == byAddress.end() ? nullptr : &entries[it->second];
}

std::string ContentManifest::UnknownKeyError(const std::vector<std::string>& keys) const
{
    for (const auto& key : keys)
        if (!Find(key)) return "unknown content key \"" + key + "\"";
    return {};
}

std::vector<std::string> ContentManifest::Addresses() const
{
    std::vector<std::string> addresses;
    addresses.reserve(entries.size());
    for (const auto& entry : entries) addresses.push_back(entry.address);
    return addresses;
}

// Compares position by position, so the same files listed in another order count as a different
// manifest.
bool ContentManifest::operator==(const ContentManifest& other) const
{
    if (entries.size() != other.entries.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ContentEntry& a = entries[i];
        const ContentEntry& b = other.entries[i];
        if (a.address != b.address || a.size != b.size || a.sha256 != b.sha256) return false;
    }
    return true;
}

}  // namespace engine
