#pragma once
// The built kingdoms-server, started for one test on a free loopback port with its own data folder and
// the test-control interface, and stopped with the object. Settings files for it and for the client
// (pointing the Test environment at it, with shortened resend times unless asked otherwise) are written
// beside its data.
#include <string>

#include <sys/types.h>

class LocalGameServer {
public:
    // The same key as the committed settings file; tests only.
    static constexpr const char* TestKey = "cUwmnKV33jX8ITh2wgFNKzmyoQMDvoPfz9CO0jzasck=";

    struct Options {
        double clientTimeOut = 0.5;
        double clientRetryInterval = 0.1;
        int adInStageLimit = 10;
        bool testControl = true;  // the /test/ paths; without them no player can be seeded
        // Load tests call from one address with more connections than one player's share.
        int connectionsPerAddress = 16;
        int workers = 32;
        // --store for the server (empty: its SQLite file) and the store's password, written to its
        // settings file.
        std::string store;
        std::string storePassword;
    };

    LocalGameServer();
    explicit LocalGameServer(Options options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    bool Running() const { return pid > 0 && port > 0; }
    int Port() const { return port; }
    pid_t Pid() const { return pid; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }
    // A settings file for the game whose Test server is this one.
    const std::string& ClientSettingsPath() const { return clientSettings; }
    const std::string& DataDir() const { return dataDir; }

    // The login platform's directory, read by the server (accounts) and the client's platform
    // stand-in (accounts and "device": the signed-in account and the answer of a sign-in).
    const std::string& PlatformDirectoryPath() const { return platformDirectory; }
    static std::string DefaultPlatformDirectory();
    void WritePlatformDirectory(const std::string& json) const;

    // Kills the process with SIGKILL (nothing is flushed) and starts it again on the same data.
    void KillAndRestart();
    void Stop();

    // Test control (plain JSON on "/test/..."); the answer's body, empty when the call failed.
    std::string Control(const std::string& path, const std::string& json) const;
    // A guest player with these JSON members (ingot, diamond, lxFu, maxOpenStage, firstPass, ...);
    // fills id and token.
    void SeedPlayer(const std::string& json, long long& id, std::string& token) const;
    // The player's state as the server holds it (wallet, counts), as JSON text.
    std::string State(long long id) const;

    // One encrypted API call, synchronous, outside the game's transport: the decrypted envelope, or
    // empty when the call failed.
    std::string Call(const std::string& path, const std::string& plainBody, const std::string& token = "",
                     const std::string& requestId = "") const;

private:
    void Start();

    Options options;
    std::string dataDir;
    std::string serverSettings;
    std::string clientSettings;
    std::string platformDirectory;
    pid_t pid = -1;
    int port = 0;
};
