#pragma once
// Which store the server keeps its state in: "sqlite:PATH" or a PostgreSQL connection URI
// ("postgresql://user@host:port/database"). A URI never carries the password: that comes from the
// settings file or the standard password file ($PGPASSFILE, ~/.pgpass), so it is never seen in a
// process list or a shell history.
#include <optional>
#include <string>

struct StoreAddress {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    std::string path;      // Sqlite: the file
    std::string uri;       // Postgres: the connection URI, without a password
    std::string password;  // Postgres: from the settings file; empty leaves it to the password file
    int connections = 16;  // Postgres: the most this instance opens at once

    // None with the reason in error for an unknown form or a URI that holds a password.
    static std::optional<StoreAddress> Parse(const std::string& text, std::string& error);
};
