#pragma once
// What the local game server is told at start: where to listen, where to keep its state, the body key
// and the rules it applies. The settings file is the game's own (resources/settings.json beside the
// binary, or $KINGDOMS_SETTINGS, or --settings FILE), read for "aesKey" and the "localServer"
// section; the command line overrides the address, port, data folder and tables folder. The key is
// read from the file only, never from the command line, and is never logged.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 18080;  // 0: any free port (printed at start)
    std::string dataDir;
    bool dataDirNamed = false;  // given by the command line or the settings file, not the default
    std::string tablesDir;
    std::string couponsFile;  // the redeem codes (default: server-data/coupons.json beside the binary)
    std::string aesKey;
    bool testControl = false;  // the /test/ interface for fault injection, clock and seeded players
    int adInStageLimit = 10;   // rewarded-video grants of runs per day
    int adAssetCost = 20;      // diamonds charged for an in-run grant once the day's videos are used
    int newPlayerIngot = 50;   // gold bars of a new guest account
    int runCostIngot = 10;     // a run above the first difficulty
    // The login platform's account directory ("loginPlatform"."directory", relative to the settings
    // file): platform logins are trusted only for a key id and MAC key listed there.
    std::string platformDirectory;

    // What connections may hold. One address gets fewer connections than there are workers, so it can
    // never stop the service alone; a request must arrive whole within its time-out.
    int backlog = SOMAXCONN;  // a burst of connections waits rather than being dropped
    int workers = 32;
    int connectionsPerAddress = 16;
    int keepAliveSeconds = 5;        // an idle connection between two requests
    int requestTimeoutSeconds = 10;  // headers and body of one request, however they trickle in

    // Parses the command line and the settings file; none with a message in error on bad input.
    static std::optional<ServerSettings> Load(const std::vector<std::string>& args, std::string& error);
};

// True for 127.0.0.0/8, ::1 and "localhost": the only addresses the server binds to.
bool IsLoopbackHost(const std::string& host);
