#pragma once
// The codes of the saved run's hand-type levels (type:count:level) and suit counts (suit:count),
// entries joined by ",", in the maps' insertion order. A damaged entry is skipped with an error line.
#include <string>
#include <string_view>

#include "battle/hands/PlayCardTypeEnum.h"
#include "battle/hands/PlayCardTypeInfo.h"
#include "config/ConfigEnums.h"
#include "core/codecs/OrderedMap.h"

namespace ClassExtend {

std::string PlayCardTypeDicToString(const OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo>& map);
OrderedMap<PlayCardTypeEnum, PlayCardTypeInfo> StringToPlayCardTypeDic(std::string_view text);
std::string CardTypeDicToString(const OrderedMap<CardTypeEnum, int32_t>& map);
OrderedMap<CardTypeEnum, int32_t> StringToCardTypeDic(std::string_view text);

}  // namespace ClassExtend
