#pragma once
// The texts of the saved run: hand-type levels (type:count:level) and suit counts (suit:count),
// entries joined by ",", in the maps' insertion order (a damaged entry is skipped with an error line);
// the tavern lists and the use counters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/hands/PlayCardTypeEnum.h"
#include "battle/hands/PlayCardTypeInfo.h"
#include "config/ConfigEnums.h"
#include "core/codecs/OrderedMap.h"

namespace ClassExtend {

std::string PlayCardTypeDicToString(const OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo>& map);
OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> StringToPlayCardTypeDic(std::string_view text);
std::string CardTypeDicToString(const OrderedMap<CardTypeEnum, int32_t>& map);
OrderedMap<CardTypeEnum, int32_t> StringToCardTypeDic(std::string_view text);

// The tavern lists: ids joined by ","; the empty text is the empty list. Reading gives none when a
// piece is not a number (the whole record is then unreadable).
std::string IdListToString(const std::vector<int32_t>& ids);
std::optional<std::vector<int32_t>> StringToIdList(std::string_view text);
// The use counters: entries "key,value" joined by ";" in the map's order; none when a piece has no
// "," or its value is not a number.
std::string RefreshCountToString(const OrderedMap<std::string, int32_t>& map);
std::optional<OrderedMap<std::string, int32_t>> StringToRefreshCount(std::string_view text);

}  // namespace ClassExtend
