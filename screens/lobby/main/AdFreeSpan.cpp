/*
 * Turns both local dates into seconds on one scale and subtracts them, so no time zone enters the
 * result.
 */
#include "screens/lobby/main/AdFreeSpan.h"

#include "battle/run/AdWaiver.h"

namespace AdFreeSpan {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Years are counted from March, which puts the leap day last. For 1970-01-01, y is 1969, era
    // 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 gives 0.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t SecondsOf(const engine::LocalDateTime& t)
{
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

std::optional<int64_t> SecondsLeft(std::string_view adExpiredDate, const engine::LocalDateTime& now)
{
    if (adExpiredDate.empty()) return std::nullopt;
    const std::optional<engine::LocalDateTime> until = AdWaiver::ParseDate(adExpiredDate);
    if (!until) return std::nullopt;
    return SecondsOf(*until) - SecondsOf(now);
}

std::string Text(int64_t seconds)
{
    // Whole hours, rounded down: 90000 seconds give "1天1时".
    return std::to_string(seconds / 86400) + "天" + std::to_string(seconds % 86400 / 3600) + "时";
}

}  // namespace AdFreeSpan
