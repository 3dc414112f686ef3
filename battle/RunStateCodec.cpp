/*
 * Writes the run's two maps as text and reads them back. Entries are parted by commas and an
 * entry's fields by colons; enum keys go out as their numbers, so renumbering an enum changes what
 * stored text means. The readers log an entry they can't parse, drop it and go on with the next.
 */
#include "battle/RunStateCodec.h"

#include "core/DelimitedText.h"

namespace ClassExtend {

std::string PlayCardTypeDicToString(const OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo>& map)
{
    std::string text;
    for (const auto& [type, info] : map) {
        if (!text.empty()) text += ',';
        // Type 2 with count 5 and level 3 becomes 2:5:3; a second entry follows after a comma.
        text += std::to_string(static_cast<int32_t>(type)) + ":" + std::to_string(info.PlayCardTypeCount) + ":" +
                std::to_string(info.PlayCardLevel);
    }
    return text;
}

OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> StringToPlayCardTypeDic(std::string_view text)
{
    OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> map;
    auto entries = DelimitedText::Split(text, ',');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto parts = DelimitedText::Split(entries[i], ':');
        // Fields past the third are ignored, so 2:5:3:9 reads as 2:5:3, while 2:5 is skipped.
        auto fields = parts.size() >= 3 ? DelimitedText::ParseInt32Fields({parts[0], parts[1], parts[2]}) : std::nullopt;
        if (!fields) {
            DelimitedText::LogSkipped("StringToPlayCardTypeDic", i, entries[i]);
            continue;
        }
        map.Set(static_cast<PlayCardTypeEnum>((*fields)[0]), PlayCardTypeInfo{(*fields)[1], (*fields)[2]});
    }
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
    auto entries = DelimitedText::Split(text, ',');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto parts = DelimitedText::Split(entries[i], ':');
        // Two fields are enough here: 1:4 gives suit 1 a count of 4, and a lone 1 is skipped.
        auto fields = parts.size() >= 2 ? DelimitedText::ParseInt32Fields({parts[0], parts[1]}) : std::nullopt;
        if (!fields) {
            DelimitedText::LogSkipped("StringToCardTypeDic", i, entries[i]);
            continue;
        }
        map.Set(static_cast<CardTypeEnum>((*fields)[0]), (*fields)[1]);
    }
    return map;
}

}  // namespace ClassExtend
