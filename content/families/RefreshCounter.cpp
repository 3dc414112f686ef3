/*
 * Hands out the use counters that keep repeated draws apart, and builds the keys under which they
 * are kept. A caller builds a key from the round and a site or name, then takes its counter.
 */
#include "content/families/RefreshCounter.h"

#include "battle/cards/Card.h"
#include "battle/run/BattleManager.h"

namespace RefreshCounter {

int32_t Take(Counters& counters, const std::string& key)
{
    int32_t* value = counters.Find(key);
    if (!value) {
        counters.Set(key, 0);
        return 0;
    }
    *value = WrappingAdd(*value, 3);
    return *value;
}

int32_t Take(const std::string& key)
{
    // The run state's map must exist before this is called, as it is dereferenced unchecked.
    return Take(*BattleManager::Instance().refreshCount, key);
}

std::string SiteKey(int32_t round, int32_t site)
{
    // The separator keeps pairs distinct: round 1, site 12 gives "1_12", while round 11, site 2
    // gives "11_2".
    return std::to_string(round) + "_" + std::to_string(site);
}

std::string FaShuKey(int32_t round, std::string_view name)
{
    return "fs_" + std::to_string(round) + "_" + std::string(name);
}

std::string ZhengLingKey(int32_t round, std::string_view name)
{
    // The prefix is part of the saved keys; another spelling would start these counters again at
    // 0.
    return "zhenling_" + std::to_string(round) + "_" + std::string(name);
}

std::string JinNangKey(int32_t round, std::string_view name)
{
    return "jn_" + std::to_string(round) + "_" + std::string(name);
}

}  // namespace RefreshCounter
