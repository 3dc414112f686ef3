#pragma once
// The server's rule tests run on both stores: a test suite takes the store as its parameter.
#include <gtest/gtest.h>

#include <string>

#include "LocalGameServer.h"

enum class StoreKind { Sqlite, Postgres };

std::string StoreKindName(const testing::TestParamInfo<StoreKind>& info);

// Options for a server on this kind of store: for PostgreSQL a new database of this process's cluster.
LocalGameServer::Options OnStore(StoreKind kind, LocalGameServer::Options options = {});
// Empty when the store can be used; why not otherwise (a PostgreSQL that would not start).
std::string StoreUnavailable(StoreKind kind);
// The first column of the first row of sql on the database a server runs on; PostgreSQL only.
std::string QueryStore(const LocalGameServer::Options& options, const std::string& sql);

#define KINGDOMS_ON_BOTH_STORES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Stores, Suite, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreKindName)
