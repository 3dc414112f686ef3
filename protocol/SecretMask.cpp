/*
 * Copies text to a new string, replacing the values of secret members on the way. At each position
 * it looks for a quoted secret key, a colon and a value, first with plain quotes and then with
 * backslash-escaped ones. On a match it writes the key part and the mask and jumps to the end of
 * the value; otherwise it copies one character and moves on. It works on raw characters, so the
 * text need not be valid JSON.
 */
#include "protocol/SecretMask.h"

#include <array>
#include <cctype>

namespace {

// A guest's open id is its install secret, so it is masked with the rest.
constexpr std::array<std::string_view, 4> SecretKeys = {"password", "mackey", "token", "openid"};
constexpr std::string_view Mask = "***";

// Only the text is lowered, so lowerKey has to be lower case already. The position must not lie
// past the end, or the unsigned subtraction would wrap.
bool EqualsIgnoreCase(std::string_view text, size_t at, std::string_view lowerKey)
{
    if (text.size() - at < lowerKey.size()) return false;
    for (size_t k = 0; k < lowerKey.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[at + k])) != lowerKey[k]) return false;
    return true;
}

// A quote at i, plain (") or escaped (\"); its length, 0 when none.
size_t QuoteAt(std::string_view text, size_t i, bool escaped)
{
    if (escaped) return i + 1 < text.size() && text[i] == '\\' && text[i + 1] == '"' ? 2 : 0;
    return i < text.size() && text[i] == '"' ? 1 : 0;
}

size_t SkipSpaces(std::string_view text, size_t i)
{
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return i;
}

// The end of a string value's content that starts at i: the position of its closing quote.
size_t StringEnd(std::string_view text, size_t i, bool escaped)
{
    while (i < text.size()) {
        if (escaped) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') return i;
            if (text[i] == '\\' && i + 1 < text.size()) {
                i += 2;
                continue;
            }
        } else {
            if (text[i] == '\\') {
                i += 2;
                continue;
            }
            if (text[i] == '"') return i;
        }
        ++i;
    }
    // A string without its closing quote runs to the end, so a cut-off "token":"abc is still
    // masked.
    return text.size();
}

size_t BareValueEnd(std::string_view text, size_t i)
{
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && text[i] != '\\' &&
           !std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

}  // namespace

std::string MaskSecrets(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (bool escaped : {false, true}) {
            const size_t open = QuoteAt(text, i, escaped);
            if (!open) continue;
            for (std::string_view key : SecretKeys) {
                const size_t keyAt = i + open;
                if (!EqualsIgnoreCase(text, keyAt, key)) continue;
                // The quote must follow the key directly, so "tokens" is not taken for "token".
                const size_t close = QuoteAt(text, keyAt + key.size(), escaped);
                if (!close) continue;
                size_t at = SkipSpaces(text, keyAt + key.size() + close);
                // Without a colon the word is a value or a list item, not a member name.
                if (at >= text.size() || text[at] != ':') continue;
                at = SkipSpaces(text, at + 1);
                const size_t valueQuote = QuoteAt(text, at, escaped);
                size_t valueStart = at;
                size_t valueEnd = at;
                if (valueQuote) {
                    valueStart = at + valueQuote;
                    valueEnd = StringEnd(text, valueStart, escaped);
                } else {
                    valueEnd = BareValueEnd(text, at);
                    if (valueEnd == at) continue;
                }
                // For {"token":"ab"} the match starts at 1, the value at 10 and its closing quote
                // is at 12: characters 1 to 9 are copied, then the mask, and copying resumes at
                // 12, giving {"token":"***"}. An empty string value is masked too.
                out.append(text.substr(i, valueStart - i));
                out.append(Mask);
                i = valueEnd;
                matched = true;
                break;
            }
            if (matched) break;
        }
        if (!matched) out.push_back(text[i++]);
    }
    return out;
}
