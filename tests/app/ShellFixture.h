#pragma once
// A scene with the root object built as the start step builds it, a fixed clock, and one ordered list
// of what happened: the stand-ins' calls, the real managers' start-up lines and the state entries.
// The content is the app's own, plus probe templates for the lobby panels that are not built yet:
// a ProbePanel records "Show <id>" and "Hide <id>" in the same list.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OverlayContentBackend.h"
#include "app/AppShell.h"
#include "app/GameManager.h"
#include "battle/run/BattleManager.h"
#include "core/settings/Global.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/SingletonReset.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/content/ContentCatalog.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/testing/ServerPace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"
#include "support/TestSettings.h"
#include "ui/panels/UIBase.h"

// Points at the running fixture's list. Panels are created from a template by type name and get no
// constructor arguments, so they find the list here. Null outside a test, when calls go
// unrecorded.
inline std::vector<std::string>* probeCalls = nullptr;

// One type serves four templates; only the uiID held by the base tells their entries apart. A
// panel whose uiID is 7 records "Show 7" and later "Hide 7".
class ProbePanel : public UIBase {
public:
    void Init() override {}
    void Show(const engine::Args&) override
    {
        if (probeCalls) probeCalls->push_back("Show " + std::to_string(uiID));
    }
    void Hide() override
    {
        if (probeCalls) probeCalls->push_back("Hide " + std::to_string(uiID));
    }
    void Dispose() override {}
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before anything is hooked up, so managers left by an earlier test in this process
        // do not carry state into this one.
        ResetSingletonsForTests();
        Global::ResetDefaults();
        engine::Time::Reset();
        engine::Time::SetClock(std::make_shared<engine::TestClock>(kStep));
        engine::Log::SetEcho(false);
        StandInCalls::SetSink([this](const std::string& call) { calls.push_back(call); });
        BattleManager::SetManagerTrace([this](const std::string& step) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "BattleManager.Init" is kept, while "Other.BattleManager.Init" is not.
            if (step.rfind("BattleManager.", 0) == 0) calls.push_back(step);
        });
        logHook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            for (const char* line : kWatchedLines) {
                // Records the watched fragment, not the whole message, so text around it cannot
                // upset a comparison: "Enter Login now" goes in as "Enter Login". A message
                // holding two fragments adds two entries, in table order.
                if (message.find(line) != std::string::npos) calls.push_back(line);
            }
            // Separate from the watch above: an error that contains a watched fragment lands in
            // both lists. Warnings are not collected.
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
        });
        probeCalls = &calls;
        auto content = std::make_unique<OverlayContentBackend>();
        for (const char* path : {"UIMainPanel/UIMainPanel", "UIPlayerInfoPanel/UIPlayerInfoPanel",
                                 "UIGameDefeatedUI/UIGameDefeatedUI", "UILastLevelWin/UILastLevelWin"}) {
            content->AddFile(std::string("UIPrefabs/") + path + ".prefab",
                             R"({"name": "Probe", "components": [{"type": "ProbePanel"}]})");
        }
        // Ownership moves to the catalog here and the local pointer is left null, so the probe
        // files have to be added before this line.
        engine::ContentCatalog::SetMain(std::move(content));
        engine::UiSystem::RegisterComponents();
        engine::UiSystem::Install();
        engine::WidgetsStartStep({});
        // The registration outlasts a single test while SetUp runs for each one, so the check
        // keeps the type from being registered twice.
        if (!engine::IsComponentRegistered("ProbePanel")) engine::RegisterComponent<ProbePanel>("ProbePanel");
        scene = std::make_unique<engine::Scene>();
    }

    void TearDown() override
    {
        // What went wrong in the app, for a failure that does not say it itself.
        if (HasFailure())
            for (const std::string& error : errors) std::fprintf(stderr, "logged error: %s\n", error.c_str());
        // Goes first, while the sinks, the hook and the probe list are still connected: what
        // objects report as they are destroyed still reaches a live list.
        scene.reset();
        probeCalls = nullptr;
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
        // This callback and the next two captured this fixture, which gtest destroys after the
        // test. Left in place, they would write into a dead object during the next one.
        StandInCalls::SetSink(nullptr);
        BattleManager::SetManagerTrace(nullptr);
        engine::Log::RemoveHook(logHook);
        engine::Log::SetEcho(true);
        engine::Time::SetClock(nullptr);
        ResetSingletonsForTests();
    }

    // Runs no frames itself; a test steps on from here with Frames or FramesUntil.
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
    // Frames (at the server's pace while a call is in flight) until the condition holds; false after
    // 10 s.
    bool FramesUntil(const std::function<bool()>& condition)
    {
        engine::FrameLoop loop;
        // Real time, not the test clock, since a server answers in real time. The condition is
        // tested before the deadline, so one that already holds runs no frame, and one met by the
        // last frame counts even past 10 s.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::FrameAtServerPace(kStep, [&loop] { loop.RunFrame(); });
        }
        return true;
    }
    // The game's settings point at a local server while this lives.
    struct ClientSettings {
        // Any type with ClientSettingsPath() will do, so this header needs no server include.
        template <class Server>
        explicit ClientSettings(const Server& server)
        {
            Global::LoadSettings(server.ClientSettingsPath());
        }
        // Goes back to the test settings, not to whatever was loaded before, so these objects do
        // not nest.
        ~ClientSettings() { Global::LoadSettings(TestSettings::Path()); }
    };
    // Frames until the state is reached (at most the given number); false when it is not.
    bool FramesUntil(GameManager* root, EGameState state, int limit = 200)
    {
        engine::FrameLoop loop;
        // The limit counts frames: 200 at 1/60 s is about 3.3 s of game time. The state is looked
        // at only between frames, so one entered and left within a single frame is missed.
        for (int i = 0; i < limit && root->CurGameState() != state; ++i) loop.RunFrame();
        return root->CurGameState() == state;
    }
    // The calls recorded from now on.
    void Mark() { calls.clear(); }

    // Shared by the test clock and the server-paced frames, so both use the same step.
    static constexpr double kStep = 1.0 / 60.0;
    // Matched byte for byte against the log. A reworded log line drops out of the list without an
    // error, and a new entry here shows up in the recorded order of any test that triggers it.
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
                                                    "AdManager 初始化--->",
                                                    "AdManager 释放--->",
                                                    "UserData 初始化--->",
                                                    "GlobalConfigSavaData 保存成功",
                                                    "HeroRateSaveData 保存成功",
                                                    "SeedSaveData 保存成功",
                                                    "HeroSaveData 保存成功",
                                                    "HeroGameSaveData 保存成功",
                                                    "ShopSaveData 保存成功",
                                                    "LabelSaveData 保存成功",
                                                    "ZhengLingSaveData 保存成功",
                                                    "JinNangSaveData 保存成功",
                                                    "英雄说话初始化完成",
                                                    "清除游戏数据",
                                                    "UIManager 初始化--->",
                                                    "打开界面-->UICoinbarPilePanel.prefab",
                                                    "打开界面-->UILoginPanel.prefab",
                                                    "关闭界面-->UILoginPanel.prefab"};

    std::vector<std::string> calls;
    std::vector<std::string> errors;  // error and exception lines, printed when the test fails
    std::unique_ptr<engine::Scene> scene;
    // Set by AddHook in SetUp and needed by TearDown to remove that same hook.
    int logHook = 0;
};
