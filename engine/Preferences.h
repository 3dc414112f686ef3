#pragma once
// Key/value preferences (strings and ints) on SQLite in the app data folder.
// Every set is committed before it returns (WAL), so it survives a kill of the process once the
// call is back; Save has the log checkpointed into the database file and synced, so what was written
// also survives a power loss. The checkpoint runs on a thread of its own, off the frame; Close waits
// for it.
//
// A key holds one value, of one kind: setting an int replaces a string under the same key and
// the other way round, and reading a key as the other kind gives the default (HasKey is true
// for either kind). Store failures are logged as errors; reads then give the default.
#include <string>
#include <string_view>

namespace engine::Preferences {

std::string GetString(std::string_view key, std::string_view defaultValue = "");
int GetInt(std::string_view key, int defaultValue = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);  // an absent key is no error
void DeleteAll();
// Inside a transaction the checkpoint waits for the outermost scope's commit.
void Save();
// Returns once the checkpoints asked for so far have run.
void WaitForSave();

// Makes every set and delete from its construction to its end one commit: all of them reach the
// store, or (the process killed before the end) none. Scopes nest; the outermost one commits.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
};

// Opens the store at a path (default: "prefs.sqlite" in the app data folder, opened on first
// use). A store that cannot be opened is logged and replaced by one in memory.
void Open(const std::string& path);
void Close();

}  // namespace engine::Preferences
