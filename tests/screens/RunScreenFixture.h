#pragma once
// The run screens on the app's own content: a scene with the UI root, the content folder beside the
// binary (templates, atlases, pictures), the authored tables (a test may replace some), the event
// bus, the timer and the panel manager ticked as the root object ticks them, a fight controller,
// and the UI test driver (fixed clock, real hit test, screenshots in build/screenshots/).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/UiDriver.h"

class GameControl;

class RunScreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the authored tables, those named in replacedTables replaced by the texts given there.
    void LoadTables();
    // A copy of the template at the content address ("UIPrefabs/....prefab") under parent (the main
    // layer when none), after its sprites have had frames to arrive.
    engine::SceneObject* Make(const std::string& address, engine::SceneObject* parent = nullptr);
    std::string PathOf(const engine::SceneObject& object) const;
    std::string Shot(const std::string& name) const;
    bool HasError(const std::string& part) const;
    // The run at level 1 of camp 1 on the first difficulty, at the given round with its gold and round states.
    static void StartLevelOne(int32_t round, int32_t gold, std::vector<int32_t> roundState);
    // A new run of camp 1 on the given seed and difficulty, set up as the app does (which opens the run
    // screen), left on its level select with the beginner heroes' popup closed.
    void StartSeededRun(int32_t seed, int32_t difficulty);
    // The text of an authored table ("tbzhentu"), for a test that replaces it by a changed copy.
    static std::string AuthoredTable(const std::string& name);
    // Whether a toast with the text shows; toasts are made from their template on first use, so
    // frames are run while none does.
    bool Toasted(const std::string& text) const;

    std::map<std::string, std::string> replacedTables;  // set before SetUp
    std::unique_ptr<engine::Scene> scene;
    engine::SceneObject* uiRoot = nullptr;
    engine::SceneObject* layer = nullptr;
    GameControl* fight = nullptr;
    std::unique_ptr<engine::UiDriver> driver;
    std::vector<std::string> errors;
    const std::filesystem::path shots = std::filesystem::path(KINGDOMS_BIN_DIR).parent_path() / "screenshots";

private:
    int errorHook = 0;
    int tickHook = 0;
};
