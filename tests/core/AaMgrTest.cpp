#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets/AaMgr.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/testing/FakeContentBackend.h"

namespace {

class AaMgrTest : public testing::Test {
protected:
    AaMgrTest()
    {
        ResetSingletonsForTests();
        auto owned = std::make_unique<engine::FakeContentBackend>();
        fake = owned.get();
        engine::ContentCatalog::SetMain(std::move(owned));
        engine::Log::SetEcho(false);
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
        AaMgr::Instance().Init();
    }
    ~AaMgrTest() override
    {
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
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
    EXPECT_TRUE(got.empty());
    engine::ContentCatalog::Main().Poll();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], R"([{"id": 1, "path": "tou"}])");

    AaMgr::Instance().LoadTableAsync("tbhead",
                                     [&](const TextAsset* asset) { got.emplace_back(asset ? asset->Text() : "none"); });
    EXPECT_EQ(got.size(), 2u) << "a cached table calls back before the load returns";
    EXPECT_EQ(fake->ReadCount("Table/tbhead.json"), 1);
}

TEST_F(AaMgrTest, AFailedLoadLogsDeliversNoneAndIsTriedAgain)
{
    std::vector<bool> delivered;
    auto action = [&](const TextAsset* asset) { delivered.push_back(asset != nullptr); };
    AaMgr::Instance().LoadTableAsync("tbmissing", action);
    engine::ContentCatalog::Main().Poll();
    EXPECT_EQ(delivered, std::vector<bool>{false});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("资源加载失败：Table/tbmissing.json"), std::string::npos);

    fake->AddFile("Table/tbmissing.json", "[]");
    AaMgr::Instance().LoadTableAsync("tbmissing", action);
    engine::ContentCatalog::Main().Poll();
    EXPECT_EQ(delivered, (std::vector<bool>{false, true}));
    EXPECT_EQ(fake->ReadCount("Table/tbmissing.json"), 2);
}

}  // namespace
