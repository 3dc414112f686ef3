#pragma once
// Whether ads are waived for a run: the wallet's adExpiredDate, read as a local date and time
// ("2027-01-05 18:30:00"; "/" or "T" are accepted as separators, the time may be left out), lies after
// the device's local time. An empty or unreadable date waives nothing.
#include <optional>
#include <string_view>

#include "engine/Clock.h"

namespace AdWaiver {

std::optional<engine::LocalDateTime> ParseDate(std::string_view text);
bool Holds(std::string_view adExpiredDate, const engine::LocalDateTime& now);
// The wallet's date against the engine clock's local time; false without a wallet.
bool Holds();

}  // namespace AdWaiver
