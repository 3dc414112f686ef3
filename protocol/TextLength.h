#pragma once
// Text lengths as the game counts them: in UTF-16 units (a character beyond U+FFFF counts 2), read
// with the strict UTF-8 decoder (a malformed byte counts as one replacement character).
#include <string>
#include <string_view>

namespace TextLength {

int Utf16Units(std::string_view utf8);
// The longest start of the text that is at most maxUnits long, cut between characters.
std::string CutToUtf16Units(std::string_view utf8, int maxUnits);

}  // namespace TextLength
