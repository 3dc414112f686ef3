/*
 * Decodes UTF-8 one character at a time. Decode turns the lead byte into a length and a range for
 * the second byte, then gathers six bits from each byte that follows. IsValid and Utf16Length step
 * through a text by the length it returns, which is at least 1, so their loops end on broken input
 * too.
 */
#include "engine/Utf8.h"

namespace engine::Utf8 {

Char Decode(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    // The second byte's range depends on the lead: that is what rules out overlong forms,
    // surrogates and code points past U+10FFFF (the table of well-formed sequences).
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;
    char32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return {Replacement, 1, false};
    }
    // Refuses a sequence cut off by the end of the text before any byte past the end is read.
    if (length > text.size() - at) return {Replacement, 1, false};
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(k);
        const unsigned char min = k == 1 ? low : 0x80, max = k == 1 ? high : 0xbf;
        if (next < min || next > max) return {Replacement, 1, false};
        // For E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3f);
    }
    return {code, length, true};
}

bool IsValid(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const Char c = Decode(text, i);
        if (!c.valid) return false;
        i += c.length;
    }
    return true;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Char c = Decode(text, at);
        // Broken bytes count one unit apiece: E2 82 41 gives 3.
        units += c.code > 0xFFFF ? 2 : 1;
        at += c.length;
    }
    return units;
}

}  // namespace engine::Utf8
