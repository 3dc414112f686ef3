/*
 * Holds the run-time globals with their start-up values and turns the JSON settings file into one
 * GameSettings object. Settings() loads the file on first use, LoadSettings() swaps in another on
 * demand, and both work on the single optional behind Loaded(). Parsing is tolerant: a missing or
 * wrongly typed entry falls back to its default, so only a file that cannot be opened or is not a
 * JSON object makes LoadSettings() return false.
 */
#include "core/settings/Global.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/log/RyxDebug.h"
#include "engine/AppData.h"

int Global::advideoNum = 10;
float Global::playCaedSpeed = 1.0f;
ChannelEneum Global::channelEneum = ChannelEneum::guest;
float Global::CardScoreTime = 1.0f;
float Global::ScreenRate = 0.5625f;
std::string Global::GameType = "new";
EServiceURL Global::CurServiceURL = EServiceURL::Test;

namespace {

// Created at the first call, so the initialisation order of other source files does not matter.
// Empty means no load was tried yet.
std::optional<GameSettings>& Loaded()
{
    static std::optional<GameSettings> settings;
    return settings;
}

std::string Text(const nlohmann::json& node, const char* key)
{
    auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

GameSettings Parse(const nlohmann::json& root, const std::string& path)
{
    GameSettings settings;
    if (auto servers = root.find("servers"); servers != root.end() && servers->is_object()) {
        // In the order of EServiceURL, which indexes serverUrls; reordering one without the other
        // would pair an environment with the wrong address.
        static const char* const names[] = {"OnLine", "Prepare", "Test", "Dalvo"};
        for (std::size_t i = 0; i < settings.serverUrls.size(); ++i) settings.serverUrls[i] = Text(*servers, names[i]);
    }
    settings.aesKey = Text(root, "aesKey");
    settings.appVersion = Text(root, "appVersion");
    settings.privacyPolicyUrl = Text(root, "privacyPolicyUrl");
    settings.chatGroupUrl = Text(root, "chatGroupUrl");
    settings.userAgreementUrl = Text(root, "userAgreementUrl");
    if (auto loopback = root.find("loopbackImages"); loopback != root.end() && loopback->is_boolean())
        settings.loopbackImages = loopback->get<bool>();
    if (auto http = root.find("http"); http != root.end() && http->is_object()) {
        for (auto [key, target] :
             {std::pair{"timeOut", &settings.httpTimeOut}, std::pair{"retryInterval", &settings.httpRetryInterval}}) {
            auto found = http->find(key);
            // A negative or non-numeric entry keeps the default, so a timeOut of -1 with a
            // retryInterval of 0 gives 6 and 0.
            if (found != http->end() && found->is_number() && found->get<double>() >= 0) *target = found->get<double>();
        }
    }
    if (auto ad = root.find("ad"); ad != root.end() && ad->is_object()) {
        settings.adAppId = Text(*ad, "appId");
        settings.adAppName = Text(*ad, "appName");
        settings.adLogTag = Text(*ad, "logTag");
        settings.adDefaultSlot = Text(*ad, "defaultSlot");
        settings.adBannerSlot = Text(*ad, "bannerSlot");
        settings.adLocalConfig = Text(*ad, "localConfig");
        if (auto seconds = ad->find("videoSeconds"); seconds != ad->end() && seconds->is_number())
            settings.adVideoSeconds = std::max(0.0, seconds->get<double>());
        if (auto extra = ad->find("extraData"); extra != ad->end() && extra->is_object()) {
            for (const auto& [key, value] : extra->items()) {
                if (value.is_string()) settings.adExtraData[key] = value.get<std::string>();
            }
        }
        if (auto slots = ad->find("slots"); slots != ad->end() && slots->is_object()) {
            for (const auto& [purpose, list] : slots->items()) {
                if (!list.is_array()) continue;
                // The entry is created before its ids are checked, so a purpose whose array holds
                // no strings still appears, with an empty list.
                std::vector<std::string>& ids = settings.adSlots[purpose];
                for (const auto& id : list) {
                    if (id.is_string()) ids.push_back(id.get<std::string>());
                }
            }
        }
    }
    if (auto login = root.find("loginPlatform"); login != root.end() && login->is_object()) {
        settings.loginClientId = Text(*login, "clientId");
        settings.loginClientToken = Text(*login, "clientToken");
        settings.loginPlatformDirectory = Text(*login, "directory");
        // A relative directory is taken from the settings file's folder, not the working
        // directory: "accounts" named in /opt/game/settings.json becomes /opt/game/accounts.
        if (!settings.loginPlatformDirectory.empty() && settings.loginPlatformDirectory.front() != '/')
            settings.loginPlatformDirectory =
                (std::filesystem::path(path).parent_path() / settings.loginPlatformDirectory).string();
    }
    return settings;
}

}  // namespace

// Repeats the initial values at the top, so change both together; the loaded settings stay as they
// are.
void Global::ResetDefaults()
{
    advideoNum = 10;
    playCaedSpeed = 1.0f;
    channelEneum = ChannelEneum::guest;
    CardScoreTime = 1.0f;
    ScreenRate = 0.5625f;
    GameType = "new";
    CurServiceURL = EServiceURL::Test;
}

std::string Global::SettingsPath()
{
    // A variable set to the empty text counts as unset.
    if (const char* path = std::getenv("KINGDOMS_SETTINGS"); path && *path) return path;
    return engine::AppData::BinaryFolder() + "/resources/settings.json";
}

bool Global::LoadSettings(const std::string& path)
{
    // Comes before any failure can return: the optional then holds a default object, so Settings()
    // can dereference it and does not try a failing file again.
    Loaded().emplace();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        RyxDebug::LogError("settings file missing: " + path);
        return false;
    }
    // The false turns parse exceptions off; bad JSON comes back as a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        RyxDebug::LogError("settings file is not a JSON object: " + path);
        return false;
    }
    Loaded() = Parse(root, path);
    return true;
}

const GameSettings& Global::Settings()
{
    if (!Loaded()) LoadSettings(SettingsPath());
    return *Loaded();
}
