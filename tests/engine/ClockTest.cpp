/*
 * Tests calendar conversion, the frame clock, and small colour, rectangle and interpolation
 * helpers. Time is global: a test installs a clock, advances it by calling BeginFrame and reads
 * game, real and wall time from it. It must then hand back the default clock and reset, or later
 * tests would run on simulated time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Clock.h"
#include "engine/Math.h"
#include "engine/Time.h"

using namespace engine;

namespace {

TEST(Calendar, FieldsOfKnownInstants)
{
    struct Case {
        int64_t utcMillis;
        int offsetMinutes;
        LocalDateTime expected;
    };
    // The expected fields run from year to second, then weekday and day of the year. Weekday 4 is
    // a Thursday, and days of the year count from 1: 29 February 2000 is 31 + 29 = 60, as is 1
    // March 2100 with 31 + 28 + 1.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 4, 1}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 3, 365}},
        {951782400000, 0, {2000, 2, 29, 0, 0, 0, 2, 60}},         // leap day of a 400-year leap year
        {1767225600000 - 1, 480, {2026, 1, 1, 7, 59, 59, 4, 1}},  // UTC+8 is already in the new year
        {1767225600000, -300, {2025, 12, 31, 19, 0, 0, 3, 365}},
        {4107542400000, 0, {2100, 3, 1, 0, 0, 0, 1, 60}},  // 2100 is not a leap year
    };
    for (const Case& c : cases) {
        LocalDateTime t = CalendarOf(c.utcMillis, c.offsetMinutes);
        SCOPED_TRACE(c.utcMillis);
        EXPECT_EQ(t.year, c.expected.year);
        EXPECT_EQ(t.month, c.expected.month);
        EXPECT_EQ(t.day, c.expected.day);
        EXPECT_EQ(t.hour, c.expected.hour);
        EXPECT_EQ(t.minute, c.expected.minute);
        EXPECT_EQ(t.second, c.expected.second);
        EXPECT_EQ(t.weekday, c.expected.weekday);
        EXPECT_EQ(t.dayOfYear, c.expected.dayOfYear);
    }
}

TEST(TestClockTime, FixedStepsMoveGameRealAndWallTime)
{
    // Steps of 1/60 s, a wall clock starting at 1000 ms and a zone 60 minutes ahead of UTC. Sixty
    // frames add 1000 ms, giving 2000; cutting each step to 16 ms would give only 1960. The local
    // hour is 1 because of the zone.
    auto clock = std::make_shared<TestClock>(1.0 / 60.0, 1000, 60);
    Time::Reset();
    Time::SetClock(clock);
    for (int i = 0; i < 60; ++i) Time::BeginFrame();
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::GameTime(), 1.0, 1e-9);
    EXPECT_EQ(Time::UtcNowMillis(), 2000) << "sub-millisecond steps add up exactly";
    EXPECT_EQ(Time::LocalNow().hour, 1);

    Time::SetTimeScale(0.5f);
    Time::BeginFrame();
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 120.0, 1e-12);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 60.0, 1e-12);
    // A negative scale is clamped to 0, which stops game time while real time goes on.
    Time::SetTimeScale(-3.f);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    Time::BeginFrame();
    EXPECT_EQ(Time::DeltaTime(), 0.0);
    EXPECT_GT(Time::RealTime(), Time::GameTime());

    // One day in milliseconds, which moves the local date from the 1st to the 2nd.
    clock->AdvanceWall(86'400'000);
    EXPECT_EQ(Time::LocalNow().day, 2);
    Time::SetClock(nullptr);
    Time::Reset();
    EXPECT_GT(Time::UtcNowMillis(), 1'700'000'000'000) << "the default clock is the system's";
}

TEST(SystemClockTime, FirstDeltaIsZeroAndStallsAreCapped)
{
    SystemClock clock;
    // The first call has no earlier frame to measure from.
    EXPECT_EQ(clock.NextFrameDelta(), 0.0);
    double d = clock.NextFrameDelta();
    EXPECT_GE(d, 0.0);
    EXPECT_LE(d, SystemClock::maxFrameDelta);
}

TEST(ColorHex, ParsesAndPrints)
{
    EXPECT_EQ(Color::FromHex("#ff0000"), Color(1, 0, 0, 1));
    EXPECT_EQ(Color::FromHex("00FF0080")->ToHex(), "#00ff0080");
    EXPECT_EQ(Color::FromHex("#12"), std::nullopt);
    EXPECT_EQ(Color::FromHex("#gg0000"), std::nullopt);
    EXPECT_EQ(Color::FromHex(""), std::nullopt);
    // 2 and -1 clamp to ff and 00, and 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hex.
    EXPECT_EQ(Color(2.f, -1.f, 0.5f, 1.f).ToHex(), "#ff0080ff") << "channels clamp when printed";
    EXPECT_EQ(Color(std::nanf(""), 1.f, 0.f, 1.f).ToHex(), "#00ff00ff") << "a NaN channel prints as 0";
    EXPECT_EQ(Clamp01(std::nanf("")), 0.f);
    EXPECT_EQ(Color{}.a, 1.f);
    EXPECT_EQ(Color(1, 1, 1), Color::White());
}

TEST(RectMath, ContainsAndOffsets)
{
    // Covers x from 10 up to but not including 40, and y from 20 up to 60, so the point (40, 30)
    // fails on x alone.
    Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({40, 30})) << "the upper-right edge is outside";
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_EQ(Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 0.5f), Vector3(1, 2, 3));
}

}  // namespace
