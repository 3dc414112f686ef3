/*
 * Puts up the engine, UI and managers that the panel tests need, and takes them down in an order
 * that keeps hooks and objects valid. SetUp leaves the panel manager unstarted so that a test can
 * still edit the tables map; StartManager then loads the tables and starts it. From there a test
 * asks for a panel and runs frames, in which templates load and timers advance. Results are read
 * from the panel log, the collected errors and the scene tree.
 */
#pragma once
// A scene with the UI root and the tips root, a fake content catalogue serving test templates (and,
// on request, the real ones), a UI table, and the panel manager initialised. Frames run the real
// frame loop with the timer and the panel manager ticked as the root object ticks them.
// TestPanel records its lifecycle as "Init 4", "Show 4 <first argument>", "Hide 4", "Dispose 4".
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/DataManager.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/settings/Global.h"
#include "core/singleton/SingletonReset.h"
#include "core/timer/Timer.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/FakeContentBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"
#include "support/InMemoryTables.h"
#include "ui/panels/UIBase.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiComponents.h"

// An inline function with a static local gives the test sources that include this header one
// common log. It outlives a test, so SetUp empties it.
inline std::vector<std::string>& PanelLog()
{
    static std::vector<std::string> log;
    return log;
}

class TestPanel : public UIBase {
public:
    void Init() override { PanelLog().push_back("Init " + std::to_string(uiID)); }
    void Show(const engine::Args& args) override
    {
        // A first argument that is absent or not a string adds nothing, so the line is then just
        // "Show 4".
        std::string first = args.Is<std::string>(0) ? " " + args.Get<std::string>(0) : "";
        PanelLog().push_back("Show " + std::to_string(uiID) + first);
    }
    void Hide() override { PanelLog().push_back("Hide " + std::to_string(uiID)); }
    void Dispose() override { PanelLog().push_back("Dispose " + std::to_string(uiID)); }
};

class PanelFixture : public ::testing::Test {
protected:
    static constexpr int kKept = 4;       // layer 0, kept
    static constexpr int kDestroyed = 5;  // layer 1, destroyed at close
    static constexpr int kNoPanel = 60;   // template without a panel component
    static constexpr int kMissing = 61;   // template that does not load

    // The registry turns a path such as Test/Kept into UIPrefabs/Test/Kept.prefab. Layers are
    // text, which lets row 62 carry one that is not a number.
    static std::string DefaultUiTable()
    {
        return R"([
{"id": 1, "name": "确认框", "path": "UIConfirmPanel/UIConfirmPanel", "layer": "4", "destroy": false},
{"id": 4, "name": "kept", "path": "Test/Kept", "layer": "0", "destroy": false},
{"id": 5, "name": "destroyed", "path": "Test/Destroyed", "layer": "1", "destroy": true},
{"id": 12, "name": "info", "path": "Test/Info", "layer": "3", "destroy": true},
{"id": 15, "name": "defeat", "path": "Test/Defeat", "layer": "3", "destroy": true},
{"id": 23, "name": "profile", "path": "Test/Profile", "layer": "3", "destroy": true},
{"id": 24, "name": "login", "path": "Test/Login", "layer": "1", "destroy": true},
{"id": 28, "name": "加载", "path": "UILoadingPanel/UILoadingPanel", "layer": "7", "destroy": false},
{"id": 46, "name": "货币飞行", "path": "UICoinbarPilePanel/UICoinbarPilePanel", "layer": "7", "destroy": false},
{"id": 51, "name": "获得奖励", "path": "UICommonRewardPanel/UICommonRewardPanel", "layer": "4", "destroy": true},
{"id": 56, "name": "rank preview", "path": "Test/RankPreview", "layer": "3", "destroy": true},
{"id": 60, "name": "no panel", "path": "Test/NoPanel", "layer": "3", "destroy": true},
{"id": 61, "name": "missing", "path": "Test/Missing", "layer": "3", "destroy": true},
{"id": 62, "name": "bad layer", "path": "Test/Kept", "layer": "x", "destroy": true}
])";
    }

    void SetUp() override
    {
        // Managers left by an earlier test must go before anything here registers with their
        // successors.
        ResetSingletonsForTests();
        Global::ResetDefaults();
        PanelLog().clear();
        engine::Time::Reset();
        // Each frame counts as a sixtieth of a second whatever the machine's speed, and Seconds
        // depends on this step.
        engine::Time::SetClock(std::make_shared<engine::TestClock>(1.0 / 60.0));
        engine::Log::SetEcho(false);
        auto owned = std::make_unique<engine::FakeContentBackend>();
        // The plain pointer is taken before ownership moves to the catalogue. It stays valid until
        // TearDown installs another backend.
        fake = owned.get();
        engine::ContentCatalog::SetMain(std::move(owned));
        // The hook captures this fixture, so TearDown has to remove it before the fixture dies.
        // Warnings and plain messages are not collected.
        errorHook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
        // Held by pointer so that TearDown decides when the scene dies, and made before the UI
        // root that lives in it.
        scene = std::make_unique<engine::Scene>();
        engine::UiSystem::RegisterComponents();
        engine::UiSystem::Install();
        engine::WidgetsStartStep({});
        RegisterUiComponents();
        // Component registrations outlast a test, so the second test in a process finds the name
        // already taken.
        if (!engine::IsComponentRegistered("TestPanel")) engine::RegisterComponent<TestPanel>("TestPanel");
        uiRoot = engine::CreateUiRoot();
        tipsRoot = engine::SceneObject::Create("TipsRoot", uiRoot);
        for (const char* name : {"Kept", "Destroyed", "Other", "Info", "Defeat", "Profile", "Login", "RankPreview"}) {
            fake->AddFile(
                std::string("UIPrefabs/Test/") + name + ".prefab",
                std::string(R"({"name": ")") + name +
                    R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"type": "TestPanel"}]})");
        }
        // This template loads but carries no panel component, unlike a template that cannot be
        // loaded.
        fake->AddFile("UIPrefabs/Test/NoPanel.prefab", R"({"name": "NoPanel"})");
        tables["tbui"] = DefaultUiTable();
        EventMgr::Instance().Init();
        Timer::Instance().Init();
        AaMgr::Instance().Init();
        // The timer runs before the panel manager within a frame. The hook uses the singletons and
        // captures nothing from the fixture.
        tickHook = engine::AddFrameHook(engine::FramePhase::Tick, "test tick", [] {
            Timer::Instance().Update();
            UIManager::Instance().Update();
        });
    }

    void TearDown() override
    {
        // Ticking stops first. The scene then goes while the error hook and the managers still
        // exist, because objects being destroyed may log or call them. The singletons are reset
        // last.
        engine::RemoveFrameHook(tickHook);
        scene.reset();
        engine::Log::RemoveHook(errorHook);
        engine::Log::SetEcho(true);
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
        engine::Time::SetClock(nullptr);
        ResetSingletonsForTests();
    }

    // Loads the tables given so far and initialises the panel manager.
    void StartManager()
    {
        // The registry is filled from tbui during Init, so the tables must be loaded first, and
        // later edits to the map have no effect on it.
        LoadTables(tables);
        UIManager::Instance().Init();
    }

    // Serves the real file of the built content folder at the same address.
    void AddRealFile(const std::string& address)
    {
        std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/" + address, std::ios::binary);
        // A fatal assertion leaves this function only; the calling test goes on without the file.
        ASSERT_TRUE(in) << address;
        std::stringstream text;
        text << in.rdbuf();
        fake->AddFile(address, text.str());
    }
    void AddCommonAtlas()
    {
        AddRealFile("Atlas/Common.spriteatlasv2");
        AddRealFile("Atlas/Common.png");
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
    // Adding a half rounds to the nearest frame, so 0.3 s gives 18 frames even if the product
    // falls just short of 18.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::vector<std::string>& Log() { return PanelLog(); }
    // Matches part of a message, so a test need not repeat the whole text.
    bool HasError(const std::string& part) const
    {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }
    // The index is a child position under the UI root. MainUI is at 0, Error at 6 and TopUI at 8.
    engine::SceneObject* Layer(int index) const { return uiRoot->GetChild(index); }

    // Not owned: the content catalogue holds the backend.
    engine::FakeContentBackend* fake = nullptr;
    std::map<std::string, std::string> tables;
    std::unique_ptr<engine::Scene> scene;
    engine::SceneObject* uiRoot = nullptr;
    engine::SceneObject* tipsRoot = nullptr;
    std::vector<std::string> errors;
    engine::FrameLoop loop;
    int errorHook = 0;
    int tickHook = 0;
};
