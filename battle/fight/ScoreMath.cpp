/*
 * Applies a float factor to a big integer, in float arithmetic while the product is finite and in
 * integer arithmetic beyond that.
 */
#include "battle/fight/ScoreMath.h"

#include <cmath>
#include <cstdint>

namespace ScoreMath {

engine::BigInteger MultiplyAsFloat(const engine::BigInteger& multiplier, float factor)
{
    const auto rounded = static_cast<float>(multiplier.ToDouble());
    const float product = rounded * factor;
    if (std::isfinite(product)) return engine::BigInteger::FromDouble(product);
    // An infinite or NaN factor has no mantissa to split, so the multiplier stays as it is.
    if (!std::isfinite(factor)) return multiplier;
    // factor = mantissa × 2^exponent with a 24-bit integer mantissa.
    int exponent = 0;
    const float fraction = std::frexp(factor, &exponent);
    // For 1.5, frexp gives 0.75 and 1, so mantissa is 12582912 and exponent -23.
    const auto mantissa = static_cast<int32_t>(std::ldexp(fraction, 24));
    exponent -= 24;
    engine::BigInteger exact = multiplier * mantissa;
    const engine::BigInteger scale = engine::BigInteger::Pow(2, static_cast<uint32_t>(std::abs(exponent)));
    return exponent >= 0 ? exact * scale : exact / scale;
}

}  // namespace ScoreMath
