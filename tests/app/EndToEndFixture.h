#pragma once
// The app as a player starts it, on its own content beside the binary: fresh managers, settings and
// preferences, the real sprites, and the UI test driver (fixed clock, real hit test, screenshots in
// build/screenshots/). Error and exception lines are collected in errors and printed when the test
// fails.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "core/settings/Global.h"
#include "core/singleton/SingletonReset.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/Scene.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/CatalogSprites.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"

class EndToEndFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        Global::ResetDefaults();
        engine::Preferences::DeleteAll();
        engine::Log::SetEcho(false);
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
        });
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
        engine::CatalogSprites::Clear();
        engine::CatalogSprites::Install();
        engine::UiSystem::RegisterComponents();
        engine::WidgetsStartStep({});
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // A test stopped by a failed wait never reaches its own check of these lines: they explain it.
        if (HasFailure())
            for (const std::string& error : errors) std::fprintf(stderr, "logged error: %s\n", error.c_str());
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
        ResetSingletonsForTests();
    }
    // Frames of the fixed clock, at the server's pace while a call is in flight, until the condition
    // holds; false after that many real seconds.
    bool FramesUntil(const std::function<bool()>& condition, int seconds = 20)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver.Frames(1);
        }
        return true;
    }
    bool FramesUntil(GameManager* root, EGameState state, int limit)
    {
        for (int i = 0; i < limit && root->CurGameState() != state; ++i) driver.Frames(1);
        return root->CurGameState() == state;
    }
    // The player's saved data says the first-run tutorial is finished ("Guide" is 1), as after a first
    // run: for tests of the screens it would otherwise cover. The tutorial's own test starts without it.
    static void MarkTutorialDone() { engine::Preferences::SetInt("Guide", 1); }
    std::string Shot(const std::string& name) const { return (folder / name).string(); }
    // A first new run as a player starts it in the lobby: the stages tab's start, the camp choice's new
    // run with the camp shown, and the starting set `set` (from 0) that a first run of the lowest
    // difficulty offers. `until` runs frames until its condition holds or gives up; false when a step
    // does not come.
    bool StartNewRunFromLobby(const std::function<bool(const std::function<bool()>&)>& until, int chosen = 0)
    {
        const std::string start = "Canvas/0/UIMainPanel(Clone)/Views/PveView/BtnStart";
        const std::string camp = "Canvas/1/UICampPanel(Clone)/Buttons/StartBtn";
        const std::string set = "Canvas/3/UINewbiePanel(Clone)/Sets/Set" + std::to_string(chosen) + "/SelectBtn";
        const std::string levels = "Canvas/1/UIBattlePanel(Clone)/LevelSelectPlane";
        if (!until([&] { return driver.IsActive(start); }) || !driver.Press(start)) return false;
        if (!until([&] { return driver.IsActive(camp); }) || !driver.Press(camp)) return false;
        if (!until([&] { return driver.IsActive(set); })) return false;
        driver.Seconds(0.5);
        if (!driver.Press(set)) return false;
        return until([&] { return driver.IsActive(levels) && !driver.Exists(set); });
    }
    // A first start's way in, by clicks: once the login panel shows, the agreement is ticked and the
    // guest button and its dialog pressed. False when a step is missing after the wait.
    bool GuestLoginByClicks(const std::function<bool(const std::function<bool()>&)>& until)
    {
        const std::string login = "Canvas/1/UILoginPanel(Clone)";
        if (!until([&] { return driver.IsActive(login + "/OptionView/GuestBtn"); })) return false;
        driver.Frames(2);
        if (!driver.Press(login + "/Agreement/Toggle") || !driver.Press(login + "/OptionView/GuestBtn")) return false;
        const std::string confirm = "Canvas/4/UIConfirmPanel(Clone)/Window/SingleButton";
        if (!until([&] { return driver.IsActive(confirm); })) return false;
        driver.Frames(2);
        return driver.Press(confirm);
    }

    // The weekly reward teaser opens over the first lobby of a day (the server's weekly reward is on);
    // tests about other screens close it as a player would. True when it is not (or no longer) shown.
    bool CloseTheWeeklyTeaser(int frames = 90)
    {
        const std::string close = "Canvas/3/UIRankPreviewPanel(Clone)/Window/CloseBtn";
        for (int i = 0; i < frames && !driver.IsActive(close); ++i) driver.Frames(1);
        if (!driver.IsActive(close)) return true;
        driver.Frames(2);
        if (!driver.Press(close)) return false;
        for (int i = 0; i < frames && driver.Exists(close); ++i) driver.Frames(1);
        return !driver.IsActive(close);
    }

    const std::filesystem::path folder = std::filesystem::path(KINGDOMS_BIN_DIR).parent_path() / "screenshots";
    engine::Scene scene;
    engine::UiDriver driver;
    std::vector<std::string> errors;
    int hook = 0;
};
