#pragma once
// The server's state in one SQLite file, in WAL mode with full syncs: an answer is sent only after the
// transaction that made it has committed, so a server killed at any moment has lost nothing it
// acknowledged. Not thread-safe: the server serialises every use.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class GameDatabase {
public:
    class Statement {
    public:
        Statement(sqlite3* db, std::string_view sql);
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
        sqlite3* db;
        sqlite3_stmt* statement = nullptr;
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
        bool done = false;
    };

    GameDatabase() = default;
    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    // Opens or creates the file and its tables; false with the reason in error.
    bool Open(const std::string& path, std::string& error);
    void Exec(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(db, sql); }
    int64_t LastInsertId() const;
    int Changes() const;

private:
    void AddAnswerTimes();

    sqlite3* db = nullptr;
};
