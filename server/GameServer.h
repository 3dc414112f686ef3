#pragma once
// The HTTP side of the local game server: every API path, each body decrypted and each answer
// encrypted with the settings' key, the player taken from the "X-T" token only, resent requests
// answered from the stored answer of their request id, and (when enabled) the test-control paths.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "server/AccountRules.h"
#include "server/AchievementRules.h"
#include "server/EconomyRules.h"
#include "server/FaultInjector.h"
#include "server/GameConfigFile.h"
#include "server/GameDatabase.h"
#include "server/GameRules.h"
#include "server/HeroRules.h"
#include "server/LobbyRules.h"
#include "server/MailRules.h"
#include "server/RankRules.h"
#include "server/SeedChallengeRules.h"
#include "server/ServerSettings.h"
#include "server/ServerTables.h"

class BoundedHttpServer;
namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

class GameServer {
public:
    GameServer(ServerSettings settings, ServerTables tables, GameConfigFile config,
               std::unique_ptr<GameDatabase> database);
    // With the shipped game configuration (GameConfigFile::DefaultPath); throws std::runtime_error
    // when it cannot be read.
    GameServer(ServerSettings settings, ServerTables tables, std::unique_ptr<GameDatabase> database);
    ~GameServer();

    // Binds (port 0: any free one) and returns the port, or -1 with a reason naming the address and
    // port in error; a port in use is an error.
    int Bind(std::string& error);
    // Serves until Stop(); call after Bind.
    void Serve();
    // Stop() before Serve() has begun has nothing to stop: wait for Serving() first.
    void Stop();
    bool Serving() const;

    // Milliseconds since 1970 as the rules see them: the system clock plus the test clock offset.
    int64_t NowMillis() const;

    // One API call as routed: decrypts, answers (or applies an armed fault) and encrypts into response.
    void HandleApi(const std::string& path, const httplib::Request& request, httplib::Response& response);

private:
    void Route();
    void WireRankings();
    // The plain answer envelope of one decrypted request.
    std::string Answer(const std::string& path, const std::string& token, const std::string& requestId,
                       const std::string& body);
    Reply Dispatch(const std::string& path, int64_t player, const std::string& body);
    bool ApplyFault(const Fault& fault, httplib::Response& response);
    void PruneAnswers(int64_t now);
    // The server's lock, held for a request when the store serves one at a time (SQLite); PostgreSQL
    // runs requests side by side, each in its own transaction.
    std::unique_lock<std::mutex> TakeTurn();
    void SendEnvelope(httplib::Response& response, const std::string& envelope);

    ServerSettings settings;
    ServerTables tables;
    GameConfigFile config;
    std::unique_ptr<GameDatabase> database;
    std::mutex stateMutex;
    std::atomic<int64_t> clockOffsetMillis{0};
    std::atomic<int64_t> lastPruneMillis{0};
    FaultInjector faults;
    std::unique_ptr<GameRules> rules;
    std::unique_ptr<AccountRules> accounts;
    std::unique_ptr<AchievementRules> achievements;
    std::unique_ptr<RankRules> ranks;
    std::unique_ptr<SeedChallengeRules> challenges;
    std::unique_ptr<MailRules> mail;
    std::unique_ptr<HeroRules> heroes;
    std::unique_ptr<LobbyRules> lobby;
    std::unique_ptr<EconomyRules> economy;
    std::unique_ptr<BoundedHttpServer> http;
};
