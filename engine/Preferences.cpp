#include "engine/Preferences.h"

#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/AppData.h"
#include "engine/Log.h"

namespace engine::Preferences {

namespace {

enum Statement { Select, Upsert, Remove, RemoveAll, StatementCount };

// Values keep their SQLite type (the column has no affinity): INTEGER for ints, TEXT for strings.
const char* const statementText[StatementCount] = {
    "SELECT value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// Checkpoints on a thread of their own, over a connection of their own: the commit that a set makes
// is already safe from a killed process (WAL), and the checkpoint's sync, which makes it safe from a
// lost machine too, would otherwise stall the frame that asked for it. Asks that arrive while one
// runs are served by one more run.
class Checkpointer {
public:
    ~Checkpointer() { Stop(); }

    void Start(const std::string& path)
    {
        Stop();
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
            Log::Error(std::string("Preferences: no checkpoint connection: ") + sqlite3_errmsg(db));
            sqlite3_close(db);
            db = nullptr;
            return;
        }
        sqlite3_busy_timeout(db, 2000);
        // A connection that has read nothing does not know the log yet, and its checkpoint would do
        // nothing.
        if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            Log::Error(std::string("Preferences: checkpoint connection: ") + sqlite3_errmsg(db));
        stopping = false;
        worker = std::thread([this] { Run(); });
    }

    bool Running() const { return db != nullptr; }

    void Ask()
    {
        std::lock_guard lock(mutex);
        ++asked;
        wake.notify_one();
    }

    // Returns once every checkpoint asked for before the call has run.
    void Wait()
    {
        std::unique_lock lock(mutex);
        const uint64_t target = asked;
        done.wait(lock, [&] { return completed >= target || !worker.joinable(); });
    }

    // Runs what was asked, then ends the thread and closes its connection.
    void Stop()
    {
        if (worker.joinable()) {
            {
                std::lock_guard lock(mutex);
                stopping = true;
                wake.notify_one();
            }
            worker.join();
        }
        if (db) sqlite3_close(db);
        db = nullptr;
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return asked > completed || stopping; });
            if (asked == completed && stopping) return;
            const uint64_t serving = asked;
            lock.unlock();
            // Busy only while the writer holds the log's index for a moment (opening, recovering it):
            // the thread can wait that out, the frame never does.
            int result = SQLITE_BUSY;
            for (int tries = 0; tries < 50 && result == SQLITE_BUSY; ++tries) {
                if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            if (result != SQLITE_OK) Log::Error(std::string("Preferences: cannot checkpoint: ") + sqlite3_errmsg(db));
            lock.lock();
            completed = serving;
            done.notify_all();
        }
    }

    sqlite3* db = nullptr;
    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake, done;
    uint64_t asked = 0, completed = 0;
    bool stopping = false;
};

struct Store {
    std::recursive_mutex mutex;
    Checkpointer checkpointer;
    sqlite3* db = nullptr;
    sqlite3_stmt* statements[StatementCount] = {};
    int transactionDepth = 0;
    bool checkpointAfterCommit = false;  // asked for inside a transaction, where SQLite refuses it

    void CloseDb()
    {
        // The last checkpoint is the thread's, with its syncs, before the writer lets go of the log.
        if (checkpointer.Running()) checkpointer.Ask();
        checkpointer.Stop();
        for (auto& statement : statements) {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    void Fail(const char* what)
    {
        Log::Error(std::string("Preferences: ") + what + ": " + (db ? sqlite3_errmsg(db) : "no store"));
    }

    // Commits are already safe from a killed process; the checkpoint moves them into the database
    // file and syncs it, so they survive a lost machine as well.
    void Checkpoint()
    {
        checkpointAfterCommit = false;
        if (checkpointer.Running()) {
            checkpointer.Ask();
        } else if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
            Fail("cannot checkpoint");
        }
    }

    bool Exec(const char* sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
        Log::Error(std::string("Preferences: ") + sql + ": " + (message ? message : "failed"));
        sqlite3_free(message);
        return false;
    }

    bool OpenAt(const std::string& path)
    {
        CloseDb();
        if (path != ":memory:") {
            // SQLite gives its -wal and -shm files the mode of the database: made owner-only here,
            // all three are (an empty file is a new database to SQLite).
            const int fd = AppData::OpenPrivate(path, O_RDWR);
            if (fd >= 0) ::close(fd);
            AppData::RestrictToOwner(path + "-wal");
            AppData::RestrictToOwner(path + "-shm");
        }
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK) {
            Fail(("cannot open " + path).c_str());
            CloseDb();
            return false;
        }
        sqlite3_busy_timeout(db, 2000);
        if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
            !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
            CloseDb();
            return false;
        }
        for (int i = 0; i < StatementCount; ++i) {
            if (sqlite3_prepare_v3(db, statementText[i], -1, SQLITE_PREPARE_PERSISTENT, &statements[i], nullptr) !=
                SQLITE_OK) {
                Fail("cannot prepare a statement");
                CloseDb();
                return false;
            }
        }
        if (path != ":memory:") {
            checkpointer.Start(path);
            // SQLite's own checkpoint once the log passes 1000 pages would run (and sync) inside the
            // commit that passed it, on the frame: that one is handed to the thread too. The writer
            // syncs nothing itself (a restarted log's header included): the thread syncs the log
            // before each checkpoint, and the log's checksums end it at its last whole commit.
            if (checkpointer.Running() && Exec("PRAGMA synchronous=OFF"))
                sqlite3_wal_hook(
                    db,
                    [](void* self, sqlite3*, const char*, int pages) {
                        if (pages >= 1000) static_cast<Checkpointer*>(self)->Ask();
                        return SQLITE_OK;
                    },
                    &checkpointer);
        }
        return true;
    }

    void Ensure()
    {
        if (db) return;
        std::string path = AppData::PathOf("prefs.sqlite");
        if (!OpenAt(path) && !OpenAt(":memory:")) Log::Error("Preferences: no store at all; values are lost");
    }

    // A prepared statement with the key bound, reset when the use ends.
    class Use {
    public:
        Use(Store& store, Statement which, std::string_view key) : statement(store.statements[which])
        {
            if (statement && sqlite3_bind_parameter_count(statement) > 0)
                sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        }
        ~Use()
        {
            if (statement) {
                sqlite3_reset(statement);
                sqlite3_clear_bindings(statement);
            }
        }
        sqlite3_stmt* statement;
    };
};

// Never destroyed, so that savers running at exit still find it; commits are durable as made.
Store& GetStore()
{
    static Store* store = new Store;
    return *store;
}

std::function<void()>& CommitObserver()
{
    static std::function<void()> observer;
    return observer;
}

// After a statement outside a transaction, which commits on its own.
void Committed(const Store& store)
{
    if (store.transactionDepth == 0 && CommitObserver()) CommitObserver()();
}

int Saturate(sqlite3_int64 value)
{
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

void Set(std::string_view key, const std::string_view* text, int number)
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Ensure();
    Store::Use use(store, Upsert, key);
    if (!use.statement) return;
    if (text)
        sqlite3_bind_text(use.statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int(use.statement, 2, number);
    // Outside an explicit transaction each statement commits on its own before step returns.
    if (sqlite3_step(use.statement) == SQLITE_DONE)
        Committed(store);
    else
        store.Fail("cannot write a value");
}

}  // namespace

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Ensure();
    Store::Use use(store, Select, key);
    if (!use.statement) return std::string(defaultValue);
    int rc = sqlite3_step(use.statement);
    if (rc == SQLITE_ROW && sqlite3_column_type(use.statement, 0) == SQLITE_TEXT) {
        auto* data = reinterpret_cast<const char*>(sqlite3_column_text(use.statement, 0));
        return std::string(data, static_cast<size_t>(sqlite3_column_bytes(use.statement, 0)));
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) store.Fail("cannot read a value");
    return std::string(defaultValue);
}

int GetInt(std::string_view key, int defaultValue)
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Ensure();
    Store::Use use(store, Select, key);
    if (!use.statement) return defaultValue;
    int rc = sqlite3_step(use.statement);
    if (rc == SQLITE_ROW && sqlite3_column_type(use.statement, 0) == SQLITE_INTEGER)
        return Saturate(sqlite3_column_int64(use.statement, 0));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) store.Fail("cannot read a value");
    return defaultValue;
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, &value, 0);
}

void SetInt(std::string_view key, int value)
{
    Set(key, nullptr, value);
}

bool HasKey(std::string_view key)
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Ensure();
    Store::Use use(store, Select, key);
    return use.statement && sqlite3_step(use.statement) == SQLITE_ROW;
}

void DeleteKey(std::string_view key)
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Ensure();
    Store::Use use(store, Remove, key);
    if (!use.statement) return;
    if (sqlite3_step(use.statement) == SQLITE_DONE)
        Committed(store);
    else
        store.Fail("cannot delete a value");
}

void DeleteAll()
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Ensure();
    Store::Use use(store, RemoveAll, {});
    if (!use.statement) return;
    if (sqlite3_step(use.statement) == SQLITE_DONE)
        Committed(store);
    else
        store.Fail("cannot delete all values");
}

void Save()
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    if (!store.db) return;
    if (store.transactionDepth > 0) {
        store.checkpointAfterCommit = true;
        return;
    }
    store.Checkpoint();
}

void WaitForSave()
{
    GetStore().checkpointer.Wait();
}

Transaction::Transaction()
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Ensure();
    if (store.transactionDepth++ == 0 && store.db) store.Exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    if (--store.transactionDepth > 0 || !store.db) return;
    const bool committed = !sqlite3_get_autocommit(store.db) && store.Exec("COMMIT");
    if (store.checkpointAfterCommit) store.Checkpoint();
    if (committed) Committed(store);
}

void SetCommitObserver(std::function<void()> observer)
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    CommitObserver() = std::move(observer);
}

void Open(const std::string& path)
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    if (!store.OpenAt(path) && !store.OpenAt(":memory:")) Log::Error("Preferences: no store at all; values are lost");
}

void Close()
{
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    if (store.db && !sqlite3_get_autocommit(store.db)) store.Exec("COMMIT");
    store.CloseDb();
}

}  // namespace engine::Preferences
