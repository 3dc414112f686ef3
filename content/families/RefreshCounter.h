#pragma once
// The use counters of the reproducible draws: one per key in the run state's saved map. A key's first
// use yields 0, every later use 3 more than the last (0, 3, 6, ...), and the map keeps the last value.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/codecs/OrderedMap.h"

namespace RefreshCounter {

using Counters = OrderedMap<std::string, int32_t>;

// Takes the counter of the key in the given map.
int32_t Take(Counters& counters, const std::string& key);
// Takes it in the run state's map.
int32_t Take(const std::string& key);

// round "_" site: the offer selectors and the package row.
std::string SiteKey(int32_t round, int32_t site);
// "fs_" round "_" name: spells.
std::string FaShuKey(int32_t round, std::string_view name);
// "zhenling_" round "_" name: decrees.
std::string ZhengLingKey(int32_t round, std::string_view name);
// "jn_" round "_" name: strategy cards.
std::string JinNangKey(int32_t round, std::string_view name);

}  // namespace RefreshCounter
