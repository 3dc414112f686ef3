#pragma once
// The limits of account input that the registration and rename screens check and the server enforces
// again: lengths in UTF-16 units, the e-mail form, and names without line breaks or control characters.
#include <cstddef>
#include <string_view>

namespace AccountChecks {

inline constexpr std::size_t MaxEmailUnits = 126;
inline constexpr std::size_t MinPasswordUnits = 6;
inline constexpr std::size_t MaxPasswordUnits = 20;

// Letters, digits, "_", "." and "-" before the "@"; labels of letters, digits and "-" after it, the
// last one of "com", "cn" or "net" (lower case); at most MaxEmailUnits long.
bool IsEmail(std::string_view email);
bool IsPasswordLength(std::string_view password);
// Not empty, valid UTF-8, no control characters, at most maxUnits long.
bool IsName(std::string_view name, std::size_t maxUnits);

}  // namespace AccountChecks
