#pragma once
// The one float step of the scoring: a soldier weapon's factor on the running multiplier.
#include "engine/BigInteger.h"

namespace ScoreMath {

// The multiplier is rounded to the nearest 32-bit float, multiplied by the factor in 32-bit float
// arithmetic and truncated back toward zero, so multipliers up to 2^24 stay exact and larger ones are
// rounded first. Where that product is not a finite float (a multiplier past the float range), the
// multiplier is instead multiplied by the factor's exact value in big-integer arithmetic, truncated,
// so the score keeps growing exactly instead of turning infinite.
engine::BigInteger MultiplyAsFloat(const engine::BigInteger& multiplier, float factor);

}  // namespace ScoreMath
