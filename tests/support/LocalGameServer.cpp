/*
 * Runs the kingdoms-server program as a child process in a temporary folder and talks to it over
 * loopback HTTP. The constructor writes the settings and calls Start, which forks, learns the port
 * from the child's first output line and writes matching client settings. Control posts plain JSON
 * to the test endpoints, while Call encrypts the body and decrypts the answer as a game client
 * would. The folder outlives a restart and goes only with the object, after the server has ended.
 */
#include "LocalGameServer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "protocol/AES.h"

namespace {

std::string NewFolder()
{
    // mkdtemp replaces the six X in place, so the string must be writable, and afterwards it holds
    // the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kingdoms-server-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

void WriteJson(const std::string& path, const nlohmann::json& json)
{
    std::ofstream(path) << json.dump(2);
}

}  // namespace

LocalGameServer::LocalGameServer() : LocalGameServer(Options{})
{}

LocalGameServer::LocalGameServer(Options options_) : options(options_), dataDir(NewFolder())
{
    serverSettings = dataDir + "/server-settings.json";
    platformDirectory = dataDir + "/login-platform.json";
    // Both this file and the server settings must exist before Start, because the settings point
    // to it and the child is given their path.
    WritePlatformDirectory(DefaultPlatformDirectory());
    nlohmann::json local = {{"host", "127.0.0.1"},
                            {"adInStageLimit", options.adInStageLimit},
                            {"connectionsPerAddress", options.connectionsPerAddress},
                            {"workers", options.workers}};
    // The password goes into the settings file; the command line carries only the store.
    if (!options.storePassword.empty()) local["storePassword"] = options.storePassword;
    WriteJson(serverSettings,
              {{"aesKey", TestKey}, {"localServer", local}, {"loginPlatform", {{"directory", platformDirectory}}}});
    Start();
}

LocalGameServer::~LocalGameServer()
{
    // The server must have ended first, or it could still be writing into the folder being
    // removed. The error code overload keeps a failed removal from throwing out of the destructor.
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

// A server that fails to start does not throw here: port stays 0.
void LocalGameServer::Start()
{
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    const std::string binary = std::string(KINGDOMS_BIN_DIR) + "/kingdoms-server";
    const std::string tables = std::string(KINGDOMS_BIN_DIR) + "/assets/Table";
    // Taken before the fork so the child can compare. If the parent died before prctl took effect,
    // no death signal would ever come, and the changed parent id is the only sign.
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        // A test that crashes must not leave its server behind holding the runner's output pipe.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string state = dataDir + "/state";
        // A null here ends the argument list early, so control must remain the last argument
        // before the terminator.
        const char* control = options.testControl ? "--test-control" : static_cast<char*>(nullptr);
        if (options.store.empty())
            execl(binary.c_str(), binary.c_str(), "--settings", serverSettings.c_str(), "--port", "0", "--data",
                  state.c_str(), "--tables", tables.c_str(), control, static_cast<char*>(nullptr));
        else
            execl(binary.c_str(), binary.c_str(), "--settings", serverSettings.c_str(), "--port", "0", "--data",
                  state.c_str(), "--tables", tables.c_str(), "--store", options.store.c_str(), control,
                  static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves without running the test runner's exit
        // handlers in the child.
        _exit(127);
    }
    // While the parent held its own copy of the write end, a child that died silently would never
    // produce an end of file, and fgets would wait forever.
    close(out[1]);
    FILE* stream = fdopen(out[0], "r");
    char line[256] = {};
    port = 0;
    if (stream && std::fgets(line, sizeof line, stream)) {
        const std::string text = line;
        // The port follows the last colon: a line ending in ":41234" gives 41234. Port 0 on the
        // command line lets the system choose a free one.
        const size_t colon = text.rfind(':');
        if (text.rfind("kingdoms-server listening on", 0) == 0 && colon != std::string::npos)
            port = std::stoi(text.substr(colon + 1));
    }
    if (stream) std::fclose(stream);

    // Written on each start, since the port is known only now and a restart may bring a different
    // one.
    clientSettings = dataDir + "/client-settings.json";
    WriteJson(clientSettings,
              {{"servers", {{"OnLine", BaseUrl()}, {"Prepare", BaseUrl()}, {"Test", BaseUrl()}, {"Dalvo", BaseUrl()}}},
               {"aesKey", TestKey},
               {"appVersion", "1.0.0"},
               {"http", {{"timeOut", options.clientTimeOut}, {"retryInterval", options.clientRetryInterval}}},
               {"loginPlatform",
                {{"clientId", "testclient00000000"},
                 {"clientToken", "testtoken0000000000000000000000000000000"},
                 {"directory", platformDirectory}}},
               {"userAgreementUrl", "https://kingdoms.invalid/agreement"},
               {"privacyPolicyUrl", "https://kingdoms.invalid/privacy"},
               {"loopbackImages", true}});
}

std::string LocalGameServer::DefaultPlatformDirectory()
{
    return nlohmann::json{
        {"accounts",
         {{{"kid", "kid-zhao"}, {"macKey", "mac-zhao-5d1f"}, {"openId", "tp-1001"}, {"name", "赵子龙"}, {"avatar", ""}},
          {{"kid", "kid-ma"}, {"macKey", "mac-ma-77c2"}, {"openId", "tp-1002"}, {"name", "马孟起"}, {"avatar", ""}}}},
        {"device", {{"current", ""}, {"signIn", "account"}, {"signInKid", "kid-zhao"}}}}
        .dump(2);
}

void LocalGameServer::WritePlatformDirectory(const std::string& json) const
{
    std::ofstream(platformDirectory) << json;
}

void LocalGameServer::Stop()
{
    // Also guards the kill below: a pid of 0 or -1 would signal a whole group of processes instead
    // of one.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    // Idle keep-alive connections of the client hold the server's workers for a while: give a clean
    // stop a moment, then end it (its state is committed already).
    for (int i = 0; i < 30; ++i) {
        // Returns 0 while the child still runs. The 30 tries of 10 ms allow about 300 ms before
        // the SIGKILL.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    pid = -1;
}

// Ends the server without a SIGTERM, as a crash would, and starts it again on the same data folder
// and store, so only what was already stored survives.
void LocalGameServer::KillAndRestart()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }
    Start();
}

// Returns the body whatever the HTTP status; an empty string means no answer came, with reading
// limited to 10 seconds.
std::string LocalGameServer::Control(const std::string& path, const std::string& json) const
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    auto result = client.Post(path.c_str(), json, "application/json");
    return result ? result->body : std::string();
}

// When the answer is not a JSON object, id becomes 0 and token empty, so values from an earlier
// call never linger.
void LocalGameServer::SeedPlayer(const std::string& json, long long& id, std::string& token) const
{
    nlohmann::json answer = nlohmann::json::parse(Control("/test/player", json), nullptr, false);
    id = answer.is_object() ? answer.value("id", 0LL) : 0;
    token = answer.is_object() ? answer.value("token", std::string()) : std::string();
}

std::string LocalGameServer::State(long long id) const
{
    return Control("/test/state", nlohmann::json{{"id", id}}.dump());
}

// An encryption failure, no answer, a status other than 200 and an undecryptable body all give an
// empty string; a caller cannot tell them apart. The token header is sent even when empty, but the
// request id only when given.
std::string LocalGameServer::Call(const std::string& path, const std::string& plainBody, const std::string& token,
                                  const std::string& requestId) const
{
    auto body = AES::Encrypt(plainBody, TestKey);
    if (!body) return {};
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    httplib::Headers headers = {{"X-T", token}};
    if (!requestId.empty()) headers.emplace("X-REQ-ID", requestId);
    auto result = client.Post(path.c_str(), headers, body.Value(), "application/json");
    if (!result || result->status != 200) return {};
    auto plain = AES::Decrypt(result->body, TestKey);
    return plain ? plain.Value() : std::string();
}
