/*
 * Checks how the server's connection limits are read: usable defaults when none are given, the
 * given values when they are, and a refusal naming the setting when one is zero or negative. Each
 * case goes through a settings file on disk, as the server's own start does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "LocalGameServer.h"
#include "server/ServerSettings.h"

namespace {

// The file is complete before Load opens it, because the temporary stream closes at the end of its
// statement, and it is removed whatever the outcome. The data folder does not exist, so loading
// settings must not depend on it.
std::optional<ServerSettings> LoadWith(const nlohmann::json& localServer, std::string& error)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kingdoms-server-settings-" + std::to_string(::getpid()) + ".json"))
            .string();
    std::ofstream(path) << nlohmann::json{{"aesKey", LocalGameServer::TestKey}, {"localServer", localServer}}.dump();
    auto settings = ServerSettings::Load({"--settings", path, "--data", "/nonexistent/kingdoms"}, error);
    std::filesystem::remove(path);
    return settings;
}

TEST(ServerSettingsTest, ConnectionLimitsHaveSaneDefaultsAndAreRead)
{
    std::string error;
    auto defaults = LoadWith(nlohmann::json::object(), error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_GE(defaults->backlog, SOMAXCONN);
    EXPECT_GT(defaults->workers, defaults->connectionsPerAddress);  // one address never holds every worker
    EXPECT_GT(defaults->keepAliveSeconds, 0);
    EXPECT_GT(defaults->requestTimeoutSeconds, 0);

    auto given = LoadWith({{"backlog", 8192},
                           {"workers", 32},
                           {"keepAliveSeconds", 2},
                           {"requestTimeoutSeconds", 3},
                           {"connectionsPerAddress", 5}},
                          error);
    ASSERT_TRUE(given) << error;
    EXPECT_EQ(given->backlog, 8192);
    EXPECT_EQ(given->workers, 32);
    EXPECT_EQ(given->keepAliveSeconds, 2);
    EXPECT_EQ(given->requestTimeoutSeconds, 3);
    EXPECT_EQ(given->connectionsPerAddress, 5);
}

// Each setting is tried alone with 0 and with -1, ten loads in all. The others keep their
// defaults, so the name in the error can only come from the bad one.
TEST(ServerSettingsTest, ALimitThatCannotWorkIsRefusedByName)
{
    for (const char* key :
         {"backlog", "workers", "keepAliveSeconds", "requestTimeoutSeconds", "connectionsPerAddress"}) {
        for (int value : {0, -1}) {
            std::string error;
            EXPECT_FALSE(LoadWith({{key, value}}, error)) << key << " " << value;
            EXPECT_NE(error.find(key), std::string::npos) << error;
        }
    }
}

}  // namespace
