/*
 * Turns a weight text into a list of ids that depends only on the text, the count and the seed.
 * getWeightIds takes its seed from the installed source, or computes one when none is installed,
 * and hands over to DrawWeightIds. That parses the text once and then walks the running sum of
 * weights for each attempt. The source is shared state, so it has to be installed before the draws
 * that should depend on it.
 */
#include "core/helpers/WeightUtils.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/codecs/DelimitedText.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"

namespace WeightUtils {

namespace {

struct WeightEntry {
    int32_t id;
    int32_t weight;
};

WeightUtils::SeedSource& Source()
{
    // Being local, the source is constructed on the first call, so it can be installed at any
    // point of start-up.
    static WeightUtils::SeedSource source;
    return source;
}

int32_t SeedOfRunSeedZero(int32_t round, int32_t site, int32_t refresh)
{
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. Site 2, round 3,
    // refresh 1 gives 231.
    uint32_t seed =
        static_cast<uint32_t>(site) * 100u + static_cast<uint32_t>(round) * 10u + static_cast<uint32_t>(refresh);
    return static_cast<int32_t>(seed);
}

std::vector<WeightEntry> ParseWeights(std::string_view weightStr, int32_t& total)
{
    std::vector<WeightEntry> entries;
    int64_t sum = 0;
    auto pairs = DelimitedText::Split(weightStr, '|');
    DelimitedText::SkippedEntries skipped("getWeightIds");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto fields = DelimitedText::Split(pairs[i], ':');
        auto id = fields.size() >= 2 ? DelimitedText::ParseInt32(fields[0]) : std::nullopt;
        auto weight = fields.size() >= 2 ? DelimitedText::ParseInt32(fields[1]) : std::nullopt;
        if (!id || !weight) {
            skipped.Add(i, pairs[i]);
            continue;
        }
        entries.push_back({*id, *weight});
        sum += *weight;
    }
    // Summed in 64 bits so that large weights cannot overflow, then limited to the int32_t that
    // Range takes.
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    total = static_cast<int32_t>(sum);
    return entries;
}

}  // namespace

void SetSeedSource(SeedSource source)
{
    Source() = std::move(source);
}

std::vector<int32_t> getWeightIds(std::string_view weightStr, int32_t param, int32_t round, int32_t site,
                                  int32_t refresh)
{
    int32_t seed = Source() ? Source()(round, site, refresh) : SeedOfRunSeedZero(round, site, refresh);
    return DrawWeightIds(weightStr, param, seed);
}

std::vector<int32_t> DrawWeightIds(std::string_view weightStr, int32_t param, int32_t seed)
{
    engine::Random random(seed);
    RyxDebug::Log("获取权重数据 seed:" + std::to_string(seed), RyxDebug::COLOR::GREEN);

    int32_t total = 0;
    std::vector<WeightEntry> entries = ParseWeights(weightStr, total);

    std::vector<int32_t> ids;
    int failures = 0;
    while (param > 0) {
        int32_t r = random.Range(0, total);
        int64_t start = 0;
        const WeightEntry* chosen = nullptr;
        for (const WeightEntry& entry : entries) {
            // Each entry owns the half-open span from start to start + weight. With "1:30|2:70", r
            // = 29 gives id 1 and r = 30 gives id 2; a weight of 0 owns nothing and is never
            // chosen.
            if (r >= start && r < start + entry.weight) {
                chosen = &entry;
                break;
            }
            start += entry.weight;
        }
        if (chosen && chosen->id > 0) {
            ids.push_back(chosen->id);
            --param;
        } else {
            ++failures;
        }
        if (failures > 0) {
            RyxDebug::Log("获取数据 补全 weightStr:" + std::string(weightStr) + " weight:" + std::to_string(r),
                          RyxDebug::COLOR::RED);
        }
        // Failures add up over the whole draw and a success does not reset them, so the result can
        // be shorter than param. This also ends the loop for a text without usable pairs.
        if (failures >= 10) break;
    }
    return ids;
}

}  // namespace WeightUtils
