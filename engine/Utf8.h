#pragma once
// The one UTF-8 decoder of the tree, strict as RFC 3629 has it: no overlong forms (C0 8A is not a
// line break), no surrogates, nothing past U+10FFFF. Text from players, servers and content is
// decoded here so that every reader agrees on where a character starts and what it is.
#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

struct Char {
    char32_t code;       // Replacement when the bytes are not well formed
    std::size_t length;  // bytes taken, 1 to 4
    bool valid;
};

// The character that starts at text[at] (at < text.size()). A byte that does not begin a
// well-formed sequence is taken alone as one Replacement, so a broken sequence never swallows the
// characters after it (a newline, a space).
Char Decode(std::string_view text, std::size_t at);

bool IsValid(std::string_view text);

// The length in UTF-16 code units (a character past U+FFFF counts 2), the unit the screens' limits use.
std::size_t Utf16Length(std::string_view text);

}  // namespace engine::Utf8
