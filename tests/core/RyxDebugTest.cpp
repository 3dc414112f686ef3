/*
 * Pins down the exact text that RyxDebug hands to the engine log: a colour tag around a
 * millisecond timestamp in brackets, followed by the message. LogCapture collects the lines, which
 * are matched with a digit pattern when the real clock runs and compared literally when a
 * TestClock fixes the time. The clock and the enable flag are global state, so a test that changes
 * one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "engine/Clock.h"
#include "engine/Time.h"
#include "engine/testing/LogCapture.h"

namespace {

TEST(RyxDebugTest, LinesAreColouredWithThePrefixInside)
{
    struct Case {
        RyxDebug::COLOR color;
        const char* text;
    };
    const Case cases[] = {{RyxDebug::COLOR::WHITE, "#FFFFFF"},   {RyxDebug::COLOR::RED, "#FF0000"},
                          {RyxDebug::COLOR::YELLOW, "#FFFF00"},  {RyxDebug::COLOR::GREEN, "#00FF00"},
                          {RyxDebug::COLOR::ORANGE, "#FFA500"},  {RyxDebug::COLOR::GRAY, "#999999"},
                          {RyxDebug::COLOR::BABYBLUE, "#00EEEE"}};
    for (const Case& c : cases) {
        // A new capture for each colour keeps the line count at one per case.
        LogCapture log;
        RyxDebug::Log("状态", nullptr, c.color);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].type, engine::LogType::Log);
        // The anchors make the tag enclose the whole line, prefix included; the digits stay open
        // because the time is not fixed here.
        std::regex shape(std::string("^<color=") + c.text + ">【[0-9]+】状态</color>$");
        EXPECT_TRUE(std::regex_match(log.lines[0].message, shape)) << log.lines[0].message;
    }
}

TEST(RyxDebugTest, ExactLineOnAFixedClock)
{
    // The arguments are the frame length in seconds and the UTC time in milliseconds; the second
    // one appears in the expected prefixes.
    auto clock = std::make_shared<engine::TestClock>(1.0 / 60.0, 1767225600123);
    engine::Time::SetClock(clock);
    LogCapture log;
    RyxDebug::Log("GameStatus--->Enter Login, 登录游戏", nullptr, RyxDebug::COLOR::GREEN);
    RyxDebug::LogTodo("x");
    // Moving the clock between calls shows that the timestamp is read anew for each line: the
    // first two carry the old time, the third carries 999.
    clock->SetUtcMillis(999);
    EXPECT_EQ(EngineUtils::GetTimeStamp(), 999);
    RyxDebug::Log("");
    // Must come before the ASSERT, which leaves the test on failure and would skip the restore, so
    // later tests would run on the fixed clock.
    engine::Time::SetClock(nullptr);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].message, "<color=#00FF00>【1767225600123】GameStatus--->Enter Login, 登录游戏</color>");
    EXPECT_EQ(log.lines[1].message, "<color=#FFFF00>【1767225600123】x---------------to do</color>");
    EXPECT_EQ(log.lines[2].message, "<color=#FFFFFF>【999】</color>");
}

TEST(RyxDebugTest, TodoCarriesThePrefixOnceInYellow)
{
    LogCapture log;
    RyxDebug::LogTodo("GameStatus--->Enter UpdateBundle,开始更新资源");
    ASSERT_EQ(log.lines.size(), 1u);
    // The suffix follows the message inside the tag, and the single bracketed number shows that
    // the prefix is not added twice.
    EXPECT_TRUE(std::regex_match(log.lines[0].message,
                                 std::regex("^<color=#FFFF00>【[0-9]+】GameStatus--->Enter UpdateBundle,开始更新资源"
                                            "---------------to do</color>$")))
        << log.lines[0].message;
}

TEST(RyxDebugTest, EmptyMessageLogsThePrefixAlone)
{
    LogCapture log;
    RyxDebug::Log("");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(log.lines[0].message, std::regex("^<color=#FFFFFF>【[0-9]+】</color>$")));
}

TEST(RyxDebugTest, ErrorsGoToTheEngineLogAsErrorsInRed)
{
    LogCapture log;
    RyxDebug::LogError("贡品Id不对");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, engine::LogType::Error);
    EXPECT_TRUE(std::regex_match(log.lines[0].message, std::regex("^<color=#FF0000>【[0-9]+】贡品Id不对</color>$")));
}

TEST(RyxDebugTest, DisabledLogWritesNothing)
{
    LogCapture log;
    RyxDebug::enable = false;
    RyxDebug::Log("x");
    RyxDebug::LogError("y");
    RyxDebug::LogTodo("z");
    // Switched on again before the check, since the flag is static and would silence the tests
    // that follow.
    RyxDebug::enable = true;
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
