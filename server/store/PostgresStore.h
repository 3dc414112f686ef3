#pragma once
// The shared store: a PostgreSQL database that several server instances use at once. Each instance
// keeps a pool of connections; every transaction is SERIALIZABLE, so a rule that reads a balance, a
// limit or a claim and then writes it cannot interleave with another instance's doing the same: one of
// them fails with a conflict and is run again (GameDatabase::Retrying).
#include <memory>
#include <string>

#include "server/store/StoreBackend.h"

struct StoreAddress;

namespace store {

class PostgresStore {
public:
    // Connects once to check the address; none with the reason in error.
    static std::unique_ptr<Backend> Open(const StoreAddress& address, std::string& error);
};

}  // namespace store
