#pragma once
// What a store back end gives GameDatabase: connections handed out one thread at a time, each running
// the server's SQL with `?` parameters, and transactions nested as savepoints.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace store {

// A transaction lost to a concurrent one (a serialization failure, a deadlock, a key another one
// took first): run again from its start, it can succeed.
struct Conflict : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void Bind(int index, int64_t value) = 0;
    virtual void Bind(int index, std::string_view value) = 0;
    // True while a row is available; errors throw (Conflict where running again can succeed).
    virtual bool Step() = 0;
    // NULL reads as 0 and as the empty text.
    virtual int64_t Int(int column) const = 0;
    virtual std::string Text(int column) const = 0;
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual std::unique_ptr<Cursor> Prepare(std::string_view sql) = 0;
    virtual void Exec(std::string_view sql) = 0;
    virtual int64_t LastInsertId() = 0;
    virtual int Changes() = 0;
    // depth 0 is the outermost transaction; deeper ones are savepoints inside it.
    virtual void Begin(int depth) = 0;
    virtual void Commit(int depth) = 0;
    virtual void Rollback(int depth) = 0;
    // Waits for, or gives back, the turn of a key that every connection to the store shares; taken
    // outside a transaction, so the transaction that follows starts after the last holder's committed.
    virtual void Turn(int64_t key, bool take) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Blocks until a connection is free; it is the caller's until Release.
    virtual Connection& Acquire() = 0;
    virtual void Release(Connection& connection) = 0;
    // True when one connection serves every thread in turn (the server then keeps its one lock);
    // false when requests run side by side, each in its own transaction.
    virtual bool SerialisesRequests() const = 0;
    // "sqlite" or "postgresql": the dialect the migrations are written for is translated from it.
    virtual std::string_view Kind() const = 0;
};

}  // namespace store
