/*
 * Supplies frame steps and calendar time, either from the system or from numbers a test controls.
 * Both clocks turn a UTC instant and an offset into date fields through CalendarOf, so they agree
 * on the calendar. Frame steps and wall time come from separate sources in SystemClock, while
 * TestClock moves its wall time with each step.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

// Rounds down where C++ rounds toward zero, so instants before 1970 land in the right second and
// day: -1 / 1000 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

LocalDateTime CalendarOf(int64_t utcMillis, int utcOffsetMinutes)
{
    int64_t seconds = FloorDiv(utcMillis, 1000) + static_cast<int64_t>(utcOffsetMinutes) * 60;
    int64_t days = FloorDiv(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    // Civil date from a day count (proleptic Gregorian).
    int64_t z = days + 719468;
    // Years are counted from 1 March, which puts the leap day last, in eras of 400 years (146097
    // days). Day 0 gives era 4, yoe 369, doy 306 and mp 10: 1 January of March-based year 1969,
    // which the step below turns into 1970.
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;

    LocalDateTime t;
    t.year = static_cast<int>(y);
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    // The remainder may be as low as -6; adding 11 makes it positive and sets day 0 to 4.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    t.dayOfYear = before[t.month - 1] + t.day + (leap && t.month > 2 ? 1 : 0);
    return t;
}

double SystemClock::NextFrameDelta()
{
    int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // A negative lastTicks means no earlier call. The time cut off by the cap below is dropped,
    // not carried into the next frame.
    double delta = lastTicks < 0 ? 0.0 : static_cast<double>(now - lastTicks) * 1e-9;
    lastTicks = now;
    if (delta < 0) delta = 0;
    return delta > maxFrameDelta ? maxFrameDelta : delta;
}

int64_t SystemClock::UtcMillis() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemUtcOffsetMinutes(int64_t utcMillis)
{
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMillis, 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

LocalDateTime SystemClock::Local() const
{
    // Read once, so the offset and the fields belong to the same instant.
    int64_t millis = UtcMillis();
    return CalendarOf(millis, SystemUtcOffsetMinutes(millis));
}

TestClock::TestClock(double step_, int64_t utcStartMillis, int utcOffsetMinutes)
    : step(step_ < 0 ? 0 : step_), utcMillis(utcStartMillis), offsetMinutes(utcOffsetMinutes)
{}

double TestClock::NextFrameDelta()
{
    // Carry the sub-millisecond part so sixty steps of 1/60 s move the wall clock by exactly 1000 ms.
    wallFraction += step * 1000.0;
    // With a 1/60 s step, 16.67 ms moves the clock by 16 and carries 0.67; the next call reaches
    // 17.33 and moves it by 17.
    double whole = std::floor(wallFraction);
    utcMillis += static_cast<int64_t>(whole);
    wallFraction -= whole;
    return step;
}

LocalDateTime TestClock::Local() const
{
    return CalendarOf(utcMillis, offsetMinutes);
}

}  // namespace engine
