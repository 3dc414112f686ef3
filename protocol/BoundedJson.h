#pragma once
// JSON from the other side of the wire is refused past a fixed nesting depth before it is parsed:
// the JSON library's copy, dump and comparison recurse, so one deep text would overflow the stack.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace BoundedJson {

// Deeper than any record the client and the server exchange, shallow enough for any stack.
inline constexpr int MaxDepth = 64;

// False when arrays and objects nest deeper than maxDepth anywhere in text (brackets inside strings
// are text). A scan, not a parse: text that is not JSON may pass, and the parse then refuses it.
bool WithinDepth(std::string_view text, int maxDepth = MaxDepth);

// The parsed text; a discarded value when it is not JSON or nests past MaxDepth, with the reason in
// error when one is given.
nlohmann::ordered_json Parse(std::string_view text, std::string* error = nullptr);

}  // namespace BoundedJson
