/*
 * Scans raw text for nesting depth and gives it to the JSON parser only when the depth is within
 * the limit. Failure is reported through a discarded value, not an exception, so callers test
 * is_discarded() before using the result.
 */
#include "protocol/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace BoundedJson {

bool WithinDepth(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 64th open bracket passes and the 65th fails.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            // Stray closers can take the count below zero, but the parser refuses such text.
            --depth;
        }
    }
    return true;
}

nlohmann::ordered_json Parse(std::string_view text, std::string* error)
{
    if (!WithinDepth(text)) {
        if (error) *error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() && error) *error = "not JSON";
    return root;
}

}  // namespace BoundedJson
