#include "server/GameDatabase.h"

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "server/store/Migrations.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"
#include "server/store/StoreAddress.h"

namespace {

struct Held {
    const GameDatabase* database;
    store::Connection* connection;
    int holds;  // open transactions, statements and calls using the connection
    int depth;  // open transactions
};

// A thread serves one request at a time; it may hold a connection of more than one store.
thread_local std::vector<Held> heldByThread;

Held* Find(const GameDatabase* database)
{
    for (Held& held : heldByThread)
        if (held.database == database) return &held;
    return nullptr;
}

// A call that uses the thread's connection only for its own length.
class Use {
public:
    Use(store::Connection& connection, std::function<void()> let) : connection(connection), let(std::move(let)) {}
    ~Use() { let(); }
    store::Connection& connection;

private:
    std::function<void()> let;
};

}  // namespace

GameDatabase::GameDatabase() = default;

GameDatabase::~GameDatabase() = default;

store::Connection& GameDatabase::Hold()
{
    if (Held* held = Find(this)) {
        ++held->holds;
        return *held->connection;
    }
    store::Connection& connection = backend->Acquire();
    heldByThread.push_back(Held{this, &connection, 1, 0});
    return connection;
}

void GameDatabase::Let()
{
    Held* held = Find(this);
    if (!held || --held->holds > 0) return;
    store::Connection& connection = *held->connection;
    heldByThread.erase(heldByThread.begin() + (held - heldByThread.data()));
    backend->Release(connection);
}

bool GameDatabase::InTransaction() const
{
    const Held* held = Find(this);
    return held && held->depth > 0;
}

int64_t GameDatabase::RetryPauseMicros(int attempt)
{
    // Spread apart, so the transactions that met do not meet again at once.
    thread_local std::minstd_rand random{std::random_device{}()};
    const int64_t ceiling = int64_t{200} << std::min(attempt, 7);
    return std::uniform_int_distribution<int64_t>(ceiling / 4, ceiling)(random);
}

GameDatabase::Statement::Statement(GameDatabase& database, std::string_view sql) : database(database)
{
    store::Connection& connection = database.Hold();
    try {
        cursor = connection.Prepare(sql);
    } catch (...) {
        database.Let();
        throw;
    }
}

GameDatabase::Statement::~Statement()
{
    cursor.reset();
    database.Let();
}

GameDatabase::Statement& GameDatabase::Statement::Bind(int index, int64_t value)
{
    cursor->Bind(index, value);
    return *this;
}

GameDatabase::Statement& GameDatabase::Statement::Bind(int index, std::string_view value)
{
    cursor->Bind(index, value);
    return *this;
}

bool GameDatabase::Statement::Step()
{
    return cursor->Step();
}

int64_t GameDatabase::Statement::Int(int column) const
{
    return cursor->Int(column);
}

std::string GameDatabase::Statement::Text(int column) const
{
    return cursor->Text(column);
}

GameDatabase::Transaction::Transaction(GameDatabase& database) : database(database)
{
    store::Connection& connection = database.Hold();
    Held* held = Find(&database);
    depth = held->depth;
    try {
        connection.Begin(depth);
    } catch (...) {
        database.Let();
        throw;
    }
    ++held->depth;
}

GameDatabase::Transaction::~Transaction()
{
    Held* held = Find(&database);
    if (!done) {
        try {
            held->connection->Rollback(depth);
        } catch (const std::exception&) {}
    }
    --held->depth;
    database.Let();
}

void GameDatabase::Transaction::Commit()
{
    // A commit that fails has ended the transaction all the same (PostgreSQL rolls it back).
    done = true;
    Find(&database)->connection->Commit(depth);
}

GameDatabase::Turn::Turn(GameDatabase& database, int64_t key) : database(database), key(key)
{
    if (key == 0) return;
    store::Connection& connection = database.Hold();
    try {
        connection.Turn(key, true);
    } catch (...) {
        database.Let();
        throw;
    }
}

GameDatabase::Turn::~Turn()
{
    if (key == 0) return;
    try {
        Find(&database)->connection->Turn(key, false);
    } catch (const std::exception&) {}
    database.Let();
}

bool GameDatabase::Open(const std::string& path, std::string& error)
{
    return Start(store::SqliteStore::Open(path, error), error);
}

bool GameDatabase::Open(const StoreAddress& address, std::string& error)
{
    if (address.kind == StoreAddress::Kind::Sqlite) return Open(address.path, error);
    return Start(store::PostgresStore::Open(address, error), error);
}

bool GameDatabase::Start(std::unique_ptr<store::Backend> opened, std::string& error)
{
    if (!opened) return false;
    backend = std::move(opened);
    try {
        if (!store::Migrate(*this, error)) {
            backend.reset();
            return false;
        }
    } catch (const std::exception& e) {
        error = std::string("schema: ") + e.what();
        backend.reset();
        return false;
    }
    return true;
}

void GameDatabase::Exec(std::string_view sql)
{
    Use use(Hold(), [this] { Let(); });
    use.connection.Exec(sql);
}

int64_t GameDatabase::LastInsertId()
{
    Use use(Hold(), [this] { Let(); });
    return use.connection.LastInsertId();
}

int GameDatabase::Changes()
{
    Use use(Hold(), [this] { Let(); });
    return use.connection.Changes();
}

int GameDatabase::SchemaVersion()
{
    return store::CurrentVersion(*this);
}
