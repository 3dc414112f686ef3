#pragma once
// Arbitrary-size signed integers (scores, chips, multipliers, defences) over GMP.
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class BigInteger {
public:
    BigInteger();
    // Implicit like a built-in integer; from floating point only through FromDouble, so that a
    // fraction is never dropped unnoticed.
    template <std::integral I>
    requires(!std::is_same_v<I, bool>) BigInteger(I value)  // NOLINT
    {
        if constexpr (std::is_signed_v<I>)
            InitSigned(static_cast<int64_t>(value));
        else
            InitUnsigned(static_cast<uint64_t>(value));
    }
    BigInteger(double) = delete;
    BigInteger(float) = delete;

    static BigInteger FromDouble(double value);  // truncated toward zero; NaN gives 0, infinities saturate at ±2^1024
    // Decimal digits with an optional leading "+" or "-"; nullopt for anything else (empty, spaces,
    // letters, a sign alone).
    static std::optional<BigInteger> TryParse(std::string_view text);
    // Like TryParse, but malformed text gives 0 and logs an error.
    static BigInteger Parse(std::string_view text);

    BigInteger(const BigInteger&);
    BigInteger(BigInteger&&) noexcept;
    BigInteger& operator=(const BigInteger&);
    BigInteger& operator=(BigInteger&&) noexcept;
    ~BigInteger();

    std::string ToString() const;  // "-" for negatives, no leading zeros, "0" for zero
    int64_t ToInt64() const;       // saturates at the int64 limits
    int32_t ToInt32() const;       // saturates at the int32 limits
    double ToDouble() const;       // nearest double; beyond range gives ±infinity
    int Sign() const;              // -1, 0 or 1
    bool IsZero() const { return Sign() == 0; }

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger&);
    BigInteger& operator-=(const BigInteger&);
    BigInteger& operator*=(const BigInteger&);
    BigInteger& operator/=(const BigInteger&);  // truncates toward zero; division by zero gives 0 and logs an error
    BigInteger& operator%=(
        const BigInteger&);  // the remainder of that division: the dividend's sign; by zero gives 0 and logs
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    BigInteger Abs() const;
    static BigInteger Pow(const BigInteger& base, uint32_t exponent);

    friend int Compare(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }

    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

private:
    void InitSigned(int64_t value);
    void InitUnsigned(uint64_t value);

    // GMP's integer, held in place (no second allocation); its layout is checked in the .cpp.
    alignas(8) unsigned char storage[16];
};

}  // namespace engine
