/*
 * Builds and runs a private PostgreSQL cluster through its own programs and talks to it through
 * libpq. The constructor finds the programs, makes the folder and password, runs initdb to its end
 * and then tries to start the server, which the query methods need. A failed setup step stores its
 * message in error and leaves pid at -1, which callers see through Running() and Error(). Both
 * programs write to log files whose ends go into those messages. The destructor stops the server
 * before it removes the folder.
 */
#include "TestPostgres.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The newest installed server's programs; $KINGDOMS_PG_BIN names another folder.
std::string FindBinDir()
{
    // A variable that is set but empty counts as unset; a named folder is taken as it is, without
    // a look for initdb.
    if (const char* named = std::getenv("KINGDOMS_PG_BIN"); named && *named) return named;
    std::vector<std::string> found;
    // With an error code a missing directory gives an empty loop instead of an exception, and the
    // empty result is reported by the constructor.
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", failed))
        if (std::filesystem::exists(entry.path() / "bin" / "initdb")) found.push_back(entry.path() / "bin");
    // Compares major versions as numbers, newest last: "9.6" and "16" compare as 9 and 16, while
    // as text "9.6" would come out newer.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return std::atoi(std::filesystem::path(a).parent_path().filename().c_str()) <
               std::atoi(std::filesystem::path(b).parent_path().filename().c_str());
    });
    return found.empty() ? std::string() : found.back();
}

// Binding to port 0 lets the kernel choose, and getsockname reads the choice back; 0 means
// failure. The port is free again once the socket closes, so another process can take it before
// postgres does. That is why Start asks for a new one on each attempt.
int FreePort()
{
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(sock);
    return port;
}

// Two digits a byte, zero-padded: 16 bytes give 32 characters, and 0x0a gives "0a".
std::string RandomHex(size_t bytes)
{
    std::random_device device;
    std::string out;
    for (size_t i = 0; i < bytes; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned>(device() & 0xff));
        out += pair;
    }
    return out;
}

// The last 600 bytes of a log; a file that cannot be opened gives empty text.
std::string Tail(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > 600 ? all.substr(all.size() - 600) : all;
}

// uid and gid are read only when drop is set; otherwise the programs run as the current user.
struct Account {
    bool drop = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// PostgreSQL refuses to run as root: a root test runs it as the postgres user.
Account RunAs(std::string& error)
{
    Account account;
    if (geteuid() != 0) return account;
    const passwd* postgres = getpwnam("postgres");
    if (!postgres) {
        error = "the tests run as root and there is no postgres user to run PostgreSQL as";
        return account;
    }
    account = Account{true, postgres->pw_uid, postgres->pw_gid};
    return account;
}

// Forks and runs the program with its output in log; the child dies with this process's thread.
pid_t Spawn(const Account& account, const std::vector<std::string>& args, const std::string& log)
{
    // Built before the fork, so the child allocates nothing: another thread could have held the
    // allocator's lock when the process was copied. The pointers lead into args.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    // The group goes first, because after setuid the process may no longer change it.
    if (account.drop && (setgid(account.gid) != 0 || setuid(account.uid) != 0)) _exit(126);
    // After the change of user, which would clear it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before the prctl call sends no signal any more; the changed parent pid
    // shows it.
    if (getppid() != parent) _exit(127);
    // Opened after the change of user, so the log belongs to that user. Appending keeps the output
    // of earlier start attempts.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        ::close(out);
    }
    const int none = ::open("/dev/null", O_RDONLY);
    if (none >= 0) dup2(none, STDIN_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
}

}  // namespace

TestPostgres& TestPostgres::Shared()
{
    // Built on the first call and destroyed at normal exit. The death signal follows the thread
    // that forked, so the first call belongs on a thread that lives as long as the tests.
    static TestPostgres cluster;
    return cluster;
}

TestPostgres::TestPostgres() : binDir(FindBinDir())
{
    if (binDir.empty()) {
        error =
            "no PostgreSQL server programs in /usr/lib/postgresql/*/bin (install postgresql, see "
            "scripts/packages.txt)";
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kingdoms-postgres-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary folder for the cluster";
        return;
    }
    // Set only once the folder exists, since the destructor deletes whatever this names.
    folder = pattern;
    const Account account = RunAs(error);
    if (!error.empty()) return;
    if (account.drop && chown(folder.c_str(), account.uid, account.gid) != 0) {
        error = "cannot give " + folder + " to the postgres user";
        return;
    }
    password = RandomHex(16);
    const std::string passwordFile = folder + "/password";
    // The unnamed stream closes at the end of the statement, so the password is on disk before
    // initdb reads it.
    std::ofstream(passwordFile) << password << "\n";
    if (account.drop && chown(passwordFile.c_str(), account.uid, account.gid) != 0) {
        error = "cannot give the password file to the postgres user";
        return;
    }
    const std::string log = folder + "/initdb.log";
    const pid_t initdb =
        Spawn(account,
              {binDir + "/initdb", "-D", folder + "/data", "-N", "-U", "kingdoms", "-A", "scram-sha-256",
               "--pwfile=" + passwordFile, "-E", "UTF8", "--locale=C", "--no-instructions"},
              log);
    int status = 0;
    waitpid(initdb, &status, 0);
    // The password stays in memory for Query; the file goes whether initdb succeeded or not.
    std::filesystem::remove(passwordFile);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "initdb failed: " + Tail(log);
        return;
    }
    for (int attempt = 0; attempt < 3 && !Running(); ++attempt) Start();
}

bool TestPostgres::Start()
{
    const Account account = RunAs(error);
    port = FreePort();
    const std::string log = folder + "/postgres.log";
    // Durability is no concern of a throw-away cluster; the tests' servers sync as ever.
    pid = Spawn(account,
                {binDir + "/postgres", "-D", folder + "/data", "-p", std::to_string(port), "-c",
                 "listen_addresses=127.0.0.1", "-c", "unix_socket_directories=", "-c", "fsync=off", "-c",
                 "full_page_writes=off", "-c", "shared_buffers=16MB", "-c", "max_connections=80"},
                log);
    const std::string probe = "host=127.0.0.1 port=" + std::to_string(port) + " dbname=postgres user=kingdoms";
    // 300 rounds of 20 ms make the 6 s of the message below. An exited server is noticed first in
    // each round, so a lost port fails at once and leaves time for the next attempt.
    for (int i = 0; i < 300; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            error = "postgres stopped at start: " + Tail(log);
            return false;
        }
        if (PQping(probe.c_str()) == PQPING_OK) {
            // Drops the message of an earlier failed attempt.
            error.clear();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
    error = "postgres did not accept connections within 6 s: " + Tail(log);
    return false;
}

TestPostgres::~TestPostgres()
{
    if (pid > 0) {
        // An immediate stop: nothing of a throw-away cluster needs keeping.
        kill(pid, SIGQUIT);
        int status = 0;
        // Waits up to 2 s (200 times 10 ms). Once the process is reaped, the kill with signal 0
        // below fails and SIGKILL is skipped.
        for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) != pid; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (kill(pid, 0) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

std::string TestPostgres::Program(const std::string& name) const
{
    return binDir + "/" + name;
}

std::string TestPostgres::Query(const std::string& uri, const std::string& sql, bool& ok) const
{
    // The final 1 in the connect call makes libpq expand the URI given as dbname; the password
    // travels beside it, so URIs can be passed around without it.
    const char* keys[] = {"dbname", "password", nullptr};
    const char* values[] = {uri.c_str(), password.c_str(), nullptr};
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdbParams(keys, values, 1), &PQfinish);
    ok = false;
    if (PQstatus(conn.get()) != CONNECTION_OK) return PQerrorMessage(conn.get());
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), sql.c_str()), &PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) return PQresultErrorMessage(result.get());
    ok = true;
    // A statement without rows gives empty text with ok true; so does an SQL null.
    return PQntuples(result.get()) > 0 ? PQgetvalue(result.get(), 0, 0) : std::string();
}

std::string TestPostgres::NewDatabase()
{
    // The first database of process 4211 is kingdoms_4211_1. The name goes into the SQL unquoted,
    // so it must stay lower-case letters, digits and underscores.
    const std::string name = "kingdoms_" + std::to_string(getpid()) + "_" + std::to_string(++databases);
    const std::string base = "postgresql://kingdoms@127.0.0.1:" + std::to_string(port) + "/";
    bool ok = false;
    const std::string answer = Query(base + "postgres", "CREATE DATABASE " + name, ok);
    // The URI is returned in either case; a failure shows in Error().
    if (!ok) error = "CREATE DATABASE failed: " + answer;
    return base + name;
}
