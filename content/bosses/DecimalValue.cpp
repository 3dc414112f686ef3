/*
 * Represents a number as mantissa ÷ 10^scale, so 1.50 is 150 with scale 2. Floats and doubles
 * enter through scientific text, which is parsed into digits and a scale, trimmed and fitted to
 * the decimal range. Multiplication works on the integers and fits the product again, and results
 * leave as a truncated integer, a fixed number of decimals or text.
 */
#include "content/bosses/DecimalValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int32_t MaxScale = 28;

const engine::BigInteger& MaxMantissa()
{
    static const engine::BigInteger max = engine::BigInteger::Pow(2, 96) - 1;
    return max;
}

// The exponent must not be negative, because the unsigned cast would turn it into a huge power.
engine::BigInteger PowerOfTen(int32_t exponent)
{
    return engine::BigInteger::Pow(10, static_cast<uint32_t>(exponent));
}

// value ÷ 10^digits rounded half to even on the exact remainder.
engine::BigInteger DivideHalfEven(const engine::BigInteger& value, int32_t digits)
{
    const engine::BigInteger divisor = PowerOfTen(digits);
    engine::BigInteger quotient = value / divisor;
    const engine::BigInteger twice = (value % divisor).Abs() * 2;
    const int cmp = Compare(twice, divisor);
    const bool odd = !(quotient % 2).IsZero();
    // Steps away from zero when past the half, or on an exact half with an odd quotient: 25 ÷ 10
    // gives 2, 35 ÷ 10 gives 4 and -35 ÷ 10 gives -4.
    if (cmp > 0 || (cmp == 0 && odd)) quotient += value.Sign() < 0 ? -1 : 1;
    return quotient;
}

}  // namespace

// No fitting is done, so an integer beyond 96 bits is kept whole.
DecimalValue DecimalValue::FromBigInteger(const engine::BigInteger& value)
{
    return DecimalValue(value, 0);
}

// The text must contain an 'e', as "%e" output of a finite number does.
DecimalValue DecimalValue::FromScientific(const std::string& text)
{
    // "d.ddd…e±x": the digits without the point, scaled by the exponent.
    const size_t e = text.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int32_t exponent = std::atoi(text.c_str() + e + 1);
    // Counts the digits after the point, leaving out the leading digit and a minus sign: "-125"
    // from "-1.25" gives 2.
    const int32_t fraction = static_cast<int32_t>(digits.size()) - (digits[0] == '-' ? 2 : 1);
    // "1.500000e+00" gives 1500000 with scale 6, later trimmed to 15 with scale 1. An exponent
    // above the fraction length makes the scale negative, and the next step multiplies that into
    // the mantissa.
    DecimalValue result(engine::BigInteger::Parse(digits), fraction - exponent);
    if (result.scale < 0) {
        result.mantissa *= PowerOfTen(-result.scale);
        result.scale = 0;
    }
    result.DropTrailingZeros();
    result.FitToDecimalRange();
    return result;
}

DecimalValue DecimalValue::FromFloat(float value)
{
    // Infinity and NaN print without an exponent, so they must not reach the parser.
    if (!std::isfinite(value)) return {};
    char text[64];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    return FromScientific(text);
}

DecimalValue DecimalValue::FromDouble(double value)
{
    if (!std::isfinite(value)) return {};
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    return FromScientific(text);
}

void DecimalValue::DropTrailingZeros()
{
    // Stops at scale 0, so 1500 with scale 3 becomes 15 with scale 1, but an integer 100 keeps its
    // zeros.
    while (scale > 0 && !mantissa.IsZero() && (mantissa % 10).IsZero()) {
        mantissa /= 10;
        --scale;
    }
    if (mantissa.IsZero()) scale = 0;
}

void DecimalValue::FitToDecimalRange()
{
    // Drop the fewest decimals that bring the scale to 28 and the mantissa within 96 bits; rounding
    // may carry past the limit, so check again.
    while (scale > MaxScale || (scale > 0 && Compare(mantissa.Abs(), MaxMantissa()) > 0)) {
        int32_t drop = scale > MaxScale ? scale - MaxScale : 0;
        engine::BigInteger limit = MaxMantissa() * PowerOfTen(drop);
        // Ends at the latest when no decimals are left, so a large whole part is never cut. For
        // 10^29 with scale 5 one step is enough, leaving 10^28 with scale 4.
        while (drop < scale && Compare(mantissa.Abs(), limit) > 0) {
            ++drop;
            limit *= 10;
        }
        if (drop == 0) drop = 1;
        mantissa = DivideHalfEven(mantissa, drop);
        scale -= drop;
    }
}

// Scales add up: 1.5 × 0.25 is 15 × 25 = 375 with scale 3. Trailing zeros stay, so 2.5 × 0.4 is
// 1.00.
DecimalValue operator*(const DecimalValue& a, const DecimalValue& b)
{
    DecimalValue product(a.mantissa * b.mantissa, a.scale + b.scale);
    product.FitToDecimalRange();
    return product;
}

DecimalValue DecimalValue::RoundedAwayFromZero(int32_t decimals) const
{
    if (scale <= decimals) return DecimalValue(mantissa * PowerOfTen(decimals - scale), decimals);
    const engine::BigInteger divisor = PowerOfTen(scale - decimals);
    engine::BigInteger quotient = mantissa / divisor;
    // A half always moves outward here, unlike in DivideHalfEven: 1.005 to 2 decimals leaves 100
    // with remainder 5 and becomes 1.01.
    if (Compare((mantissa % divisor).Abs() * 2, divisor) >= 0) quotient += mantissa.Sign() < 0 ? -1 : 1;
    return DecimalValue(quotient, decimals);
}

engine::BigInteger DecimalValue::Truncate() const
{
    return scale == 0 ? mantissa : mantissa / PowerOfTen(scale);
}

std::string DecimalValue::ToString() const
{
    const std::string digits = mantissa.Abs().ToString();
    const std::string sign = mantissa.Sign() < 0 ? "-" : "";
    if (scale <= 0) return sign + digits;
    const auto decimals = static_cast<size_t>(scale);
    // Pads so that at least one digit stands before the point: 5 with scale 2 becomes "005" and
    // prints as "0.05".
    const std::string padded =
        digits.size() > decimals ? digits : std::string(decimals + 1 - digits.size(), '0') + digits;
    return sign + padded.substr(0, padded.size() - decimals) + "." + padded.substr(padded.size() - decimals);
}
