/*
 * Checks the object pool: the first request loads a template, later ones are answered at once, and
 * returned items are parked for reuse until a sweep destroys them. Content comes from a fake
 * backend in memory, and time from a test clock that moves by a fixed step per frame. Loading and
 * sweeping therefore progress only when a test runs frames. The pool, the timer and the asset
 * manager are singletons, so the fixture sets them up in order and resets them at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AaMgr.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/singleton/SingletonReset.h"
#include "core/timer/Timer.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FakeContentBackend.h"

namespace {

// Despawn is given an item without a path, so the item has to name its own pool. The path is read
// from the prefab, which is how items of Other report a different path from the default.
class PoolItem : public engine::Component, public IPoolItem {
public:
    std::string GetAssetPath() const override { return path; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    std::string path = "UICommon/Item";

protected:
    void Deserialize(const engine::Properties& properties) override { properties.Read("path", path); }
};

class ObjectPoolManagerTest : public testing::Test {
protected:
    ObjectPoolManagerTest()
    {
        ResetSingletonsForTests();
        engine::Time::SetClock(std::make_shared<engine::TestClock>(1.0 / 60.0));
        engine::Log::SetEcho(false);
        auto owned = std::make_unique<engine::FakeContentBackend>();
        // Ownership moves to the catalog in the next line; this plain pointer stays for adding
        // files and counting reads, and is valid as long as the catalog keeps the backend.
        fake = owned.get();
        engine::ContentCatalog::SetMain(std::move(owned));
        // The registry outlives the fixture, which is built anew for each test, so the type is
        // registered just once per process.
        if (!engine::IsComponentRegistered("PoolItem")) engine::RegisterComponent<PoolItem>("PoolItem");
        fake->AddFile("UIPrefabs/UICommon/Item.prefab", R"({"name": "Item", "components": [{"type": "PoolItem"}]})");
        fake->AddFile("UIPrefabs/UICommon/Other.prefab",
                      R"({"name": "Other", "components": [{"type": "PoolItem", "path": "UICommon/Other"}]})");
        AaMgr::Instance().Init();
        Timer::Instance().Init();
        pool = ObjectPoolManager::Instance();
        pool->Init();
        parent = engine::SceneObject::Create("List");
        // Delays of the pool run on the Timer, which advances only when updated; the hook does so
        // once per frame.
        tick = engine::AddFrameHook(engine::FramePhase::Tick, "timer", [] { Timer::Instance().Update(); });
    }
    // A destructor body runs before the members are destroyed, so the singletons are reset while
    // the scene and its objects still exist.
    ~ObjectPoolManagerTest() override
    {
        engine::RemoveFrameHook(tick);
        engine::Log::SetEcho(true);
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
        engine::Time::SetClock(nullptr);
        ResetSingletonsForTests();
    }
    // The item handed out before Spawn returns, or none; a later delivery lands in `delivered`.
    PoolItem* SpawnNow(const std::string& path = "UICommon/Item")
    {
        const std::size_t before = delivered.size();
        pool->Spawn<PoolItem>(path, parent, [this](PoolItem* item) { delivered.push_back(item); });
        return delivered.size() > before ? delivered.back() : nullptr;
    }
    // Frames last 1/60 s. Adding 0.5 rounds to the nearest frame, since a product such as 1.9 * 60
    // may fall just under 114 and lose a frame: 0.05 s is 3 frames, 0.2 s is 12.
    void Seconds(double s)
    {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) loop.RunFrame();
    }

    engine::Scene scene;
    engine::FakeContentBackend* fake = nullptr;
    ObjectPoolManager* pool = nullptr;
    engine::SceneObject* parent = nullptr;
    engine::FrameLoop loop;
    std::vector<PoolItem*> delivered;
    int tick = 0;
};

TEST_F(ObjectPoolManagerTest, AFirstSpawnWaitsForTheTemplateThenTheKeptOneAnswersAtOnce)
{
    EXPECT_EQ(SpawnNow(), nullptr);
    Seconds(0.05);
    ASSERT_EQ(parent->ChildCount(), 1);
    EXPECT_TRUE(pool->HasTemplate("UICommon/Item"));
    PoolItem* second = SpawnNow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Object().Parent(), parent);
    EXPECT_TRUE(second->Object().ActiveSelf());
    // Two items were made from a single read, so the second came from the kept template.
    EXPECT_EQ(fake->ReadCount("UIPrefabs/UICommon/Item.prefab"), 1);
}

TEST_F(ObjectPoolManagerTest, DespawnParksAndSpawnHandsOutTheLastParked)
{
    // Loads the template; the item it delivers stays in use and is not among the two parked below.
    SpawnNow();
    Seconds(0.05);
    PoolItem* a = SpawnNow();
    PoolItem* b = SpawnNow();
    pool->Despawn(a);
    pool->Despawn(b);
    EXPECT_FALSE(b->Object().ActiveSelf());
    EXPECT_EQ(b->Object().Parent(), pool->Root());
    EXPECT_EQ(pool->ParkedCount("UICommon/Item"), 2);
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    PoolItem* got = nullptr;
    pool->Spawn<PoolItem>("UICommon/Item", other, [&](PoolItem* item) { got = item; });
    // Parked items come back last in, first out: b was parked after a. It is also moved to the
    // parent of the new request.
    EXPECT_EQ(got, b);
    EXPECT_TRUE(b->Object().ActiveSelf());
    EXPECT_EQ(b->Object().Parent(), other);
}

TEST_F(ObjectPoolManagerTest, AnEmptyPathOrAMissingTemplateCallsNothing)
{
    int called = 0;
    pool->Spawn<PoolItem>("", parent, [&](PoolItem*) { ++called; });
    pool->Spawn<PoolItem>("UICommon/Missing", parent, [&](PoolItem*) { ++called; });
    Seconds(0.1);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(ObjectPoolManagerTest, The21stParkedItemSweepsEveryPathTwoSecondsLater)
{
    SpawnNow();
    SpawnNow("UICommon/Other");
    Seconds(0.05);
    std::vector<PoolItem*> made;
    // Five items of Other and sixteen of Item: the limit of 20 counts parked items across paths,
    // as neither path reaches it alone.
    for (int i = 0; i < 21; ++i) made.push_back(SpawnNow(i < 5 ? "UICommon/Other" : "UICommon/Item"));
    // A handle turns empty once its object is destroyed, whereas the plain pointers in made would
    // dangle after the sweep.
    std::vector<engine::Handle<PoolItem>> parked(made.begin(), made.end());
    for (int i = 0; i < 20; ++i) pool->Despawn(made[i]);
    Seconds(2.5);
    EXPECT_EQ(pool->ParkedCount(), 20) << "20 parked items start no sweep";

    // The 21st parked item starts the two-second wait. Taking it out again brings the count back
    // to 20, yet the sweep still comes: nothing is gone after 1.9 s and everything parked is gone
    // after 2.1 s.
    pool->Despawn(made[20]);
    engine::Handle<PoolItem> rescued(SpawnNow());  // handed out during the wait: it survives
    ASSERT_TRUE(rescued);
    EXPECT_EQ(rescued.Get(), made[20]);
    Seconds(1.9);
    EXPECT_EQ(pool->ParkedCount(), 20);
    Seconds(0.2);
    EXPECT_EQ(pool->ParkedCount(), 0);
    int alive = 0;
    for (auto& item : parked) alive += item ? 1 : 0;
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(rescued);
}

TEST_F(ObjectPoolManagerTest, EveryMinuteParkedItemsAreSwept)
{
    SpawnNow();
    Seconds(0.05);
    engine::Handle<PoolItem> item(SpawnNow());
    pool->Despawn(item.Get());
    // With the 3 frames before it this makes 59.05 s, just short of the minute; the next wait ends
    // at 62.15 s, by when the item must be gone.
    Seconds(59);
    EXPECT_TRUE(item);
    Seconds(3.1);
    EXPECT_FALSE(item);
}

}  // namespace
