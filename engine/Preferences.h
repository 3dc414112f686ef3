#pragma once
// Key/value preferences (strings and ints) on SQLite in the app data folder.
// Every set is committed before it returns (WAL), so it survives a kill once the call is back.
#include <string>
#include <string_view>

namespace engine::Preferences {

std::string GetString(std::string_view key, std::string_view defaultValue = "");
int GetInt(std::string_view key, int defaultValue = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();  // a checkpoint; writes are already durable

// Opens the store at a path (default: "prefs.sqlite" in the app data folder, opened on first use).
void Open(const std::string& path);
void Close();

}  // namespace engine::Preferences
