/*
 * Checks how the remaining ad-free time is worked out from a date string and shown as days and
 * hours. The current time is passed in, so the results do not depend on the clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screens/lobby/main/AdFreeSpan.h"

namespace {

TEST(AdFreeSpanTest, TheSecondsLeftOfTheServersDateAndNoneForOneThatDoesNotParse)
{
    const engine::LocalDateTime now{2026, 12, 31, 20, 0, 0};
    struct Case {
        const char* date;
        std::optional<int64_t> left;
    };
    // A date without a time means midnight, hence -20 hours against 20:00. Past dates give
    // negative seconds, and only an unreadable or impossible date gives no value.
    const std::vector<Case> cases = {
        {"2027-01-02 23:30:00", 2 * 86400 + 3 * 3600 + 1800},  // across the year's end
        {"2026/12/31T20:00:01", 1},
        {"2026-12-31", -20 * 3600},
        {"2024-02-29 00:00:00", -(1036 * int64_t{86400} + 20 * 3600)},  // a leap day
        {"", std::nullopt},
        {"明天", std::nullopt},
        {"2026-13-01 00:00:00", std::nullopt},
        {"2026-12-31 25:00:00", std::nullopt},
        {"99999999999999999999-01-01", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(AdFreeSpan::SecondsLeft(c.date, now), c.left);
    }
    // Hours are rounded down: the remaining half hour is dropped, and 59 seconds show as zero.
    EXPECT_EQ(AdFreeSpan::Text(2 * 86400 + 3 * 3600 + 1800), "2天3时");
    EXPECT_EQ(AdFreeSpan::Text(59), "0天0时");
}

}  // namespace
