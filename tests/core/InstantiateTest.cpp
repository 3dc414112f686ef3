/*
 * Checks how EngineUtils makes scene objects, either from a prefab file found by path or by
 * copying a live object. The fixture writes its own prefabs and points the resource root at them
 * for the length of a test. Results are checked through the returned pointer, the callback and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/helpers/EngineUtils.h"
#include "engine/AppData.h"
#include "engine/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/LogCapture.h"

namespace {

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be read before SetRoot below, since TearDown puts this value back for the tests
        // that follow.
        previousRoot = engine::Resources::Root();
        // Each test process has its own data folder; a shared temp folder raced with parallel tests.
        root = engine::AppData::PathOf("instantiate-resources");
        std::filesystem::create_directories(root + "/Prefabs/UI/Tip");
        std::ofstream(root + "/Prefabs/UI/Tip/Tip.prefab") << R"({"children": [{"name": "Label"}]})";
        // This is valid JSON of the wrong shape: children is a number, not a list. The damage
        // therefore shows when the object is built, not when the text is parsed.
        std::ofstream(root + "/Prefabs/UI/Tip/Broken.prefab") << R"({"children": 3})";
        engine::Resources::SetRoot(root);
    }
    void TearDown() override { engine::Resources::SetRoot(previousRoot); }

    engine::Scene scene;
    std::string root;
    std::string previousRoot;
};

TEST_F(InstantiateTest, BuiltInTemplateIsMadeUnderTheParentAndHandedToTheCallback)
{
    engine::SceneObject* parent = engine::SceneObject::Create("Canvas");
    engine::SceneObject* seen = nullptr;
    engine::SceneObject* made =
        EngineUtils::InstantiateGameObject("Prefabs/UI/Tip/Tip", parent, [&](engine::SceneObject& o) { seen = &o; });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seen, made);
    EXPECT_EQ(made->Parent(), parent);
    // The prefab text gives its root no name, so "Tip" comes from the path and "(Clone)" is added
    // to it.
    EXPECT_EQ(made->Name(), "Tip(Clone)");
    EXPECT_NE(made->Find("Label"), nullptr);
}

TEST_F(InstantiateTest, MissingOrDamagedTemplateGivesNoneWithAnError)
{
    LogCapture log;
    EXPECT_EQ(EngineUtils::InstantiateGameObject("Prefabs/UI/Tip/Nothing", nullptr), nullptr);
    EXPECT_EQ(EngineUtils::InstantiateGameObject("Prefabs/UI/Tip/Broken", nullptr), nullptr);
    // One error for the absent file and one for the damaged one; neither case throws or leaves a
    // half-built object to the caller.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(InstantiateTest, CopyOfALiveObjectHasItsScaleReset)
{
    engine::SceneObject* original = engine::SceneObject::Create("Item");
    // A scale other than 1 is needed here, as otherwise a copied scale and a reset one would look
    // alike.
    original->Rect().SetLocalScale({2.f, 3.f, 1.f});
    engine::SceneObject* parent = engine::SceneObject::Create("List");
    engine::SceneObject* copy = nullptr;
    EngineUtils::InstantiateGameObject(*original, parent, [&](engine::SceneObject& o) { copy = &o; });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->Rect().LocalScale(), (engine::Vector3{1.f, 1.f, 1.f}));
}

}  // namespace
