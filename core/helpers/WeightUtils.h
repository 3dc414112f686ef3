#pragma once
// Weighted id draws from a weight text ("id:weight" pairs joined by "|") on a generator seeded from the
// run seed, so a run with the same seed offers the same things. One generator value per attempt.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace WeightUtils {

// The run's reproducible seed of (round, site, refresh); the run seed owner installs it when a run is
// set up (the draws live below the run state). Without one, the seed is computed from run seed 0.
using SeedSource = std::function<int32_t(int32_t round, int32_t site, int32_t refresh)>;
void SetSeedSource(SeedSource source);

// Draws param ids (repeats allowed); an attempt that lands on an id of 0 or below, or on nothing,
// fails, and the draw ends after 10 failures. Malformed pairs are skipped with an error line.
std::vector<int32_t> getWeightIds(std::string_view weightStr, int32_t param, int32_t round, int32_t site,
                                  int32_t refresh);
// The same draw with the generator's seed given.
std::vector<int32_t> DrawWeightIds(std::string_view weightStr, int32_t param, int32_t seed);

}  // namespace WeightUtils
