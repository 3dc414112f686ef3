#include "server/store/SqliteStore.h"

#include <mutex>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/AppData.h"

namespace store {

namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what)
{
    throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// Owns one prepared statement and must be destroyed before its connection: sqlite3_close refuses a
// handle with unfinalised statements. Bind counts parameters from 1, Int and Text count columns
// from 0.
class SqliteCursor : public Cursor {
public:
    SqliteCursor(sqlite3* db, std::string_view sql) : db(db)
    {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
            Fail(db, "prepare");
    }
    ~SqliteCursor() override { sqlite3_finalize(statement); }

    void Bind(int index, int64_t value) override
    {
        if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) Fail(db, "bind");
    }
    void Bind(int index, std::string_view value) override
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before
        // Step.
        if (sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            Fail(db, "bind");
    }
    bool Step() override
    {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        Fail(db, "step");
    }
    int64_t Int(int column) const override { return sqlite3_column_int64(statement, column); }
    std::string Text(int column) const override
    {
        const auto* text = sqlite3_column_text(statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                    : std::string();
    }

private:
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

class SqliteConnection : public Connection, public Backend {
public:
    explicit SqliteConnection(sqlite3* db) : db(db) {}
    ~SqliteConnection() override { sqlite3_close(db); }

    std::unique_ptr<Cursor> Prepare(std::string_view sql) override { return std::make_unique<SqliteCursor>(db, sql); }
    void Exec(std::string_view sql) override
    {
        char* message = nullptr;
        // A string_view need not end in a zero, which sqlite3_exec relies on.
        const std::string text(sql);
        if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            std::string reason = message ? message : "unknown error";
            sqlite3_free(message);
            throw std::runtime_error("sql: " + reason);
        }
    }
    int64_t LastInsertId() override { return sqlite3_last_insert_rowid(db); }
    int Changes() override { return sqlite3_changes(db); }
    // Savepoints at every depth: the outermost begins the transaction.
    void Begin(int) override { Exec("SAVEPOINT step"); }
    // Every depth shares one name, and SQLite picks the newest match: after Begin(0) and Begin(1),
    // the first RELEASE ends the inner savepoint and the second commits.
    void Commit(int) override { Exec("RELEASE step"); }
    void Rollback(int) override
    {
        // ROLLBACK TO undoes the work but leaves the savepoint on the stack; without the RELEASE,
        // the outer Commit would end this one instead.
        Exec("ROLLBACK TO step");
        Exec("RELEASE step");
    }

    // The one connection is every request's turn already.
    void Turn(int64_t, bool) override {}

    Connection& Acquire() override
    {
        // The mutex is not recursive: a thread must Release before it acquires again.
        turn.lock();
        return *this;
    }
    void Release(Connection&) override { turn.unlock(); }
    bool SerialisesRequests() const override { return true; }
    std::string_view Kind() const override { return "sqlite"; }

private:
    sqlite3* db;
    std::mutex turn;
};

}  // namespace

std::unique_ptr<Backend> SqliteStore::Open(const std::string& path, std::string& error)
{
    // It holds every guest's open id, a guest's whole credential: the owner's only. SQLite gives its
    // journal files the mode of the database; files of an older build are narrowed too.
    if (path != ":memory:") {
        const int fd = engine::AppData::OpenPrivate(path, O_RDWR);
        // Closed before SQLite opens the file, since closing any descriptor of a file drops the
        // process's POSIX locks on it.
        if (fd >= 0) ::close(fd);
        for (const char* suffix : {"-wal", "-shm"}) engine::AppData::RestrictToOwner(path + suffix);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = "cannot open " + path + ": " + sqlite3_errmsg(db);
        // A failed open usually still yields a handle; its message is read first, then it is
        // closed.
        sqlite3_close(db);
        return nullptr;
    }
    // The object owns the handle from here, so the early return below closes it.
    auto store = std::make_unique<SqliteConnection>(db);
    try {
        store->Exec("PRAGMA journal_mode=WAL");
        store->Exec("PRAGMA synchronous=FULL");
        store->Exec("PRAGMA busy_timeout=5000");
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return nullptr;
    }
    return store;
}

}  // namespace store
