#pragma once
// The lobby screens on the app's own content against a local game server: the run-screen fixture
// with the API client pointed at the server, the ranking, achievement and pop-up stores fresh, and
// helpers that seed players, play runs through the server and find the open panels.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "RunScreenFixture.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "engine/net/Http.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "net/NetManager.h"
#include "net/UIAchievementManager.h"
#include "net/UIRankManager.h"
#include "screens/lobby/LobbyComponents.h"
#include "support/SeededPlayers.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopManager.h"

class LobbyServerFixture : public RunScreenFixture {
protected:
    using Player = SeededPlayer;

    using Json = nlohmann::json;

    void SetUp() override
    {
        ASSERT_TRUE(server.Running());
        RunScreenFixture::SetUp();
        if (clockOfTheServer) TakeTheServersTime();
        RegisterLobbyComponents();
        Global::LoadSettings(server.ClientSettingsPath());
        NetManager::Instance()->Init();
        UIRankManager::Instance().Init();
        UIAchievementManager::Instance().Init();
        PopManager::Instance().Init();
    }
    void TearDown() override
    {
        engine::Http::CancelAll();
        RunScreenFixture::TearDown();
        Global::LoadSettings(Global::SettingsPath());
    }

    Player NewPlayer(const std::string& name)
    {
        Player player;
        server.SeedPlayer(Json{{"ingot", 1000}, {"maxOpenStage", 9}, {"userName", name}}.dump(), player.id,
                          player.token);
        return player;
    }
    // One run whose won rounds climb in order to the round (each level's boss round won).
    void Play(const Player& player, int stageType, int stage, int level, const std::string& score,
              const Json& heroes = Json::array({3, 5, 99999}))
    {
        const Json seed = Json::parse(server.Call(
            "/api/sd/get", Json{{"stageType", stageType}, {"stageMode", 1}, {"seed", 0}}.dump(), player.token));
        const int target = (stage - 1) * 3 + (level - 1);
        std::vector<std::pair<int, int>> won;
        for (int at = 3; at <= target; at += 3) won.push_back({at / 3 + 1, 1});
        if (target % 3 != 0) won.push_back({stage, level});
        int ts = 1;
        for (const auto& [atStage, atLevel] : won) {
            const Json entry = {{"ts", ts++},
                                {"uniqueId", seed["data"]["uniqueId"]},
                                {"pass", true},
                                {"stage", atStage},
                                {"level", atLevel},
                                {"maxScore", score},
                                {"jokers", heroes},
                                {"country", 10003},
                                {"levelInfos", {"3:2:5", "7:4:5"}}};
            ASSERT_NE(
                server.Call("/api/bh/report", Json{{"stageInfos", {entry}}}.dump(), player.token).find("\"code\":0"),
                std::string::npos);
        }
    }
    void Wear(const Player& player, int id)
    {
        ASSERT_NE(server.Call("/api/achm/put", Json{{"id", id}, {"status", 3}}.dump(), player.token).find("\"code\":0"),
                  std::string::npos);
    }
    void LogIn(const Player& player)
    {
        NetManager::Instance()->token = player.token;
        PlayerDataManager::Instance().SetPlayerId(player.id);
    }
    bool FramesUntil(const std::function<bool()>& condition, double realSeconds = 10)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    template <class T>
    T* Panel(int id)
    {
        return UIManager::Instance().IsOpening(id) ? dynamic_cast<T*>(UIManager::Instance().GetPanel(id)) : nullptr;
    }
    static std::string TextAt(const engine::SceneObject& root, const std::string& path)
    {
        const engine::SceneObject* found = root.Find(path);
        const engine::Text* text = found ? found->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none at " + path + ">";
    }
    static bool ActiveAt(const engine::SceneObject& root, const std::string& path)
    {
        const engine::SceneObject* found = root.Find(path);
        return found && found->ActiveInHierarchy();
    }
    std::string SpriteAt(const engine::SceneObject& root, const std::string& path) const
    {
        return driver->SpriteOf(root.Path() + "/" + path);
    }

    LocalGameServer server;
    // Set before SetUp: the client's test clock starts at the server's present instead of its fixed date.
    bool clockOfTheServer = false;
    // The server runs on real time and the client's clock moves by frames: dates the server sends read
    // right on a client clock set to the present, again after waits that let the two drift.
    void TakeTheServersTime()
    {
        driver->Clock().SetUtcMillis(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    }
};
