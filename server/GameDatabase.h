#pragma once
// The server's state behind one interface with two stores: one SQLite file (the default: WAL mode with
// full syncs, every request in turn behind the server's lock) or a PostgreSQL database that several
// server instances share, each request in its own serializable transaction. The SQL is SQLite's with
// `?` parameters; the PostgreSQL store translates what differs (see server/store/PostgresDialect.h).
// The schema is the numbered migrations of server/store/Migrations.cpp, applied at open.
//
// A thread's transaction, and any statement it prepares while the transaction or another of its
// statements is open, use one connection of the store; an answer is sent only after the transaction
// that made it has committed, so a server killed at any moment has lost nothing it acknowledged.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "server/store/StoreBackend.h"

struct StoreAddress;

class GameDatabase {
public:
    class Statement {
    public:
        Statement(GameDatabase& database, std::string_view sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Parameters count from 1; each returns *this so binds chain.
        Statement& Bind(int index, int64_t value);
        Statement& Bind(int index, std::string_view value);
        // True while a row is available; false once done. Errors throw std::runtime_error.
        bool Step();
        int64_t Int(int column) const;
        std::string Text(int column) const;

    private:
        GameDatabase& database;
        std::unique_ptr<store::Cursor> cursor;
    };

    // Begins at construction; rolls back unless Commit() ran. Transactions nest (savepoints): an inner
    // one that commits is undone with its outer one.
    class Transaction {
    public:
        explicit Transaction(GameDatabase& database);
        ~Transaction();
        void Commit();

    private:
        GameDatabase& database;
        int depth;
        bool done = false;
    };

    // Requests of one key (a player) take turns on every instance of a shared store, so they never
    // meet in a conflict; on SQLite every request has its turn already. Key 0 takes no turn. Outside
    // any transaction, around the Retrying that runs the request.
    class Turn {
    public:
        Turn(GameDatabase& database, int64_t key);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        GameDatabase& database;
        int64_t key;
    };

    GameDatabase();
    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    // Opens or creates the SQLite file and brings its schema up to date; false with the reason in error.
    bool Open(const std::string& path, std::string& error);
    // The store an address names (SQLite file or PostgreSQL URI), its schema brought up to date; false
    // with the reason in error, also for a schema newer than this build knows.
    bool Open(const StoreAddress& address, std::string& error);

    void Exec(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(*this, sql); }
    // Of the thread's last statement; on PostgreSQL only inside a transaction.
    int64_t LastInsertId();
    int Changes();

    bool SerialisesRequests() const { return backend->SerialisesRequests(); }
    std::string_view Kind() const { return backend->Kind(); }
    // The migration the schema stands at.
    int SchemaVersion();

    // Runs work (which opens its own Transaction) again when a concurrent transaction won a conflict,
    // a bounded number of times with a short growing pause; the last conflict is thrown.
    template <class Work>
    auto Retrying(Work&& work) -> decltype(work())
    {
        for (int attempt = 1;; ++attempt) {
            try {
                return work();
            } catch (const store::Conflict&) {
                if (attempt >= MaxAttempts || InTransaction()) throw;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(RetryPauseMicros(attempt)));
        }
    }

private:
    static constexpr int MaxAttempts = 30;
    static int64_t RetryPauseMicros(int attempt);

    // The thread's connection, taken from the store on first use and given back when the last
    // transaction or statement using it ends.
    store::Connection& Hold();
    void Let();
    bool InTransaction() const;
    bool Start(std::unique_ptr<store::Backend> opened, std::string& error);

    std::unique_ptr<store::Backend> backend;
};
