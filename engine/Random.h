#pragma once
// The seedable generator (PCG32, XSH-RR) shared by every build, so seeded runs replay
// identically on every device, and an unseeded range draw for cosmetic randomness.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(int32_t seed);

    uint32_t NextUInt();
    // [lo, hi): exactly one value per call; an empty range gives lo and still consumes a value.
    int32_t Range(int32_t lo, int32_t hi);
    // [lo, hi) as floats, one value per call.
    float Range(float lo, float hi);

private:
    uint64_t state;
};

// Unseeded draws (time-seeded generator of the process).
namespace UnseededRandom {
int32_t Range(int32_t lo, int32_t hi);
float Range(float lo, float hi);
// Starts the unseeded draws afresh from a seed. For the headless harness, whose runs replay line for
// line; the game never calls it.
void Reseed(int32_t seed);
}  // namespace UnseededRandom

}  // namespace engine
