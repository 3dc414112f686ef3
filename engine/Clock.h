#pragma once
// Where time comes from: the frame step and the wall clock. The app uses SystemClock; tests install a
// TestClock (Time::SetClock) so every frame advances by a fixed step and the wall clock is theirs.
#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;    // 0 = Sunday
    int dayOfYear = 1;  // 1..366
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call gives 0 on a real clock); called once per frame.
    virtual double NextFrameDelta() = 0;
    virtual int64_t UtcMillis() const = 0;
    virtual LocalDateTime Local() const = 0;
};

class SystemClock : public Clock {
public:
    // A frame longer than this (a stall, a debugger stop) counts as this long.
    static constexpr double maxFrameDelta = 1.0 / 3.0;
    double NextFrameDelta() override;
    int64_t UtcMillis() const override;
    LocalDateTime Local() const override;

private:
    int64_t lastTicks = -1;
};

class TestClock : public Clock {
public:
    // Wall clock starts at utcStartMillis; local time is UTC shifted by utcOffsetMinutes.
    explicit TestClock(double step = 1.0 / 60.0, int64_t utcStartMillis = 1767225600000, int utcOffsetMinutes = 0);

    double NextFrameDelta() override;  // the step; the wall clock moves with it
    int64_t UtcMillis() const override { return utcMillis; }
    LocalDateTime Local() const override;

    void SetStep(double seconds) { step = seconds < 0 ? 0 : seconds; }
    double Step() const { return step; }
    void SetUtcMillis(int64_t millis)
    {
        utcMillis = millis;
        wallFraction = 0;
    }
    void AdvanceWall(int64_t millis) { utcMillis += millis; }
    void SetUtcOffsetMinutes(int minutes) { offsetMinutes = minutes; }

private:
    double step;
    int64_t utcMillis;
    double wallFraction = 0;
    int offsetMinutes;
};

// Calendar fields of a UTC instant shifted by an offset; shared by the clocks and tests.
LocalDateTime CalendarOf(int64_t utcMillis, int utcOffsetMinutes);
// The system's offset of local time from UTC at the given instant, in minutes.
int SystemUtcOffsetMinutes(int64_t utcMillis);

}  // namespace engine
