#pragma once
// A scene with the root object built as the start step builds it, a fixed clock, and one ordered list
// of what happened: the stand-ins' calls, the real managers' start-up lines and the state entries.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppShell.h"
#include "app/GameManager.h"
#include "battle/run/BattleManager.h"
#include "core/settings/Global.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        Global::ResetDefaults();
        engine::Time::Reset();
        engine::Time::SetClock(std::make_shared<engine::TestClock>(1.0 / 60.0));
        engine::Log::SetEcho(false);
        StandInCalls::SetSink([this](const std::string& call) { calls.push_back(call); });
        BattleManager::SetManagerTrace([this](const std::string& step) {
            if (step.rfind("BattleManager.", 0) == 0) calls.push_back(step);
        });
        logHook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType) {
            for (const char* line : kWatchedLines) {
                if (message.find(line) != std::string::npos) calls.push_back(line);
            }
        });
        scene = std::make_unique<engine::Scene>();
    }

    void TearDown() override
    {
        scene.reset();
        StandInCalls::SetSink(nullptr);
        BattleManager::SetManagerTrace(nullptr);
        engine::Log::RemoveHook(logHook);
        engine::Log::SetEcho(true);
        engine::Time::SetClock(nullptr);
        ResetSingletonsForTests();
    }

    GameManager* Boot()
    {
        GameManager* root = AppShell::BuildRootScene();
        return root;
    }
    void Frames(int n)
    {
        engine::FrameLoop loop;
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
    // Frames (with the real clock's pace for I/O) until the condition holds; false after 10 s.
    bool FramesUntil(const std::function<bool()>& condition)
    {
        engine::FrameLoop loop;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            loop.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The game's settings point at a local server while this lives.
    struct ClientSettings {
        template <class Server>
        explicit ClientSettings(const Server& server)
        {
            Global::LoadSettings(server.ClientSettingsPath());
        }
        ~ClientSettings() { Global::LoadSettings(Global::SettingsPath()); }
    };
    // The calls recorded from now on.
    void Mark() { calls.clear(); }

    static constexpr const char* kWatchedLines[] = {"初始化aaMgr",
                                                    "事件系统初始化",
                                                    "Timer 初始化--->",
                                                    "DataManager 初始化--->",
                                                    "Enter CheckVersion",
                                                    "Enter UpdateBundle",
                                                    "GameStatus--->InitGame",
                                                    "Enter Login",
                                                    "Enter EnterGame",
                                                    "Enter EnterBattle",
                                                    "功能模块加载",
                                                    "游戏暂停",
                                                    "游戏开始",
                                                    "程序销毁",
                                                    "红点系统初始化",
                                                    "NetManager 初始化--->",
                                                    "UserData 初始化--->",
                                                    "GlobalConfigSavaData 保存成功",
                                                    "HeroRateSaveData 保存成功",
                                                    "SeedSaveData 保存成功",
                                                    "清除游戏数据"};

    std::vector<std::string> calls;
    std::unique_ptr<engine::Scene> scene;
    int logHook = 0;
};
