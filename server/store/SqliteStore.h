#pragma once
// The embedded store: one SQLite file in WAL mode with full syncs, one connection that the server's
// threads take in turn.
#include <memory>
#include <string>

#include "server/store/StoreBackend.h"

namespace store {

class SqliteStore {
public:
    // The store of a file (created owner-only) or of ":memory:"; none with the reason in error.
    static std::unique_ptr<Backend> Open(const std::string& path, std::string& error);
};

}  // namespace store
