#pragma once
// Exact decimal numbers for the city defence: a big integer scaled by a power of ten. Products round
// as the game's 28-digit decimal type does (to a 96-bit mantissa and at most 28 decimals, half to
// even); past that type's range the integer part simply keeps growing.
#include <cstdint>
#include <string>

#include "engine/BigInteger.h"

class DecimalValue {
public:
    DecimalValue() = default;
    static DecimalValue FromBigInteger(const engine::BigInteger& value);
    // The float's value to 7 significant digits, trailing zeros dropped; 0 for a value not finite.
    static DecimalValue FromFloat(float value);
    // The double's value to 15 significant digits, trailing zeros dropped; 0 for a value not finite.
    static DecimalValue FromDouble(double value);

    // The fixed-point form with that many decimals, half away from zero (what "F2" text reads back as).
    DecimalValue RoundedAwayFromZero(int32_t decimals) const;
    // Toward zero.
    engine::BigInteger Truncate() const;
    int Sign() const { return mantissa.Sign(); }
    // Plain decimal text with the scale's decimals ("1.50").
    std::string ToString() const;

    friend DecimalValue operator*(const DecimalValue& a, const DecimalValue& b);

private:
    DecimalValue(engine::BigInteger mantissa, int32_t scale) : mantissa(std::move(mantissa)), scale(scale) {}
    static DecimalValue FromScientific(const std::string& text);
    void DropTrailingZeros();
    void FitToDecimalRange();

    engine::BigInteger mantissa;
    int32_t scale = 0;
};
