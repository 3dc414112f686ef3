#pragma once
// Arbitrary-size signed integers (scores, chips, multipliers, defences) over GMP.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class BigInteger {
public:
    BigInteger();
    BigInteger(int64_t value);  // NOLINT: implicit like a built-in integer
    static BigInteger FromDouble(double value);  // truncated toward zero; NaN gives 0, infinities saturate at ±2^1024
    // Decimal text with an optional sign; nullopt for anything else (empty, spaces, letters).
    static std::optional<BigInteger> TryParse(std::string_view text);
    // Like TryParse, but malformed text gives 0.
    static BigInteger Parse(std::string_view text);

    BigInteger(const BigInteger&);
    BigInteger(BigInteger&&) noexcept;
    BigInteger& operator=(const BigInteger&);
    BigInteger& operator=(BigInteger&&) noexcept;
    ~BigInteger();

    std::string ToString() const;
    int64_t ToInt64() const;   // saturates at the int64 limits
    int32_t ToInt32() const;   // saturates at the int32 limits
    double ToDouble() const;   // nearest double; beyond range gives ±infinity
    int Sign() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger&);
    BigInteger& operator-=(const BigInteger&);
    BigInteger& operator*=(const BigInteger&);
    BigInteger& operator/=(const BigInteger&);  // truncates; division by zero gives 0 and logs an error
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }

    friend int Compare(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend auto operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
