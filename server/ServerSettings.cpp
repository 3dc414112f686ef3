/*
 * Builds the server's start settings in layers: the struct's defaults, then the JSON settings
 * file, then the command line. The arguments are walked first because they can name the file, but
 * their values wait in optionals until the file has been read. Checks on the key, host and port
 * run on the merged result, and empty folder settings get their default places last. Any failure
 * returns none, with a message for main to print.
 */
#include "server/ServerSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <arpa/inet.h>
#include <nlohmann/json.hpp>

#include "engine/AppData.h"
#include "protocol/AES.h"

namespace {

std::optional<int> ParsePort(const std::string& text)
{
    // Five characters at most keep the value within 99999, so the sum cannot overflow before the
    // range check: "70000" gets that far and is refused there, while "00080" gives 80.
    if (text.empty() || text.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return std::nullopt;
    return value;
}

std::string DefaultSettingsPath()
{
    // A variable set to an empty text counts as unset.
    if (const char* env = std::getenv("KINGDOMS_SETTINGS"); env && *env) return env;
    return engine::AppData::BinaryFolder() + "/resources/settings.json";
}

template <class T>
void ReadIf(const nlohmann::json& section, const char* key, T& target)
{
    // A missing key or a value of another JSON type leaves the target as it was, so the default
    // survives: "port": "8080" in quotes is ignored, not converted.
    auto it = section.find(key);
    if (it == section.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) target = it->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) target = it->get<bool>();
    } else {
        if (it->is_number_integer()) target = it->get<T>();
    }
}

}  // namespace

bool IsLoopbackHost(const std::string& host)
{
    if (host == "localhost" || host == "::1") return true;
    in_addr address{};
    // Takes dotted IPv4 text only and looks up no names, so a host name other than localhost is
    // refused.
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

std::optional<ServerSettings> ServerSettings::Load(const std::vector<std::string>& args, std::string& error)
{
    ServerSettings settings;
    std::string settingsPath = DefaultSettingsPath();
    std::optional<std::string> host, dataDir, tablesDir;
    std::optional<int> port;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option given last without its value matches no branch below but the error one.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--test-control") {
            settings.testControl = true;
        } else if (hasValue && arg == "--settings") {
            settingsPath = args[++i];
        } else if (hasValue && arg == "--host") {
            host = args[++i];
        } else if (hasValue && arg == "--port") {
            port = ParsePort(args[++i]);
            if (!port) {
                error = "--port needs a number from 0 to 65535";
                return std::nullopt;
            }
        } else if (hasValue && arg == "--data") {
            dataDir = args[++i];
        } else if (hasValue && arg == "--tables") {
            tablesDir = args[++i];
        } else {
            error = "unknown or incomplete option: " + arg +
                    " (options: --settings FILE --host ADDR --port N --data DIR --tables DIR --test-control)";
            return std::nullopt;
        }
    }

    std::ifstream in(settingsPath, std::ios::binary);
    if (!in) {
        error = "settings file missing: " + settingsPath;
        return std::nullopt;
    }
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // check turns into an error.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "settings file is not a JSON object: " + settingsPath;
        return std::nullopt;
    }
    ReadIf(root, "aesKey", settings.aesKey);
    if (auto section = root.find("localServer"); section != root.end() && section->is_object()) {
        ReadIf(*section, "host", settings.host);
        ReadIf(*section, "port", settings.port);
        ReadIf(*section, "dataDir", settings.dataDir);
        ReadIf(*section, "tablesDir", settings.tablesDir);
        ReadIf(*section, "couponsFile", settings.couponsFile);
        ReadIf(*section, "adInStageLimit", settings.adInStageLimit);
        ReadIf(*section, "adAssetCost", settings.adAssetCost);
        ReadIf(*section, "newPlayerIngot", settings.newPlayerIngot);
        ReadIf(*section, "runCostIngot", settings.runCostIngot);
        // Each name is paired with a pointer to its field, so one loop reads and checks them all.
        // A limit of 0 or less ends the load instead of being raised to 1.
        for (auto [key, limit] : {std::pair{"backlog", &settings.backlog}, std::pair{"workers", &settings.workers},
                                  std::pair{"connectionsPerAddress", &settings.connectionsPerAddress},
                                  std::pair{"keepAliveSeconds", &settings.keepAliveSeconds},
                                  std::pair{"requestTimeoutSeconds", &settings.requestTimeoutSeconds}}) {
            ReadIf(*section, key, *limit);
            if (*limit < 1) {
                error = "settings " + settingsPath + ": localServer." + key + " must be at least 1";
                return std::nullopt;
            }
        }
    }
    if (auto section = root.find("loginPlatform"); section != root.end() && section->is_object())
        ReadIf(*section, "directory", settings.platformDirectory);
    // A relative directory is taken from the settings file's folder, not the working directory:
    // "accounts" beside /srv/game/settings.json becomes /srv/game/accounts.
    if (!settings.platformDirectory.empty() && settings.platformDirectory.front() != '/')
        settings.platformDirectory =
            (std::filesystem::path(settingsPath).parent_path() / settings.platformDirectory).string();
    if (host) settings.host = *host;
    if (port) settings.port = *port;
    if (dataDir) settings.dataDir = *dataDir;
    if (tablesDir) settings.tablesDir = *tablesDir;

    // A malformed key ends the start here with its reason, before any socket is opened.
    if (auto key = AES::KeyBytes(settings.aesKey); !key) {
        error = "settings " + settingsPath + ": aesKey: " + key.Error();
        return std::nullopt;
    }
    if (!IsLoopbackHost(settings.host)) {
        error = "refusing to listen on " + settings.host + ": the local server binds to loopback addresses only";
        return std::nullopt;
    }
    if (settings.port < 0 || settings.port > 65535) {
        error = "settings " + settingsPath + ": localServer.port is out of range";
        return std::nullopt;
    }
    // Must be noted before the next line fills in the default. main uses it to leave the
    // permissions of an existing folder alone when the user named it.
    settings.dataDirNamed = !settings.dataDir.empty();
    if (settings.dataDir.empty()) settings.dataDir = engine::AppData::Folder() + "/server";
    if (settings.tablesDir.empty()) settings.tablesDir = engine::AppData::BinaryFolder() + "/assets/Table";
    if (settings.couponsFile.empty())
        settings.couponsFile = engine::AppData::BinaryFolder() + "/server-data/coupons.json";
    return settings;
}
