#include "server/store/PostgresStore.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include <libpq-fe.h>

#include "server/store/PostgresDialect.h"
#include "server/store/StoreAddress.h"

namespace store {

namespace {

constexpr Oid Int8Type = 20;  // the type of bigint, for integer parameters

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// SQLSTATEs after which the whole transaction, run again, can succeed: a serialization failure, a
// deadlock, and a unique or exclusion key that a concurrent transaction took first.
bool IsConflict(const char* state)
{
    return state && (!std::strcmp(state, "40001") || !std::strcmp(state, "40P01") || !std::strcmp(state, "23505") ||
                     !std::strcmp(state, "23P01"));
}

Result Check(PGresult* raw, PGconn* conn)
{
    Result result(raw, &PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    std::string message = result ? PQresultErrorMessage(result.get()) : PQerrorMessage(conn);
    while (!message.empty() && message.back() == '\n') message.pop_back();
    const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
    if (IsConflict(state)) throw Conflict("postgresql: " + message);
    throw std::runtime_error("postgresql: " + message);
}

class PostgresStoreImpl;

class PostgresConnection : public Connection {
public:
    PostgresConnection(PGconn* conn, PostgresStoreImpl& store) : conn(conn), store(store) {}
    ~PostgresConnection() override { PQfinish(conn); }

    std::unique_ptr<Cursor> Prepare(std::string_view sql) override;
    void Exec(std::string_view sql) override;
    int64_t LastInsertId() override
    {
        // lastval() is the session's: only the open transaction's own connection knows it is this one.
        if (depth == 0) throw std::logic_error("LastInsertId outside a transaction on PostgreSQL");
        Result result = Check(PQexec(conn, "SELECT lastval()"), conn);
        return std::strtoll(PQgetvalue(result.get(), 0, 0), nullptr, 10);
    }
    int Changes() override { return changes; }
    void Begin(int level) override
    {
        Run(level == 0 ? std::string("BEGIN ISOLATION LEVEL SERIALIZABLE") : "SAVEPOINT s" + std::to_string(level));
        depth = level + 1;
    }
    void Commit(int level) override
    {
        depth = level;
        if (level > 0) return Run("RELEASE SAVEPOINT s" + std::to_string(level));
        Result result = Check(PQexec(conn, "COMMIT"), conn);
        // A transaction that had failed answers its COMMIT with a rollback: never a success.
        if (std::strcmp(PQcmdStatus(result.get()), "ROLLBACK") == 0)
            throw std::runtime_error("postgresql: the transaction had failed and was rolled back");
    }
    void Rollback(int level) override
    {
        depth = level;
        if (level == 0) return Run("ROLLBACK");
        Run("ROLLBACK TO SAVEPOINT s" + std::to_string(level) + "; RELEASE SAVEPOINT s" + std::to_string(level));
    }

    void Turn(int64_t key, bool take) override
    {
        const std::string text = std::to_string(key);
        const char* parameter = text.c_str();
        Check(PQexecParams(conn, take ? "SELECT pg_advisory_lock($1::bigint)" : "SELECT pg_advisory_unlock($1::bigint)",
                           1, nullptr, &parameter, nullptr, nullptr, 0),
              conn);
    }

    // The server prepared name of a statement with these parameter types, prepared on first use.
    const std::string& Prepared(const std::string& sql, const std::vector<Oid>& types);
    void Counted(PGresult* result)
    {
        if (PQresultStatus(result) == PGRES_COMMAND_OK) changes = std::atoi(PQcmdTuples(result));
    }
    // A connection the database dropped (a restart, a network cut) is opened again before its next use.
    bool Healthy()
    {
        if (PQstatus(conn) == CONNECTION_OK) return true;
        PQreset(conn);
        prepared.clear();
        depth = 0;
        return PQstatus(conn) == CONNECTION_OK;
    }
    bool Idle() const { return PQtransactionStatus(conn) == PQTRANS_IDLE; }

    PGconn* const conn;

private:
    void Run(const std::string& sql) { Check(PQexec(conn, sql.c_str()), conn); }

    PostgresStoreImpl& store;
    std::unordered_map<std::string, std::string> prepared;
    int depth = 0;
    int changes = 0;
};

class PostgresCursor : public Cursor {
public:
    PostgresCursor(PostgresConnection& connection, std::string sql) : connection(connection), sql(std::move(sql)) {}

    void Bind(int index, int64_t value) override { Set(index, std::to_string(value), Int8Type); }
    void Bind(int index, std::string_view value) override { Set(index, std::string(value), 0); }
    bool Step() override
    {
        if (!result) Execute();
        return ++row < PQntuples(result.get());
    }
    int64_t Int(int column) const override
    {
        if (!Has(column)) return 0;
        const char* value = PQgetvalue(result.get(), row, column);
        if (value[0] == 't' || value[0] == 'f') return value[0] == 't';  // a boolean
        return std::strtoll(value, nullptr, 10);
    }
    std::string Text(int column) const override
    {
        if (!Has(column)) return {};
        return std::string(PQgetvalue(result.get(), row, column),
                           static_cast<size_t>(PQgetlength(result.get(), row, column)));
    }

private:
    void Set(int index, std::string value, Oid type)
    {
        if (index < 1) throw std::runtime_error("bind: parameters count from 1");
        const size_t at = static_cast<size_t>(index - 1);
        if (values.size() <= at) {
            values.resize(at + 1);
            types.resize(at + 1, 0);
        }
        values[at] = std::move(value);
        types[at] = type;
    }
    void Execute()
    {
        const std::string& name = connection.Prepared(sql, types);
        std::vector<const char*> pointers;
        for (const auto& value : values) pointers.push_back(value ? value->c_str() : nullptr);
        result = Check(PQexecPrepared(connection.conn, name.c_str(), static_cast<int>(pointers.size()), pointers.data(),
                                      nullptr, nullptr, 0),
                       connection.conn);
        connection.Counted(result.get());
    }
    bool Has(int column) const
    {
        return result && row >= 0 && row < PQntuples(result.get()) && column >= 0 && column < PQnfields(result.get()) &&
               !PQgetisnull(result.get(), row, column);
    }

    PostgresConnection& connection;
    const std::string sql;
    std::vector<std::optional<std::string>> values;
    std::vector<Oid> types;
    Result result{nullptr, &PQclear};
    int row = -1;
};

class PostgresStoreImpl : public Backend {
public:
    explicit PostgresStoreImpl(StoreAddress address) : address(std::move(address)) {}

    // A new connection, or none with the reason.
    std::unique_ptr<PostgresConnection> Connect(std::string& error)
    {
        // In a serializable transaction a sequential scan locks the whole table against every writer
        // of it; the planner, which takes one for a small table, is told to use its indexes.
        std::vector<const char*> keys = {"dbname", "application_name", "client_encoding", "options"};
        std::vector<const char*> values = {address.uri.c_str(), "kingdoms-server", "UTF8", "-c enable_seqscan=off"};
        if (!address.password.empty()) {
            keys.push_back("password");
            values.push_back(address.password.c_str());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
        if (PQstatus(conn) != CONNECTION_OK) {
            error = PQerrorMessage(conn);
            while (!error.empty() && error.back() == '\n') error.pop_back();
            PQfinish(conn);
            return nullptr;
        }
        return std::make_unique<PostgresConnection>(conn, *this);
    }

    Connection& Acquire() override
    {
        std::unique_lock lock(mutex);
        freed.wait(lock, [this] { return !idle.empty() || opened < address.connections; });
        if (!idle.empty()) {
            PostgresConnection* connection = idle.back();
            idle.pop_back();
            lock.unlock();
            if (!connection->Healthy()) {
                Release(*connection);
                throw std::runtime_error("postgresql: " + std::string(PQerrorMessage(connection->conn)));
            }
            return *connection;
        }
        ++opened;
        lock.unlock();
        std::string error;
        auto connection = Connect(error);
        lock.lock();
        if (!connection) {
            --opened;
            freed.notify_one();
            throw std::runtime_error("postgresql: " + error);
        }
        all.push_back(std::move(connection));
        return *all.back();
    }

    void Release(Connection& released) override
    {
        auto& connection = static_cast<PostgresConnection&>(released);
        if (!connection.Idle()) PQclear(PQexec(connection.conn, "ROLLBACK"));
        std::lock_guard lock(mutex);
        idle.push_back(&connection);
        freed.notify_one();
    }

    bool SerialisesRequests() const override { return false; }
    std::string_view Kind() const override { return "postgresql"; }

    std::string Translated(const std::string& sql, PostgresConnection& connection)
    {
        {
            std::lock_guard lock(mutex);
            if (auto it = translations.find(sql); it != translations.end()) return it->second;
        }
        std::string translated =
            TranslateForPostgres(sql, [&](const std::string& table) { return Columns(table, connection); });
        std::lock_guard lock(mutex);
        return translations.emplace(sql, std::move(translated)).first->second;
    }

private:
    static TableColumns Columns(const std::string& table, PostgresConnection& connection)
    {
        const char* parameter = table.c_str();
        Result rows = Check(PQexecParams(connection.conn,
                                         "SELECT a.attname, COALESCE(a.attnum = ANY(i.indkey), false), "
                                         "a.attidentity <> '' FROM pg_attribute a LEFT JOIN pg_index i "
                                         "ON i.indrelid = a.attrelid AND i.indisprimary "
                                         "WHERE a.attrelid = $1::regclass AND a.attnum > 0 AND NOT a.attisdropped "
                                         "ORDER BY a.attnum",
                                         1, nullptr, &parameter, nullptr, nullptr, 0),
                            connection.conn);
        TableColumns columns;
        for (int row = 0; row < PQntuples(rows.get()); ++row) {
            const std::string name = PQgetvalue(rows.get(), row, 0);
            columns.all.push_back(name);
            if (PQgetvalue(rows.get(), row, 1)[0] == 't')
                columns.key.push_back(name);
            else if (PQgetvalue(rows.get(), row, 2)[0] != 't')
                columns.plain.push_back(name);
        }
        return columns;
    }

    const StoreAddress address;
    std::mutex mutex;
    std::condition_variable freed;
    std::vector<std::unique_ptr<PostgresConnection>> all;
    std::vector<PostgresConnection*> idle;
    int opened = 0;
    std::unordered_map<std::string, std::string> translations;
};

std::unique_ptr<Cursor> PostgresConnection::Prepare(std::string_view sql)
{
    return std::make_unique<PostgresCursor>(*this, std::string(sql));
}

void PostgresConnection::Exec(std::string_view sql)
{
    Result result = Check(PQexec(conn, store.Translated(std::string(sql), *this).c_str()), conn);
    Counted(result.get());
}

const std::string& PostgresConnection::Prepared(const std::string& sql, const std::vector<Oid>& types)
{
    std::string key = sql;
    for (Oid type : types) key += type ? 'i' : 't';
    if (auto it = prepared.find(key); it != prepared.end()) return it->second;
    const std::string translated = store.Translated(sql, *this);
    std::string name = "k" + std::to_string(prepared.size() + 1);
    Check(PQprepare(conn, name.c_str(), translated.c_str(), static_cast<int>(types.size()), types.data()), conn);
    return prepared.emplace(std::move(key), std::move(name)).first->second;
}

}  // namespace

std::unique_ptr<Backend> PostgresStore::Open(const StoreAddress& address, std::string& error)
{
    auto store = std::make_unique<PostgresStoreImpl>(address);
    std::string reason;
    if (!store->Connect(reason)) {
        error = "cannot connect to the PostgreSQL store: " + reason;
        return nullptr;
    }
    return store;
}

}  // namespace store
