/*
 * Converts sets, lists, maps and vectors to and from delimited text. Encoders share Join; decoders
 * cut the text with Split, read numbers with the strict parsers of DelimitedText and hand bad
 * entries to a SkippedEntries object, which reports them when the decoder returns. Except for
 * StringToVector2, a bad entry costs only itself.
 */
#include "core/codecs/ClassExtend.h"

#include "core/codecs/DelimitedText.h"

namespace ClassExtend {

namespace {

using DelimitedText::LogSkipped;
using DelimitedText::ParseInt32;
using DelimitedText::Split;

// Puts a comma before every item but the first, so {3, 7} becomes "3,7" and an empty range the
// empty text. The write callback appends one item to the text.
template <class Range, class Write>
std::string Join(const Range& range, Write write)
{
    std::string text;
    bool first = true;
    for (const auto& item : range) {
        if (!first) text += ',';
        first = false;
        write(text, item);
    }
    return text;
}

}  // namespace

std::string HashSetIntToString(const OrderedSet<int32_t>& set)
{
    return Join(set, [](std::string& out, int32_t n) { out += std::to_string(n); });
}

OrderedSet<int32_t> StringToHashSetInt(std::string_view text)
{
    OrderedSet<int32_t> set;
    auto entries = Split(text, ',');
    DelimitedText::SkippedEntries skipped("StringToHashSetInt");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (auto n = ParseInt32(entries[i])) {
            set.Add(*n);
        } else {
            // "5,x,7" keeps 5 and 7 and reports "x" at index 1. A trailing comma leaves an empty
            // last entry, which is reported as well.
            skipped.Add(i, entries[i]);
        }
    }
    return set;
}

std::string HashSetStringToString(const OrderedSet<std::string>& set)
{
    // Strings are written without escaping, so they must not hold a comma: "a,b" would be read
    // back as two entries.
    return Join(set, [](std::string& out, const std::string& s) { out += s; });
}

OrderedSet<std::string> StringToHashSetString(std::string_view text)
{
    OrderedSet<std::string> set;
    // No entry is malformed here; "a,,b" also adds the empty string.
    for (std::string_view entry : Split(text, ',')) set.Add(std::string(entry));
    return set;
}

std::vector<int32_t> StringToListCommon(std::string_view text)
{
    std::vector<int32_t> list;
    auto entries = Split(text, ',');
    DelimitedText::SkippedEntries skipped("StringToListCommon");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (auto n = ParseInt32(entries[i])) {
            // Unlike the set decoder, this keeps repeated numbers, in the order of the text.
            list.push_back(*n);
        } else {
            skipped.Add(i, entries[i]);
        }
    }
    return list;
}

std::vector<IntIdAndStringValue> CommonStringToIntStrList(std::string_view text)
{
    std::vector<IntIdAndStringValue> list;
    auto entries = Split(text, ',');
    DelimitedText::SkippedEntries skipped("CommonStringToIntStrList");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t colon = entries[i].find(':');
        // Only the first colon separates: "12:a:b" gives id 12 and the text "a:b". An entry
        // without a colon counts as malformed.
        auto id = colon == std::string_view::npos ? std::nullopt : ParseInt32(entries[i].substr(0, colon));
        if (!id) {
            skipped.Add(i, entries[i]);
            continue;
        }
        list.push_back({*id, std::string(entries[i].substr(colon + 1))});
    }
    return list;
}

std::vector<IntIdAndIntValue> CommonStringToList(std::string_view text)
{
    std::vector<IntIdAndIntValue> list;
    auto entries = Split(text, ',');
    DelimitedText::SkippedEntries skipped("CommonStringToList");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto fields = DelimitedText::ParseInt32Fields(Split(entries[i], ':'));
        // "3" and "3:x" are skipped. "3:4:9" gives 3 and 4; the third field is dropped but must
        // still be a number.
        if (!fields || fields->size() < 2) {
            skipped.Add(i, entries[i]);
            continue;
        }
        list.push_back({(*fields)[0], (*fields)[1]});
    }
    return list;
}

std::string DicIntIntToString(const OrderedMap<int32_t, int32_t>& map)
{
    return Join(map, [](std::string& out, const auto& entry) {
        out += std::to_string(entry.first);
        out += ':';
        out += std::to_string(entry.second);
    });
}

OrderedMap<int32_t, int32_t> StringToDicIntInt(std::string_view text)
{
    OrderedMap<int32_t, int32_t> map;
    auto entries = Split(text, ',');
    DelimitedText::SkippedEntries skipped("StringToDicIntInt");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto fields = DelimitedText::ParseInt32Fields(Split(entries[i], ':'));
        if (!fields || fields->size() < 2) {
            skipped.Add(i, entries[i]);
            continue;
        }
        map.Set((*fields)[0], (*fields)[1]);
    }
    return map;
}

engine::Vector2 StringToVector2(std::string_view text)
{
    auto fields = Split(text, ':');
    // Too few fields, as in the empty text, give the zero vector without a log line; "1:x" gives
    // it with one.
    if (fields.size() < 2) return {};
    auto x = DelimitedText::ParseFloat(fields[0]);
    auto y = DelimitedText::ParseFloat(fields[1]);
    if (!x || !y) {
        LogSkipped("StringToVector2", 0, text);
        return {};
    }
    return {*x, *y};
}

engine::BigInteger ListSum(const std::vector<engine::BigInteger>& values)
{
    engine::BigInteger sum;
    for (const engine::BigInteger& value : values) sum += value;
    return sum;
}

}  // namespace ClassExtend
