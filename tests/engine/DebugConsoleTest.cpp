#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/DebugConsole.h"
#include "engine/Log.h"

namespace console = engine::DebugConsole;

TEST(DebugConsole, KeepsTheLatestLinesOnlyOnceStarted)
{
    engine::Log::SetEcho(false);
    console::StopForTests();
    engine::Log::Info("before start");
    console::Start();
    console::Start();  // a second start adds no second listener
    for (int i = 0; i < 205; ++i) engine::Log::Warning("line " + std::to_string(i));
    const auto lines = console::Lines();
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.front(), "line 5");
    EXPECT_EQ(lines.back(), "line 204");
    console::StopForTests();
    EXPECT_FALSE(console::IsStarted());
}

TEST(DebugConsole, LinesLoggedDuringExitStillReachIt)
{
    struct LogsAtExit {
        ~LogsAtExit() { engine::Log::Warning("torn down at exit"); }
    };
    // A fresh process, so the object below is made before the console's own state and torn down after it.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::Log::SetEcho(false);
            static LogsAtExit late;
            console::Start();
            engine::Log::Info("started");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}
