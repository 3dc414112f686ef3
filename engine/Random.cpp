/*
 * Draws repeatable pseudo-random numbers from a 64-bit state that NextUInt advances by one
 * multiply and add. Both Range forms take one NextUInt value and scale it to the bounds.
 * UnseededRandom forwards to one shared generator, seeded from the clocks on first use.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

Random::Random(int32_t seed)
{
    // Going through uint32_t keeps a negative seed from sign-extending: -1 becomes 4294967295.
    const uint64_t seed64 = static_cast<uint32_t>(seed);
    state = (seed64 + kIncrement) * kMultiplier + kIncrement;
}

uint32_t Random::NextUInt()
{
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int32_t Random::Range(int32_t lo, int32_t hi)
{
    const uint32_t value = NextUInt();
    if (hi <= lo) return lo;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    // The high half of the product is always below span: value 2147483648 with span 10 gives 5.
    const auto offset = static_cast<uint32_t>((static_cast<uint64_t>(value) * span) >> 32);
    return static_cast<int32_t>(static_cast<int64_t>(lo) + offset);
}

float Random::Range(float lo, float hi)
{
    const uint32_t value = NextUInt();
    if (!(hi > lo)) return lo;
    const float unit = static_cast<float>(value >> 8) * (1.0f / 16777216.0f);  // [0, 1)
    const float result = lo + (hi - lo) * unit;
    // Rounding can lift the sum to hi, which the range excludes.
    return result < hi ? result : lo;
}

namespace UnseededRandom {
namespace {
Random& Generator()
{
    static Random generator(static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                 std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}
}  // namespace

int32_t Range(int32_t lo, int32_t hi)
{
    return Generator().Range(lo, hi);
}
float Range(float lo, float hi)
{
    return Generator().Range(lo, hi);
}
void Reseed(int32_t seed)
{
    Generator() = Random(seed);
}
}  // namespace UnseededRandom

}  // namespace engine
