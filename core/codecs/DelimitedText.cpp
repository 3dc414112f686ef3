/*
 * Cuts text into pieces and reads them as numbers, with an empty optional as the answer to bad
 * input. The pieces are views into the caller's text, and SkippedEntries keeps such a view until
 * its destructor logs it, so that text must outlive both.
 */
#include "core/codecs/DelimitedText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/log/RyxDebug.h"

namespace DelimitedText {

namespace {

template <class T>
std::optional<T> ParseInteger(std::string_view field)
{
    // from_chars does not accept a leading plus, so it is removed first: "+5" reads as 5.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        if (!field.empty() && field.front() == '-') return std::nullopt;  // one sign at most: "+-5" is damage
    }
    if (field.empty()) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up, which rejects "12a"; 3000000000 fails as an int32 because
    // it is out of range.
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // Without this the loop would return one empty piece for the empty text.
    if (text.empty()) return pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is a piece even when empty: "a,,b," gives "a", "",
            // "b" and "".
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int32_t> ParseInt32(std::string_view field)
{
    return ParseInteger<int32_t>(field);
}

std::optional<int64_t> ParseInt64(std::string_view field)
{
    return ParseInteger<int64_t>(field);
}

std::optional<float> ParseFloat(std::string_view field)
{
    if (field.empty()) return std::nullopt;
    // strtof needs a terminating zero, which a view into a longer text does not have.
    std::string text(field);
    const char* begin = text.c_str();
    char* end = nullptr;
    float value = std::strtof(begin, &end);
    // An overflow such as "1e50" comes back as infinity and is refused here.
    if (end != begin + text.size() || !std::isfinite(value)) return std::nullopt;
    // strtof also reads hexadecimal and "inf"/"nan"; only plain decimals are ours.
    for (char c : text) {
        // This also refuses a leading blank, which strtof skips without complaint.
        if (!(c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9') || c == 'e' || c == 'E')) return std::nullopt;
    }
    return value;
}

std::optional<std::vector<int32_t>> ParseInt32Fields(const std::vector<std::string_view>& fields)
{
    std::vector<int32_t> values;
    values.reserve(fields.size());
    for (std::string_view field : fields) {
        auto value = ParseInt32(field);
        // One bad field voids the entire entry. No fields at all give an empty vector, not none,
        // so callers check the size.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

namespace {

std::string Shown(std::size_t index, std::string_view entry)
{
    constexpr std::size_t shown = 40;
    std::string text(entry.substr(0, shown));
    if (entry.size() > shown) text += "...";
    return std::to_string(index) + " \"" + text + "\"";
}

}  // namespace

void LogSkipped(std::string_view codec, std::size_t index, std::string_view entry)
{
    RyxDebug::LogError(std::string(codec) + ": skipped malformed entry " + Shown(index, entry));
}

void SkippedEntries::Add(std::size_t index, std::string_view entry)
{
    // Only the first entry is kept, the later ones are just counted, so a badly damaged text costs
    // no extra memory.
    if (count++ == 0) {
        firstIndex = index;
        first = entry;
    }
}

SkippedEntries::~SkippedEntries()
{
    if (count == 0) return;
    // An exception leaving a destructor would end the program, and building the message allocates
    // memory.
    try {
        if (count == 1)
            LogSkipped(codec, firstIndex, first);
        else
            RyxDebug::LogError(std::string(codec) + ": skipped " + std::to_string(count) +
                               " malformed entries, the first entry " + Shown(firstIndex, first));
    } catch (...) {
        // Out of memory while reporting: the entries are skipped all the same.
    }
}

}  // namespace DelimitedText
