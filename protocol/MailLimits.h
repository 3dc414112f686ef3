#pragma once
// What the client and the server agree on about mail: how long a mail lives, what sending costs,
// how long its text may be and how many mails a list holds.
#include <cstdint>

namespace MailLimits {

inline constexpr int64_t MaxKeepDays = 30;
inline constexpr int64_t SecondsPerDay = 86400;
inline constexpr int64_t SendCostDiamond = 10;
// In UTF-16 units, as the compose view counts.
inline constexpr int MaxContentLength = 50;
// A sender's name as a mail carries it: the longest name a rename allows.
inline constexpr int MaxSenderNickLength = 7;
inline constexpr int ListCapacity = 50;
inline constexpr int32_t SystemSender = -1;

}  // namespace MailLimits
