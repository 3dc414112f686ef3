/*
 * Turns a store kind into server options and says whether that store can be used, drawing on one
 * PostgreSQL cluster shared by the process. OnStore does not report a cluster that is down, so
 * callers check StoreUnavailable as well.
 */
#include "ServerOnStore.h"

#include "TestPostgres.h"

std::string StoreKindName(const testing::TestParamInfo<StoreKind>& info)
{
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

LocalGameServer::Options OnStore(StoreKind kind, LocalGameServer::Options options)
{
    // Each call makes a new database, so fixtures do not see each other's rows. Servers meant to
    // share one must be given the same returned options.
    if (kind == StoreKind::Postgres && TestPostgres::Shared().Running()) {
        options.store = TestPostgres::Shared().NewDatabase();
        options.storePassword = TestPostgres::Shared().Password();
    }
    return options;
}

std::string StoreUnavailable(StoreKind kind)
{
    if (kind == StoreKind::Sqlite) return {};
    const TestPostgres& cluster = TestPostgres::Shared();
    if (!cluster.Running()) return "PostgreSQL did not start: " + cluster.Error();
    return cluster.Error();
}

std::string QueryStore(const LocalGameServer::Options& options, const std::string& sql)
{
    bool ok = false;
    std::string answer = TestPostgres::Shared().Query(options.store, sql, ok);
    return ok ? answer : "error: " + answer;
}
