#pragma once
// The ad-free time left that the lobby's badge shows: the wallet's adExpiredDate (as the server writes
// it, a local date and time) minus the device's local time. A date that does not parse gives none, so
// the badge hides; nothing here throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace AdFreeSpan {

// Seconds from now to the date; negative once it has passed; none for an empty or unreadable date.
std::optional<int64_t> SecondsLeft(std::string_view adExpiredDate, const engine::LocalDateTime& now);
// "{days}天{hours}时" of a positive span.
std::string Text(int64_t seconds);

}  // namespace AdFreeSpan
