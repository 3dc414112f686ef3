/*
 * Tests command line parsing, the frame loop and shutdown. The in-process tests register start
 * steps, call RunApp and then compare the shared event list, which a probe component fills as the
 * run ends. Steps, quit request and clock outlive a run, so the fixture puts them back after each
 * test. The last test starts the real program as a child and ends it with a signal.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSettings.h"

using namespace engine;

namespace {

// Kept outside Probe because it is read after RunApp returns, when the component has already been
// destroyed.
std::vector<std::string> events;

class Probe : public Component {
public:
    int raiseAtFrame = -1;

protected:
    void Update() override
    {
        ++updates;
        // raise returns only after the handler has run, so the signal falls in a known frame: with
        // raiseAtFrame 3 the quit is recorded as "quit after 3". The default -1 never matches,
        // since updates is at least 1 here.
        if (updates == raiseAtFrame) std::raise(SIGTERM);
    }
    void OnApplicationQuit() override { events.push_back("quit after " + std::to_string(updates)); }
    void OnDestroy() override { events.push_back("destroyed"); }
    int updates = 0;
};

class AppTest : public ::testing::Test {
protected:
    AppTest()
    {
        events.clear();
        Log::SetEcho(false);
    }
    ~AppTest() override
    {
        for (int id : steps) RemoveStartStep(id);
        ClearQuitRequest();
        Time::SetClock(nullptr);
        Time::Reset();
        Log::SetEcho(true);
    }
    std::vector<int> steps;
};

TEST(AppOptionsTest, ParsesTheCommandLine)
{
    struct Case {
        std::vector<const char*> args;
        bool ok;
        bool headless;
        int64_t frames;
    };
    // A frames value of -1 means that no limit was given, while 0 is a valid limit. A missing,
    // negative or partly numeric count is refused.
    const Case cases[] = {
        {{"kingdoms"}, true, false, -1},
        {{"kingdoms", "--headless"}, true, true, -1},
        {{"kingdoms", "--headless", "--frames", "30"}, true, true, 30},
        {{"kingdoms", "--frames", "0"}, true, false, 0},
        {{"kingdoms", "--frames"}, false, false, -1},
        {{"kingdoms", "--frames", "-3"}, false, false, -1},
        {{"kingdoms", "--frames", "12x"}, false, false, -1},
        {{"kingdoms", "--fullscreen"}, false, false, -1},
    };
    for (const Case& c : cases) {
        AppOptions options;
        std::string error;
        bool ok = ParseAppOptions(static_cast<int>(c.args.size()), c.args.data(), options, error);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(error.empty(), c.ok);
        if (ok) {
            EXPECT_EQ(options.headless, c.headless);
            EXPECT_EQ(options.frames, c.frames);
        }
    }
}

TEST_F(AppTest, RunsStartStepsThenFramesThenQuitsAndTearsDown)
{
    // Throws first, to show that a failing step stops neither the later steps nor the run.
    steps.push_back(AddStartStep("broken step", [](const AppOptions&) { throw std::runtime_error("no canvas"); }));
    steps.push_back(AddStartStep("probe", [](const AppOptions& options) {
        EXPECT_TRUE(options.headless);
        SceneObject::Create("Probe")->AddComponent<Probe>();
    }));
    AppOptions options;
    options.headless = true;
    options.frames = 5;
    EXPECT_EQ(RunApp(options), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"quit after 5", "destroyed"}));
}

TEST_F(AppTest, TermSignalEndsTheLoopAndDeliversQuit)
{
    steps.push_back(AddStartStep(
        "probe", [](const AppOptions&) { SceneObject::Create("Probe")->AddComponent<Probe>()->raiseAtFrame = 3; }));
    AppOptions options;
    options.headless = true;
    // If the signal were ignored, the run would still end here and report 1000 updates, failing
    // the comparison instead of hanging.
    options.frames = 1000;
    EXPECT_EQ(RunApp(options), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"quit after 3", "destroyed"}));
}

TEST(AppProcessTest, UnlimitedRunStopsCleanlyOnSigterm)
{
    // The child gets a data folder of its own, so its saves and log never meet other tests' files.
    std::string home = ::testing::TempDir() + "app-sigterm-" + std::to_string(getpid());
    std::filesystem::create_directories(home);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("KINGDOMS_DATA_HOME", home.c_str(), 1);
        setenv("KINGDOMS_SETTINGS", TestSettings::Path().c_str(), 1);
        std::string binary = std::string(KINGDOMS_BIN_DIR) + "/kingdoms";
        execl(binary.c_str(), binary.c_str(), "--headless", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit keeps the forked copy from running the test runner's
        // exit handlers or flushing its copied buffers.
        _exit(127);
    }
    // Signal only once the app runs (its log file appears after the quit handler is in place): a
    // loaded machine can take longer than any fixed pause to start the process.
    const std::filesystem::path log = std::filesystem::path(home) / "kingdoms.log";
    // Polls every 20 ms, 1000 times at most, and goes on to the signal even if the log never
    // appears.
    for (int waited = 0; waited < 20000 && !std::filesystem::exists(log); waited += 20) usleep(20 * 1000);
    usleep(100 * 1000);
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::filesystem::remove_all(home);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal instead of quitting";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
