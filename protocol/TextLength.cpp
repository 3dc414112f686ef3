/*
 * Walks UTF-8 text one decoded character at a time, adding up UTF-16 units while stepping by
 * bytes. Counting and cutting share the same unit rule, so a cut text measures within its limit.
 */
#include "protocol/TextLength.h"

#include "engine/Utf8.h"

namespace {

int UnitsOf(char32_t code)
{
    return code > 0xFFFF ? 2 : 1;
}

}  // namespace

int TextLength::Utf16Units(std::string_view utf8)
{
    int units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const engine::Utf8::Char c = engine::Utf8::Decode(utf8, at);
        units += UnitsOf(c.code);
        at += c.length;
    }
    return units;
}

std::string TextLength::CutToUtf16Units(std::string_view utf8, int maxUnits)
{
    int units = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const engine::Utf8::Char c = engine::Utf8::Decode(utf8, at);
        // For "a", U+1F600, "b" and a limit of 2, the second character would make 3, so only "a"
        // is kept.
        if (units + UnitsOf(c.code) > maxUnits) break;
        units += UnitsOf(c.code);
        at += c.length;
    }
    return std::string(utf8.substr(0, at));
}
