#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Time.h"
#include "screens/lobby/mail/UIEmailEditView.h"

namespace {

// The ad-free time left, read from the wallet's date against the device's local time: a date that
// cannot be read, or has passed, shows nothing and never throws.
TEST(UIEmailEditViewTest, TheAdFreeTimeLeftInDaysAndHours)
{
    // 2026-01-01 00:00:00 local (UTC + 8 h).
    auto clock = std::make_shared<engine::TestClock>(1.0 / 60.0, 1767225600000 - 8 * 3600 * 1000, 8 * 60);
    engine::Time::SetClock(clock);
    struct Case {
        const char* date;
        std::optional<std::string> left;
    };
    const Case cases[] = {
        {"2026-01-04 05:30:00", "3天5时"},     {"2026-01-01 00:59:59", "0天0时"},
        {"2026/01/02T01:00:00", "1天1时"},     {"2026-01-02", "1天0时"},
        {"2026-01-01 00:00:00", std::nullopt},  // no time left
        {"2025-12-31 23:00:00", std::nullopt}, {"", std::nullopt},
        {"not a date", std::nullopt},          {"2026-13-01 00:00:00", std::nullopt},
        {"2026-02-30 10:00:00", std::nullopt}, {"99999-01-01 00:00:00", std::nullopt},
        {"2026-01-02 25:00:00", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UIEmailEditView::AdFreeLeft(c.date), c.left) << c.date;
    engine::Time::SetClock(nullptr);
}

}  // namespace
