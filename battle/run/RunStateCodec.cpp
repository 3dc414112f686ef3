/*
 * Turns the run's ordered maps and id lists into delimited texts and back. Each writer must match
 * its reader in separators and field order, since the texts carry no field names. The readers
 * treat damage in two ways: the hand-type and suit maps drop a bad entry and keep the rest, while
 * the id list and the counters give up the whole text.
 */
#include "battle/run/RunStateCodec.h"

#include "core/codecs/DelimitedText.h"

namespace ClassExtend {

namespace {

// Entries joined by ","; each gives its first `count` ":"-fields as numbers (later fields are ignored).
// An entry with fewer fields or one that is not a number is skipped with a log line.
template <class Apply>
void ForEachEntry(std::string_view codec, std::string_view text, std::size_t count, Apply apply)
{
    const auto entries = DelimitedText::Split(text, ',');
    DelimitedText::SkippedEntries skipped(codec);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto parts = DelimitedText::Split(entries[i], ':');
        std::optional<std::vector<int32_t>> fields;
        if (parts.size() >= count) {
            // Cutting the surplus before parsing keeps a later field from spoiling the entry: with
            // a count of 3, "2:5:3:x" still gives 2, 5 and 3.
            parts.resize(count);
            fields = DelimitedText::ParseInt32Fields(parts);
        }
        if (!fields) {
            skipped.Add(i, entries[i]);
            continue;
        }
        apply(*fields);
    }
}

}  // namespace

std::string PlayCardTypeDicToString(const OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo>& map)
{
    std::string text;
    for (const auto& [type, info] : map) {
        if (!text.empty()) text += ',';
        text += std::to_string(static_cast<int32_t>(type)) + ":" + std::to_string(info.PlayCardTypeCount) + ":" +
                std::to_string(info.PlayCardLevel);
    }
    return text;
}

OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> StringToPlayCardTypeDic(std::string_view text)
{
    OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> map;
    ForEachEntry("StringToPlayCardTypeDic", text, 3, [&map](const std::vector<int32_t>& f) {
        // Follows the writer's order, count before level: "2:5:3" is type 2 with a count of 5 at
        // level 3.
        map.Set(static_cast<PlayCardTypeEnum>(f[0]), PlayCardTypeInfo{f[1], f[2]});
    });
    return map;
}

std::string CardTypeDicToString(const OrderedMap<CardTypeEnum, int32_t>& map)
{
    std::string text;
    for (const auto& [suit, count] : map) {
        if (!text.empty()) text += ',';
        text += std::to_string(static_cast<int32_t>(suit)) + ":" + std::to_string(count);
    }
    return text;
}

OrderedMap<CardTypeEnum, int32_t> StringToCardTypeDic(std::string_view text)
{
    OrderedMap<CardTypeEnum, int32_t> map;
    ForEachEntry("StringToCardTypeDic", text, 2,
                 [&map](const std::vector<int32_t>& f) { map.Set(static_cast<CardTypeEnum>(f[0]), f[1]); });
    return map;
}

std::string IdListToString(const std::vector<int32_t>& ids)
{
    std::string text;
    for (const int32_t id : ids) {
        // An id's text is never empty, so an empty result means that no id has been written yet.
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}

std::optional<std::vector<int32_t>> StringToIdList(std::string_view text)
{
    // Answered before splitting, so an empty list is told apart from an unreadable one whatever
    // Split makes of an empty text.
    if (text.empty()) return std::vector<int32_t>{};
    return DelimitedText::ParseInt32Fields(DelimitedText::Split(text, ','));
}

std::string RefreshCountToString(const OrderedMap<std::string, int32_t>& map)
{
    std::string text;
    for (const auto& [key, value] : map) {
        if (!text.empty()) text += ';';
        // A key must not contain ";" or ",": neither is escaped, so such a key would be cut apart
        // when read back.
        text += key + "," + std::to_string(value);
    }
    return text;
}

std::optional<OrderedMap<std::string, int32_t>> StringToRefreshCount(std::string_view text)
{
    OrderedMap<std::string, int32_t> map;
    if (text.empty()) return map;
    for (const std::string_view piece : DelimitedText::Split(text, ';')) {
        const auto parts = DelimitedText::Split(piece, ',');
        // One bad piece discards the entries already read: "a,3;b" gives none, not a map with a.
        // Pieces after the second are ignored.
        if (parts.size() < 2) return std::nullopt;
        const std::optional<int32_t> value = DelimitedText::ParseInt32(parts[1]);
        if (!value) return std::nullopt;
        map.Set(std::string(parts[0]), *value);
    }
    return map;
}

}  // namespace ClassExtend
