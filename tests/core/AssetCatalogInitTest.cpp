/*
 * Drives AssetCatalogInit frame by frame against a fake content backend and checks its sequence:
 * look for newer catalogues, update them, add up the download sizes, then download one locator
 * after another. The fixture counts calls of the success callback and collects the failure texts
 * and log lines. Tests set up the backend first, call Start, run some frames and then compare
 * these records with the calls the backend saw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetCatalogInit.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FakeContentBackend.h"

namespace {

using Op = engine::FakeContentBackend::Operation;

// The catalogue owns the fake, so the raw pointer may be used only until the destructor replaces
// the backend.
class AssetCatalogInitTest : public testing::Test {
protected:
    AssetCatalogInitTest()
    {
        ResetSingletonsForTests();
        // A test clock with a fixed step makes the frames independent of how fast the machine
        // runs.
        engine::Time::SetClock(std::make_shared<engine::TestClock>(1.0 / 60.0));
        auto owned = std::make_unique<engine::FakeContentBackend>();
        fake = owned.get();
        engine::ContentCatalog::SetMain(std::move(owned));
        engine::Log::SetEcho(false);
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            // Error lines get the prefix "error ", so a test can ask Logged for a line of that
            // type; other lines are kept without a prefix.
            lines.push_back(std::string(type == engine::LogType::Error ? "error " : "") + message);
        });
        init.onFailed = [this](const std::string& error) { failures.push_back(error); };
    }
    ~AssetCatalogInitTest() override
    {
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
        engine::ContentCatalog::SetMain(std::make_unique<engine::LocalContentBackend>());
        // The clock is global, so the test clock is taken out again for the tests that follow.
        engine::Time::SetClock(nullptr);
    }
    void Start()
    {
        init.Init([this] { ++done; });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
    bool Logged(const std::string& line) const
    {
        for (const auto& l : lines)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    // Two catalogues, each naming one file still to fetch.
    void TwoLocators(std::int64_t a, std::int64_t b)
    {
        fake->SetCatalogUpdates({"main"});
        fake->SetLocators({{"first", {"Table/a.json"}}, {"second", {"Table/b.json"}}});
        fake->SetDownloadSize("Table/a.json", a);
        fake->SetDownloadSize("Table/b.json", b);
    }

    engine::Scene scene;
    engine::FakeContentBackend* fake = nullptr;
    engine::FrameLoop loop;
    // Declared after the scene and the frame loop, so it is destroyed before them.
    AssetCatalogInit init;
    std::vector<std::string> lines;
    std::vector<std::string> failures;
    int done = 0;
    int hook = 0;
};

TEST_F(AssetCatalogInitTest, UpToDateCallsBackAfterTheCheckAndDownloadsNothing)
{
    Start();
    // Even with nothing to update, the callback waits for a later frame and does not run inside
    // Init.
    EXPECT_EQ(done, 0);
    Frames(4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(init.downLoadDataSum, 0);
    EXPECT_EQ(init.downDataNum, 0);
    EXPECT_EQ(fake->Calls(Op::DownloadDependencies), 0);
    EXPECT_TRUE(Logged("init Succeeded"));
    // The total is zero here, and progress must still come out as 1.
    EXPECT_FLOAT_EQ(init.Progress(), 1.f);
}

TEST_F(AssetCatalogInitTest, AnUpdateSumsTheSizesFirstThenDownloadsLocatorByLocator)
{
    TwoLocators(300, 100);
    // At 100 bytes a frame, the 300 bytes of the first file take several frames, so progress can
    // be seen between 0 and 1.
    fake->SetDownloadBytesPerFrame(100);
    Start();
    float midway = -1;
    // Stops as soon as the callback has run, and after 30 frames at the latest.
    for (int i = 0; i < 30 && !done; ++i) {
        Frames(1);
        // Keeps the first progress above zero that is seen while the sequence runs and the total
        // is known. If there is none, midway stays at -1 and the check below fails.
        if (init.Running() && init.downLoadDataSum > 0 && midway < 0 && init.Progress() > 0) midway = init.Progress();
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(init.downLoadDataSum, 400);
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 1.f);
    EXPECT_GT(init.downDataNum, 0);
    EXPECT_EQ(fake->Calls(Op::GetDownloadSize), 2);
    EXPECT_EQ(fake->Calls(Op::DownloadDependencies), 2);
    EXPECT_TRUE(Logged("Finish:"));
    EXPECT_TRUE(Logged("init Succeeded"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(AssetCatalogInitTest, NewerCataloguesWhoseContentIsOnTheDeviceFinishAtOnce)
{
    TwoLocators(0, 0);
    Start();
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(init.downLoadDataSum, 0);
    // Both locators are still passed to the download step although there is nothing to fetch.
    EXPECT_EQ(fake->Calls(Op::DownloadDependencies), 2);
}

TEST_F(AssetCatalogInitTest, AFailureWithCompleteLocalContentGoesOnWithIt)
{
    struct Case {
        const char* name;
        Op operation;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"check", Op::CheckForCatalogUpdates, "logs Down Error：offline"},
        {"update", Op::UpdateCatalogs, "logs Down Error：offline"},
        {"size", Op::GetDownloadSize, "Down Load Size Error:offline"},
    };
    for (const Case& c : cases) {
        lines.clear();
        done = 0;
        // Sizes of zero mean that the content is already on the device, which is why these
        // failures end in the success callback and not in onFailed.
        TwoLocators(0, 0);
        fake->SetFailure(c.operation, "offline");
        Start();
        Frames(10);
        EXPECT_TRUE(Logged(std::string("error ") + c.line)) << c.name;
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_TRUE(failures.empty()) << c.name;
        // The same objects serve all the cases, so the failure is lifted before the next operation
        // is made to fail.
        fake->SetFailure(c.operation, "");
    }
}

TEST_F(AssetCatalogInitTest, AFailedDownloadWithoutLocalContentReportsTheErrorAndARetrySucceeds)
{
    TwoLocators(50, 50);
    // The first locator downloads normally and the second one fails, so the sequence has already
    // done part of its work when the error comes.
    fake->FailDownload("Table/b.json", "connection reset");
    Start();
    Frames(20);
    EXPECT_EQ(done, 0) << "a download that ends without success is never reported as success";
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Resources Down Load Error：connection reset");
    EXPECT_TRUE(Logged("error Resources Down Load Error：connection reset"));
    // Running has to be false after the failure, as the same object is started again below.
    EXPECT_FALSE(init.Running());

    fake->FailDownload("Table/b.json", "");
    // The size is set again so that the retry has 50 bytes to fetch for this file.
    fake->SetDownloadSize("Table/b.json", 50);
    Start();
    Frames(20);
    EXPECT_EQ(done, 1);
}

TEST_F(AssetCatalogInitTest, ADownloadReportingFailureWhileRunningStopsTheSequence)
{
    TwoLocators(50, 50);
    // With the last argument set, the failure shows while the download is still running and not at
    // its end as in the test before.
    fake->FailDownload("Table/a.json", "disk full", true);
    Start();
    Frames(20);
    EXPECT_EQ(done, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Resources Down Load Error：disk full");
    EXPECT_EQ(fake->Calls(Op::DownloadDependencies), 1) << "the second locator is not started";
}

TEST_F(AssetCatalogInitTest, NothingRunsOnceTheOwnerIsGone)
{
    auto owned = std::make_unique<AssetCatalogInit>();
    int called = 0;
    owned->Init([&] { ++called; });
    // The owner is destroyed before a single frame has run, so the frames that follow must not
    // reach it or its callback.
    owned.reset();
    Frames(5);
    EXPECT_EQ(called, 0);
}

}  // namespace
