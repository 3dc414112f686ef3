/*
 * Keeps a small JSON list in the preference store that ties a call, known by its path and body, to
 * its request id. Opening a call looks for its entry and appends one if there is none; closing it
 * filters the entry out. Both read the whole list, change it and write it back, with no copy held
 * in memory between calls.
 */
#include "net/transport/KeptRequests.h"

#include <nlohmann/json.hpp>

#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "net/transport/HttpHelper.h"

namespace {

// An array of {"path", "body", "id"}, one entry per call.
std::string Key()
{
    return PlayerDataManager::Instance().SaveKey("KeptRequests");
}

nlohmann::json Load()
{
    const std::string text = engine::Preferences::GetString(Key());
    if (text.empty()) return nlohmann::json::array();
    // With exceptions turned off, broken text yields a discarded value, which fails the array test
    // below and ends in an empty list.
    nlohmann::json kept = nlohmann::json::parse(text, nullptr, false);
    if (kept.is_array()) return kept;
    RyxDebug::LogWarning("KeptRequests: the stored list cannot be read; no request id is kept");
    return nlohmann::json::array();
}

void Store(const nlohmann::json& kept)
{
    if (kept.empty())
        engine::Preferences::DeleteKey(Key());
    else
        engine::Preferences::SetString(Key(), kept.dump());
}

// The body is compared as exact text, so {"a":1} and {"a": 1} count as different calls. The object
// test comes first because value() throws on anything else.
bool Same(const nlohmann::json& entry, std::string_view path, const std::string& body)
{
    return entry.is_object() && entry.value("path", std::string()) == path &&
           entry.value("body", std::string()) == body;
}

}  // namespace

std::string KeptRequests::Open(std::string_view path, const std::string& body)
{
    nlohmann::json kept = Load();
    for (const nlohmann::json& entry : kept) {
        // A matching entry without a text id is passed over, and the call then gets a fresh entry.
        if (Same(entry, path, body) && entry.contains("id") && entry["id"].is_string()) {
            RyxDebug::Log("KeptRequests: " + std::string(path) + " is sent again under its kept id");
            return entry["id"].get<std::string>();
        }
    }
    const std::string id = HttpHelper::NewRequestId();
    kept.push_back({{"path", path}, {"body", body}, {"id", id}});
    // Stored before the id is handed out, so a kill right after sending still finds it.
    Store(kept);
    return id;
}

void KeptRequests::Close(std::string_view path, const std::string& body)
{
    nlohmann::json kept = Load();
    nlohmann::json left = nlohmann::json::array();
    for (nlohmann::json& entry : kept)
        if (!Same(entry, path, body)) left.push_back(std::move(entry));
    // Moving entries out leaves null elements behind, so kept.size() is still the old count and
    // the comparison shows whether anything was removed.
    if (left.size() != kept.size()) Store(left);
}
