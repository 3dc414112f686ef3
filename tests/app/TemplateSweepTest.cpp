/*
 * Collects the app's templates from two folders, parses them and checks their component names
 * against the registry, then makes an instance of each while a log hook gathers complaints.
 * Unresolved references surface only as log messages, so the hook is what turns them into
 * failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppShell.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"

namespace {

// A missing folder gives an empty list, where the iterator would throw. Directory order is
// unspecified, so sorting keeps failures in the same order from run to run.
std::vector<std::filesystem::path> Templates(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    if (!std::filesystem::exists(folder)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".prefab") found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Every template loads, names only registered components, and every reference its components read
// (a path from the template's root) finds its object and component: an instance made under an
// inactive parent reads all its properties without waking anything up.
TEST(TemplateSweepTest, EveryTemplateLoadsAndEveryReferenceResolves)
{
    engine::UiSystem::RegisterComponents();
    engine::WidgetsStartStep({});
    AppShell::RegisterComponents();
    const std::filesystem::path bin(KINGDOMS_BIN_DIR);
    std::vector<std::filesystem::path> files = Templates(bin / "assets" / "UIPrefabs");
    for (const auto& file : Templates(bin / "resources" / "Prefabs")) files.push_back(file);
    // Keeps the sweep from passing with nothing to check, for instance when the folders are
    // missing.
    ASSERT_GE(files.size(), 10u);

    engine::Scene scene;
    engine::SceneObject* shelf = engine::SceneObject::Create("Shelf");
    shelf->SetActive(false);
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = engine::Template::Parse(text.str(), file.stem().string());
        // Ends the whole test, since parsed.value is used below; an unknown component only adds a
        // failure.
        ASSERT_TRUE(parsed) << file << ": " << parsed.error;
        for (const std::string& type : parsed.value->ComponentTypes()) {
            EXPECT_TRUE(engine::IsComponentRegistered(type)) << file << " names the unknown component " << type;
        }
        std::vector<std::string> problems;
        // Added and removed per file, so messages are blamed on the right template. It refers to
        // this iteration's list and must be gone before that list is. Plain log lines are ignored;
        // warnings count.
        int hook = engine::Log::AddHook([&](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Log) problems.push_back(message);
        });
        engine::Instantiate(*parsed.value, shelf);
        engine::Log::RemoveHook(hook);
        for (const std::string& problem : problems) ADD_FAILURE() << file << ": " << problem;
    }
}

}  // namespace
