#pragma once
// A throw-away PostgreSQL cluster for one test process: made with initdb in a temporary folder and run
// on a free loopback port (as the postgres user when the tests run as root), with a random password
// that only password authentication accepts. The postmaster is killed with the process that started
// it, however that one ends, and the folder goes with the object.
#include <string>

#include <sys/types.h>

class TestPostgres {
public:
    TestPostgres();
    ~TestPostgres();
    TestPostgres(const TestPostgres&) = delete;
    TestPostgres& operator=(const TestPostgres&) = delete;

    // The one cluster of this test process, started on first use.
    static TestPostgres& Shared();

    bool Running() const { return pid > 0; }
    // Why the cluster is not running.
    const std::string& Error() const { return error; }
    int Port() const { return port; }
    const std::string& Password() const { return password; }
    const std::string& Folder() const { return folder; }
    // A new empty database; its URI, without the password.
    std::string NewDatabase();
    // Runs one SQL text on a database of the cluster; the first column of the first row, or the error.
    std::string Query(const std::string& uri, const std::string& sql, bool& ok) const;
    // The cluster's own program (initdb, pg_amcheck, ...).
    std::string Program(const std::string& name) const;

private:
    bool Start();

    std::string binDir, folder, password, error;
    int port = 0;
    pid_t pid = -1;
    int databases = 0;
};
