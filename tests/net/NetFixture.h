#pragma once
// A scene with the API client on a test clock, its settings pointing at a local game server, the
// stand-ins' calls and the log collected, a fake app shell that records the state changes, and the
// real panel manager with the app's confirm dialog and toast, whose dialogs and toasts tests read.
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
#include "config/DataManager.h"
#include "core/assets/AaMgr.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/SingletonReset.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/content/ContentCatalog.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"
#include "net/NetManager.h"
#include "support/TestSettings.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/UIConfirmPanel.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiComponents.h"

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
        StartPanels();
        net = NetManager::Instance();
        net->Init();
    }

    // The app's dialog and toast templates are loaded first, so both open before the call that asks
    // returns, as they do in the running game once they were used.
    void StartPanels()
    {
        engine::UiSystem::RegisterComponents();
        engine::WidgetsStartStep({});
        RegisterUiComponents();
        engine::SceneObject* uiRoot = engine::CreateUiRoot();
        tipsRoot = engine::SceneObject::Create("TipsRoot", uiRoot);
        Table::DataManager& data = Table::DataManager::Instance();
        data.SetTextLoader([](const std::string& fileName, std::function<void(const std::string*)> done) {
            const std::string text =
                fileName == "tbui"
                    ? R"([{"id": 1, "name": "确认框", "path": "UIConfirmPanel/UIConfirmPanel", "layer": "4", "destroy": false}])"
                    : "[]";
            done(&text);
        });
        data.Init();
        data.InitTable();
        AaMgr::Instance().Init();
        int cached = 0;
        for (const char* path : {"UIConfirmPanel/UIConfirmPanel", "UICommon/MessageTips"}) {
            AaMgr::Instance().LoadGameObjectAsync(path, [&cached](TemplatePtr t) { cached += t ? 1 : 0; });
        }
        for (int i = 0; i < 5 && cached < 2; ++i) engine::ContentCatalog::Main().Poll();
        ASSERT_EQ(cached, 2);
        UIManager::Instance().Init();
    }
    // The open confirm dialog, or none.
    UIConfirmPanel* Dialog() const
    {
        if (!UIManager::Instance().IsOpening(UIID::UIConfirmPanel)) return nullptr;
        return dynamic_cast<UIConfirmPanel*>(UIManager::Instance().GetPanel(UIID::UIConfirmPanel));
    }
    // "kind title content" of the open dialog; empty when none is open.
    std::string DialogShown() const
    {
        UIConfirmPanel* dialog = Dialog();
        if (!dialog) return {};
        return std::to_string(static_cast<int>(dialog->Kind())) + " " + dialog->title->GetText() + " " +
               dialog->content->GetText();
    }
    void CloseDialog()
    {
        if (UIConfirmPanel* dialog = Dialog()) dialog->CloseUI(false);
    }
    // Toasts whose text begins with prefix (a toast keeps its text after it faded).
    int ToastsShown(const std::string& prefix) const
    {
        int n = 0;
        for (engine::SceneObject* toast : tipsRoot->Children()) {
            const MessageTips* tips = toast->GetComponent<MessageTips>();
            n += tips && tips->Message().rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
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
        Global::LoadSettings(TestSettings::Path());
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
    void LogIn(const std::string& player = "{}") { server.SeedPlayer(player, playerId, net->token); }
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
    engine::SceneObject* tipsRoot = nullptr;
    long long playerId = 0;
};
