#pragma once
// A scene with the API client on a test clock, its settings pointing at a local game server, the
// stand-ins' calls and the log collected, and a fake app shell that records the state changes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "net/NetManager.h"

class FakeShell : public engine::Component, public GameShell {
public:
    std::vector<EGameState> states;
    bool changeAccount = false;

    void ChangeGameStatus(EGameState state) override { states.push_back(state); }
    void EnterGame(bool, EBattleType) override {}
    EGameState CurGameState() const override { return states.empty() ? EGameState::None : states.back(); }
    EGameState PreGameState() const override { return EGameState::None; }
    bool ChangeAccount() const override { return changeAccount; }
    void SetChangeAccount(bool value) override { changeAccount = value; }
    EBattleType CurBattleType() const override { return EBattleType::Normal; }
    void SetBattleType(EBattleType) override {}
};

class NetFixture : public ::testing::Test {
protected:
    explicit NetFixture(LocalGameServer::Options options = {}, double step = 1.0 / 100.0)
        : server(options), clock(std::make_shared<engine::TestClock>(step))
    {}

    void SetUp() override
    {
        ASSERT_TRUE(server.Running());
        ResetSingletonsForTests();
        // A store of its own: the preferences of other test processes stay untouched.
        engine::Preferences::Open(server.DataDir() + "/prefs.sqlite");
        Global::ResetDefaults();
        Global::LoadSettings(server.ClientSettingsPath());
        engine::Time::Reset();
        engine::Time::SetClock(clock);
        StandInCalls::SetSink([this](const std::string& call) { calls.push_back(call); });
        scene = std::make_unique<engine::Scene>();
        shell = engine::SceneObject::Create("Shell")->AddComponent<FakeShell>();
        GameShell::Install(*shell);
        net = NetManager::Instance();
        net->Init();
    }

    void TearDown() override
    {
        if (HasFailure()) {
            for (const LogLine& line : log.lines) std::fprintf(stderr, "log: %s\n", line.message.c_str());
        }
        engine::Http::CancelAll();
        scene.reset();
        StandInCalls::SetSink(nullptr);
        engine::Time::SetClock(nullptr);
        ResetSingletonsForTests();
        engine::Preferences::Close();
        Global::LoadSettings(Global::SettingsPath());
    }

    // Frames until the condition holds, each about one clock step of real time so server delays and
    // time-outs keep their proportions; false after the real-time limit.
    bool FramesUntil(const std::function<bool()>& condition, double realSeconds = 10, bool paced = true)
    {
        engine::FrameLoop loop;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            loop.RunFrame();
            if (paced) std::this_thread::sleep_for(std::chrono::duration<double>(clock->Step()));
        }
        return true;
    }
    void Frames(int count)
    {
        engine::FrameLoop loop;
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    void LogIn(const std::string& spec = "{}") { server.SeedPlayer(spec, playerId, net->token); }
    nlohmann::json State() { return nlohmann::json::parse(server.State(playerId)); }
    void Fault(const std::string& json)
    {
        ASSERT_NE(server.Control("/test/fault", json).find("ok"), std::string::npos);
    }
    int CountCalls(const std::string& prefix) const
    {
        int n = 0;
        for (const auto& call : calls) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    LocalGameServer server;
    std::shared_ptr<engine::TestClock> clock;
    std::unique_ptr<engine::Scene> scene;
    FakeShell* shell = nullptr;
    NetManager* net = nullptr;
    LogCapture log;
    std::vector<std::string> calls;
    long long playerId = 0;
};
