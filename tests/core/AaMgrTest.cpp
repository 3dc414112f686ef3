/*
 * Checks how AaMgr turns names into addresses, loads assets over later frames, caches them and
 * reports failures. The fixture puts a fake content backend behind the main catalogue, so a test
 * decides which files exist and can count how often each one is read. A typical test adds files,
 * makes a request, polls the catalogue to let the load finish, and then looks at the callback
 * results, the read counts and the collected error lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/assets/AaMgr.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/testing/FakeContentBackend.h"

namespace {

// The catalogue owns the fake backend, and the raw pointer kept here is only for setting it up and
// querying it. It may be used until the destructor installs another backend.
class AaMgrTest : public testing::Test {
protected:
    AaMgrTest()
    {
        // The singletons are reset before the fake is installed and AaMgr is initialised, so a
        // test does not start with assets cached by an earlier one.
        ResetSingletonsForTests();
        auto owned = std::make_unique<engine::FakeContentBackend>();
        fake = owned.get();
        engine::ContentCatalog::SetMain(std::move(owned));
        engine::Log::SetEcho(false);
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            // Only lines of type Error are collected; exceptions and ordinary messages are not
            // counted in errors.
            if (type == engine::LogType::Error) errors.push_back(message);
        });
        AaMgr::Instance().Init();
    }
    ~AaMgrTest() override
    {
        // The hook captures this, so it has to be removed before the fixture goes away.
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
        // The main catalogue outlives the fixture, so later tests in the same process get a local
        // backend again and not the fake.
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
    }

    // Opened in binary mode so that the bytes of a picture are not changed on any platform. A file
    // that cannot be opened gives an empty string.
    static std::string RealFile(const std::string& address)
    {
        std::ifstream in(std::string(KINGDOMS_BIN_DIR) + "/assets/" + address, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // An atlas consists of two files, its description and its picture, and both are needed before
    // a sprite can be handed out.
    void AddCommonAtlas()
    {
        fake->AddFile("Atlas/Common.spriteatlasv2", RealFile("Atlas/Common.spriteatlasv2"));
        fake->AddFile("Atlas/Common.png", RealFile("Atlas/Common.png"));
    }
    static void Poll(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) engine::ContentCatalog::Main().Poll();
    }

    engine::FakeContentBackend* fake = nullptr;
    std::vector<std::string> errors;
    int hook = 0;
};

TEST_F(AaMgrTest, ATableLoadsInALaterFrameAndIsThenCached)
{
    fake->AddFile("Table/tbhead.json", R"([{"id": 1, "path": "tou"}])");
    std::vector<std::string> got;
    AaMgr::Instance().LoadTableAsync("tbhead",
                                     [&](const TextAsset* asset) { got.emplace_back(asset ? asset->Text() : "none"); });
    // Nothing may be delivered inside the call for an asset that is not cached; the callback runs
    // during the Poll that follows.
    EXPECT_TRUE(got.empty());
    engine::ContentCatalog::Main().Poll();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], R"([{"id": 1, "path": "tou"}])");

    AaMgr::Instance().LoadTableAsync("tbhead",
                                     [&](const TextAsset* asset) { got.emplace_back(asset ? asset->Text() : "none"); });
    EXPECT_EQ(got.size(), 2u) << "a cached table calls back before the load returns";
    // The second request was answered from the cache, so the file has still been read only once.
    EXPECT_EQ(fake->ReadCount("Table/tbhead.json"), 1);
}

TEST_F(AaMgrTest, AFailedLoadLogsDeliversNoneAndIsTriedAgain)
{
    std::vector<bool> delivered;
    auto action = [&](const TextAsset* asset) { delivered.push_back(asset != nullptr); };
    AaMgr::Instance().LoadTableAsync("tbmissing", action);
    engine::ContentCatalog::Main().Poll();
    // A failed load still calls back, once, with a null asset.
    EXPECT_EQ(delivered, std::vector<bool>{false});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("资源加载失败：Table/tbmissing.json"), std::string::npos);

    // The file appears only now. Since a failure is not cached, the second request reads again and
    // succeeds, which gives two reads in total.
    fake->AddFile("Table/tbmissing.json", "[]");
    AaMgr::Instance().LoadTableAsync("tbmissing", action);
    engine::ContentCatalog::Main().Poll();
    EXPECT_EQ(delivered, (std::vector<bool>{false, true}));
    EXPECT_EQ(fake->ReadCount("Table/tbmissing.json"), 2);
}

TEST_F(AaMgrTest, EachLoaderTurnsItsNameIntoItsAddress)
{
    struct Case {
        const char* name;
        std::function<void(AaMgr&)> load;
        const char* address;
    };
    const std::vector<Case> cases = {
        {"table", [](AaMgr& m) { m.LoadTableAsync("tbhero", nullptr); }, "Table/tbhero.json"},
        {"sprite", [](AaMgr& m) { m.LoadSpriteAsync("UI/Loading/enter_bg", nullptr); }, "UI/Loading/enter_bg.png"},
        {"template", [](AaMgr& m) { m.LoadGameObjectAsync("UICommon/MessageTips", nullptr); },
         "UIPrefabs/UICommon/MessageTips.prefab"},
        {"hero", [](AaMgr& m) { m.LoadHeroSpriteAsync(ModelNameEnum::Battle, "hero_1"); }, "Hero/hero_1.png"},
        {"spell", [](AaMgr& m) { m.LoadFaShuSpriteAsync(ModelNameEnum::Battle, "fire"); }, "Icon/FaShu/fire.png"},
        {"atlas", [](AaMgr& m) { m.LoadSpriteAtlasAsync(AtlasName::JinNang, "x", nullptr); },
         "Atlas/JinNang.spriteatlasv2"},
    };
    // None of these files was added to the fake, so each load fails on purpose. The read count and
    // the first error line then show which address the loader built from the short name.
    for (const Case& c : cases) {
        // Errors are cleared for each case because errors[0] must belong to the loader just
        // called.
        errors.clear();
        c.load(AaMgr::Instance());
        Poll();
        EXPECT_EQ(fake->ReadCount(c.address), 1) << c.name;
        ASSERT_FALSE(errors.empty()) << c.name;
        EXPECT_NE(errors[0].find(c.address), std::string::npos) << c.name << ": " << errors[0];
    }
}

TEST_F(AaMgrTest, AnAtlasSpriteIsHandedOutByNameAndTheAtlasIsFetchedOnce)
{
    AddCommonAtlas();
    std::vector<std::string> got;
    auto keep = [&](engine::SpritePtr sprite) { got.push_back(sprite ? sprite->Name() : "none"); };
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Common, "icon_zuanshi", keep);
    EXPECT_TRUE(got.empty());
    // Several frames are allowed because the description and the picture both have to arrive.
    Poll(3);
    ASSERT_EQ(got, std::vector<std::string>{"icon_zuanshi"});
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Common, "icon_jintiao", keep);
    EXPECT_EQ(got.size(), 2u) << "a cached atlas answers before the call returns";
    // An unknown sprite name in a loaded atlas is silent: there is no callback, not even one with
    // a null sprite, so a caller cannot wait for an answer.
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Common, "no_such_sprite", keep);
    EXPECT_EQ(got.size(), 2u) << "a sprite the atlas lacks calls nothing";
    EXPECT_TRUE(errors.empty()) << "and logs nothing";
    EXPECT_EQ(fake->ReadCount("Atlas/Common.spriteatlasv2"), 1);
    EXPECT_EQ(fake->ReadCount("Atlas/Common.png"), 1);
}

TEST_F(AaMgrTest, AMissingAtlasIsAskedForOnceAndLoggedAtEveryRequest)
{
    int called = 0;
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Head, "head_1", [&](engine::SpritePtr) { ++called; });
    Poll();
    // A missing atlas differs from a missing table: the second request does not read the file
    // again and the callback is not run, but the error is logged once more.
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Head, "head_1", [&](engine::SpritePtr) { ++called; });
    Poll();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(fake->ReadCount("Atlas/Head.spriteatlasv2"), 1);
    int missing = 0;
    // Each comparison adds 0 or 1, so this counts only the lines about the atlas and passes over
    // other errors.
    for (const std::string& e : errors) missing += e.find("图集Head没有找到") != std::string::npos;
    EXPECT_EQ(missing, 2);
}

TEST_F(AaMgrTest, TwoRequestsBeforeTheFirstFinishesBothAskAndTheFirstIsCached)
{
    fake->AddFile("Table/tbtext.json", "[1]");
    int delivered = 0;
    AaMgr::Instance().LoadTableAsync("tbtext", [&](const TextAsset* a) { delivered += a != nullptr; });
    // Nothing is cached when the second request comes, and it does not join the first, so the file
    // is read twice and both callbacks get an asset.
    AaMgr::Instance().LoadTableAsync("tbtext", [&](const TextAsset* a) { delivered += a != nullptr; });
    Poll();
    EXPECT_EQ(delivered, 2);
    EXPECT_EQ(fake->ReadCount("Table/tbtext.json"), 2);
    EXPECT_TRUE(AaMgr::Instance().IsCached("Table/tbtext.json"));
}

TEST_F(AaMgrTest, AnAddressCachedAsOneKindDeliversNothingAsAnother)
{
    fake->AddFile("UIPrefabs/A.prefab", R"({"name": "A"})");
    TemplatePtr made;
    AaMgr::Instance().LoadGameObjectAsync("A", [&](TemplatePtr t) { made = t; });
    Poll();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "A");
    bool none = false;
    // This overload takes a full address and returns an operation. The address is already cached
    // as a template, so the sprite result is empty, and OnComplete runs its callback at once, with
    // no Poll in between.
    AaMgr::Instance().LoadSpriteAsync(ModelNameEnum::UI, "UIPrefabs/A.prefab").OnComplete([&](const auto& op) {
        none = !op.Result();
    });
    EXPECT_TRUE(none);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("资源加载失败：UIPrefabs/A.prefab"), std::string::npos);
}

TEST_F(AaMgrTest, LoadUIMakesAnInstanceUnderTheRootWithScaleOneOrCallsBackOnceWithNone)
{
    engine::Scene scene;
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    // The template has a scale of 3 so that the check for 1 below proves that loading resets it.
    fake->AddFile("UIPrefabs/Item.prefab", R"({"name": "Item", "rect": {"localScale": 3}})");
    std::vector<engine::SceneObject*> got;
    AaMgr::Instance().LoadUIAsync("UIPrefabs/Item.prefab", root, [&](engine::SceneObject* o) { got.push_back(o); });
    // The second request names a file that does not exist. Both requests finish in the same Poll
    // and answer in the order they were made.
    AaMgr::Instance().LoadUIAsync("UIPrefabs/Missing.prefab", root, [&](engine::SceneObject* o) { got.push_back(o); });
    Poll();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->Parent(), root);
    EXPECT_EQ(got[0]->Name(), "Item(Clone)");
    EXPECT_EQ(got[0]->Rect().LocalScale().x, 1.f);
    EXPECT_EQ(got[1], nullptr);
    // The failed load must leave no object under the root, so the one child is the loaded item.
    EXPECT_EQ(root->ChildCount(), 1);
}

}  // namespace
