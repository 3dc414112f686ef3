#pragma once
// The delimited-string codecs of saved and sent data over plain types: entries joined by ",", the
// fields of an entry by ":". Decoders skip a malformed entry with an error line and keep the rest.
// The codecs over records of higher folders (offers, hand-type levels, suit counts) declare more
// functions in this namespace beside those records.
#include <string>
#include <string_view>
#include <vector>

#include "core/codecs/OrderedMap.h"
#include "core/codecs/OrderedSet.h"
#include "engine/BigInteger.h"
#include "engine/Math.h"
#include "protocol/records/IdAndValue.h"

namespace ClassExtend {

std::string HashSetIntToString(const OrderedSet<int32_t>& set);
OrderedSet<int32_t> StringToHashSetInt(std::string_view text);
std::string HashSetStringToString(const OrderedSet<std::string>& set);
OrderedSet<std::string> StringToHashSetString(std::string_view text);

// Entries n joined by ","; the empty text gives an empty list.
std::vector<int32_t> StringToListCommon(std::string_view text);
// Entries id:text (the text may itself hold ":").
std::vector<IntIdAndStringValue> CommonStringToIntStrList(std::string_view text);
// Entries id:value.
std::vector<IntIdAndIntValue> CommonStringToList(std::string_view text);

// A map hero id -> weapon id as entries hero:weapon.
std::string DicIntIntToString(const OrderedMap<int32_t, int32_t>& map);
OrderedMap<int32_t, int32_t> StringToDicIntInt(std::string_view text);

// "x:y" in decimal fractions; (0, 0) when the text has fewer than two fields or a field is no number.
engine::Vector2 StringToVector2(std::string_view text);

engine::BigInteger ListSum(const std::vector<engine::BigInteger>& values);

}  // namespace ClassExtend
