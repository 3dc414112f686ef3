/*
 * Checks how a scene-bound singleton comes into being, is found and ends. Instance returns a
 * component already placed in the scene, or else creates one on a new object named after the type.
 * Destroying it sets a per-type quitting flag that makes Instance return null until
 * ResetSingletonsForTests clears it.
 */
#include <gtest/gtest.h>

#include "core/singleton/SceneSingleton.h"
#include "core/singleton/SingletonReset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

class PoolLike : public SceneSingleton<PoolLike> {};
class SoundLike : public SceneSingleton<SoundLike> {};

class SceneSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSingletonsForTests(); }
    void TearDown() override { ResetSingletonsForTests(); }
    // Constructed before SetUp and destroyed after TearDown, so both resets run while a scene
    // exists.
    engine::Scene scene;
};

int CountNamed(const std::string& name)
{
    int n = 0;
    // Looks at top-level objects only; children are not counted.
    for (int i = 0; i < engine::Scene::Current().TopLevelCount(); ++i) {
        n += engine::Scene::Current().GetTopLevel(i)->Name() == name ? 1 : 0;
    }
    return n;
}

TEST_F(SceneSingletonTest, MadeOnceOnAnObjectNamedAfterTheType)
{
    PoolLike* first = PoolLike::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "PoolLike_Singleton");
    EXPECT_EQ(PoolLike::Instance(), first);
    EXPECT_EQ(CountNamed("PoolLike_Singleton"), 1);
    EXPECT_FALSE(first->Object().KeepAcrossScenes());
}

TEST_F(SceneSingletonTest, AComponentAlreadyInTheSceneIsFound)
{
    engine::SceneObject* holder = engine::SceneObject::Create("Audio");
    SoundLike* placed = holder->AddComponent<SoundLike>();
    EXPECT_EQ(SoundLike::Instance(), placed);
    EXPECT_EQ(CountNamed("SoundLike_Singleton"), 0);
}

TEST_F(SceneSingletonTest, AfterOneIsDestroyedTheTypeYieldsNoneForGood)
{
    PoolLike* first = PoolLike::Instance();
    engine::Destroy(&first->Object());
    // Even a new component placed in the scene must not be picked up once the flag is set.
    engine::SceneObject::Create("Other")->AddComponent<PoolLike>();
    EXPECT_EQ(PoolLike::Instance(), nullptr);
    EXPECT_TRUE(PoolLike::ApplicationIsQuiting());
    // The flag belongs to one type, so SoundLike is unaffected.
    EXPECT_NE(SoundLike::Instance(), nullptr);
}

TEST_F(SceneSingletonTest, TestResetForgetsTheQuittingFlag)
{
    engine::Destroy(&PoolLike::Instance()->Object());
    ASSERT_EQ(PoolLike::Instance(), nullptr);
    ResetSingletonsForTests();
    EXPECT_NE(PoolLike::Instance(), nullptr);
}

}  // namespace
