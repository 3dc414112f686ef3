// kingdoms-server: the local game server for play and tests. Prints "kingdoms-server listening on
// HOST:PORT" once it accepts connections; SIGTERM or SIGINT stop it.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/Log.h"
#include "server/GameConfigFile.h"
#include "server/GameDatabase.h"
#include "server/GameServer.h"
#include "server/ServerSettings.h"
#include "server/ServerTables.h"

int main(int argc, char** argv)
{
    std::string error;
    auto settings = ServerSettings::Load(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!settings) {
        std::fprintf(stderr, "kingdoms-server: %s\n", error.c_str());
        return 2;
    }
    // Owner-only as the game's own folder is: narrowed when made here, and always at its default place;
    // a folder the user named and made is left as it is.
    std::error_code failed;
    const bool made = std::filesystem::create_directories(settings->dataDir, failed);
    if (made || !settings->dataDirNamed)
        std::filesystem::permissions(settings->dataDir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, failed);
    engine::Log::SetEcho(false);
    engine::Log::SetLogFile(settings->dataDir + "/kingdoms-server.log");

    auto tables = ServerTables::Load(settings->tablesDir, error);
    if (!tables) {
        std::fprintf(stderr, "kingdoms-server: %s\n", error.c_str());
        return 2;
    }
    if (!tables->LoadCoupons(settings->couponsFile, error)) {
        std::fprintf(stderr, "kingdoms-server: %s\n", error.c_str());
        return 2;
    }
    auto config = GameConfigFile::Load(GameConfigFile::DefaultPath(), error);
    if (!config) {
        std::fprintf(stderr, "kingdoms-server: %s\n", error.c_str());
        return 2;
    }
    auto database = std::make_unique<GameDatabase>();
    if (!database->Open(settings->dataDir + "/kingdoms-server.sqlite", error)) {
        std::fprintf(stderr, "kingdoms-server: %s\n", error.c_str());
        return 2;
    }

    // Signals wait on their own thread, so the stop runs outside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const std::string host = settings->host;
    GameServer server(std::move(*settings), std::move(*tables), std::move(*config), std::move(database));
    const int port = server.Bind(error);
    if (port < 0) {
        std::fprintf(stderr, "kingdoms-server: %s\n", error.c_str());
        return 1;
    }
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    std::printf("kingdoms-server listening on %s:%d\n", host.c_str(), port);
    std::fflush(stdout);
    server.Serve();
    // A stop that did not come from a signal leaves the waiter blocked: wake it.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
