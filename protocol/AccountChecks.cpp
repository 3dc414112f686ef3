/*
 * Checks e-mail, password and name input without changing it or keeping it. Lengths are counted in
 * UTF-16 units, not bytes.
 */
#include "protocol/AccountChecks.h"

#include <regex>
#include <string>

#include "engine/Utf8.h"

namespace AccountChecks {

bool IsEmail(std::string_view email)
{
    static const std::regex pattern(R"(^[a-zA-Z0-9_.\-]+@[a-zA-Z0-9\-]+(\.[a-zA-Z0-9\-]+)*\.(com|cn|net)$)");
    // Measured first, so the pattern never runs over an overlong text.
    if (engine::Utf8::Utf16Length(email) > MaxEmailUnits) return false;
    return std::regex_match(std::string(email), pattern);
}

bool IsPasswordLength(std::string_view password)
{
    const std::size_t units = engine::Utf8::Utf16Length(password);
    // Both limits are inclusive: 6 and 20 units pass.
    return units >= MinPasswordUnits && units <= MaxPasswordUnits;
}

bool IsName(std::string_view name, std::size_t maxUnits)
{
    if (name.empty() || !engine::Utf8::IsValid(name)) return false;
    for (std::size_t at = 0; at < name.size();) {
        const engine::Utf8::Char c = engine::Utf8::Decode(name, at);
        // Refuses the control ranges below U+0020 and from U+007F to U+009F, and the Unicode line
        // and paragraph separators.
        if (c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0) || c.code == 0x2028 || c.code == 0x2029) return false;
        at += c.length;
    }
    return engine::Utf8::Utf16Length(name) <= maxUnits;
}

}  // namespace AccountChecks
