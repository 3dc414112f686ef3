#pragma once
// The schema of the server's store as numbered migrations, applied in order at open.
#include <string>
#include <string_view>
#include <vector>

class GameDatabase;

namespace store {

struct Migration {
    int version;
    std::string_view sql;
};

const std::vector<Migration>& Migrations();

// Applies the migrations the store lacks, each in its own transaction with its number; false with the
// reason in error when the store's schema is newer than the last one here.
bool Migrate(GameDatabase& database, std::string& error);
// The last migration applied; 0 for a new store.
int CurrentVersion(GameDatabase& database);

}  // namespace store
