/*
 * Silences the log echo and puts a test clock under the engine's time for each test, then undoes
 * both afterwards. Tests create objects in the scene, step it with Frames, and ask what was
 * logged.
 */
#pragma once
// A fresh scene, a fixed-step clock and a log capture for scene tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture()
    {
        engine::Log::SetEcho(false);
        engine::Time::Reset();
        engine::Time::SetClock(clock);
        // The hook keeps a pointer to this fixture, so the destructor has to remove it before
        // logged goes away.
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            logged.push_back({type, message});
        });
        scene = std::make_unique<engine::Scene>();
    }
    ~SceneFixture() override
    {
        // The scene goes first, while the log hook and test clock are still in place, so lines
        // logged by destroy hooks still reach logged.
        scene.reset();
        engine::Log::RemoveHook(hook);
        engine::Time::SetClock(nullptr);
        engine::Time::Reset();
        engine::ClearQuitRequest();
        engine::Log::SetEcho(true);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    int CountLogged(engine::LogType type) const
    {
        int n = 0;
        // Each comparison adds 1 for a match and 0 otherwise.
        for (const auto& entry : logged) n += entry.type == type;
        return n;
    }
    bool LoggedContaining(engine::LogType type, const std::string& part) const
    {
        for (const auto& entry : logged)
            if (entry.type == type && entry.message.find(part) != std::string::npos) return true;
        return false;
    }

    struct Entry {
        engine::LogType type;
        std::string message;
    };
    std::shared_ptr<engine::TestClock> clock = std::make_shared<engine::TestClock>(0.1);
    std::unique_ptr<engine::Scene> scene;
    engine::FrameLoop loop;
    std::vector<Entry> logged;
    int hook = 0;
};
