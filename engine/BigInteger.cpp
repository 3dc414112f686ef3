/*
 * Each BigInteger holds a GMP integer inside its own byte array, and the methods here pass that
 * array to GMP's functions. Every constructor first creates the struct in place and initialises
 * it; the other methods rely on that, and the destructor releases the digits. Text goes in through
 * a strict check before GMP sees it. Results that cannot be represented are replaced by a defined
 * value: narrowing saturates, and a zero divisor gives 0.
 */
#include "engine/BigInteger.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <new>
#include <ostream>

#include <gmp.h>

#include "engine/Log.h"

namespace engine {

// The header declares plain bytes instead of GMP's type, so these two numbers must match its
// storage field. Two 4-byte ints and an 8-byte pointer fill the 16 bytes exactly.
static_assert(sizeof(__mpz_struct) <= 16 && alignof(__mpz_struct) <= 8, "GMP's integer no longer fits in place");

namespace {

// The array's address is not formally a pointer to the object created in it, hence the launder.
// Valid only once Place and an mpz_init* call have run on the storage.
mpz_ptr Z(unsigned char* storage)
{
    return std::launder(reinterpret_cast<mpz_ptr>(storage));
}
mpz_srcptr Z(const unsigned char* storage)
{
    return std::launder(reinterpret_cast<mpz_srcptr>(storage));
}

// Starts the lifetime of GMP's struct in the storage; mpz_init* then fills it.
mpz_ptr Place(unsigned char* storage)
{
    return new (storage) __mpz_struct;
}

// Stricter than mpz_set_str, which skips white space. Empty text and a lone sign both fail because
// start then equals the size.
bool IsDecimal(std::string_view text)
{
    size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

std::string Excerpt(std::string_view text)
{
    constexpr size_t limit = 40;
    return text.size() <= limit ? std::string(text) : std::string(text.substr(0, limit)) + "...";
}

}  // namespace

BigInteger::BigInteger()
{
    mpz_init(Place(storage));
}

void BigInteger::InitSigned(int64_t value)
{
    // With a 32-bit long the casts here and in InitUnsigned would cut off the high half.
    static_assert(sizeof(long) == 8, "GMP's long is the 64-bit integer here");
    mpz_init_set_si(Place(storage), static_cast<long>(value));
}

void BigInteger::InitUnsigned(uint64_t value)
{
    mpz_init_set_ui(Place(storage), static_cast<unsigned long>(value));
}

BigInteger::BigInteger(const BigInteger& other)
{
    mpz_init_set(Place(storage), Z(other.storage));
}

// Starting from 0 and swapping leaves the source a valid 0, which its destructor still clears.
BigInteger::BigInteger(BigInteger&& other) noexcept
{
    mpz_init(Place(storage));
    mpz_swap(Z(storage), Z(other.storage));
}

BigInteger& BigInteger::operator=(const BigInteger& other)
{
    if (this != &other) mpz_set(Z(storage), Z(other.storage));
    return *this;
}

// The source receives this object's old digits, not 0, and frees them when it is destroyed. Moving
// onto itself changes nothing.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept
{
    mpz_swap(Z(storage), Z(other.storage));
    return *this;
}

BigInteger::~BigInteger()
{
    mpz_clear(Z(storage));
}

// NaN and infinities are handled first because mpz_set_d cannot take them. 2^1024 lies just above
// the largest finite double; -2.9 becomes -2.
BigInteger BigInteger::FromDouble(double value)
{
    BigInteger result;
    if (std::isnan(value)) return result;
    if (std::isinf(value)) {
        mpz_ui_pow_ui(Z(result.storage), 2, 1024);
        if (value < 0) mpz_neg(Z(result.storage), Z(result.storage));
        return result;
    }
    mpz_set_d(Z(result.storage), value);
    return result;
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text)
{
    if (!IsDecimal(text)) return std::nullopt;
    bool negative = text[0] == '-';
    // mpz_set_str rejects a leading "+", so the sign is removed and applied afterwards: "-007" is
    // read as 7, then negated to -7.
    if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
    std::string digits(text);
    BigInteger result;
    if (mpz_set_str(Z(result.storage), digits.c_str(), 10) != 0) return std::nullopt;
    if (negative) mpz_neg(Z(result.storage), Z(result.storage));
    return result;
}

BigInteger BigInteger::Parse(std::string_view text)
{
    if (auto value = TryParse(text)) return std::move(*value);
    Log::Error("BigInteger: not a decimal integer: \"" + Excerpt(text) + "\"");
    return BigInteger();
}

std::string BigInteger::ToString() const
{
    // The digit count excludes the sign and may be one too high, so the buffer adds room for "-"
    // and the terminator, and the resize below trims it. For -7 that is 1 + 2 = 3 bytes, trimmed
    // to 2.
    std::string text(mpz_sizeinbase(Z(storage), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, Z(storage));
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

int64_t BigInteger::ToInt64() const
{
    if (mpz_fits_slong_p(Z(storage))) return mpz_get_si(Z(storage));
    return Sign() < 0 ? INT64_MIN : INT64_MAX;
}

int32_t BigInteger::ToInt32() const
{
    if (mpz_fits_sint_p(Z(storage))) return static_cast<int32_t>(mpz_get_si(Z(storage)));
    return Sign() < 0 ? INT32_MIN : INT32_MAX;
}

double BigInteger::ToDouble() const
{
    // Exact below 2^53; above, GMP truncates where decimal conversion rounds to nearest.
    if (mpz_sizeinbase(Z(storage), 2) <= 53) return mpz_get_d(Z(storage));
    // Going through text gives strtod's rounding: 2^54 + 3 becomes 2^54 + 4, where mpz_get_d would
    // give 2^54. Past the double range strtod returns an infinity of the right sign.
    std::string text = ToString();
    errno = 0;
    return std::strtod(text.c_str(), nullptr);
}

int BigInteger::Sign() const
{
    return mpz_sgn(Z(storage));
}

BigInteger BigInteger::operator-() const
{
    BigInteger result;
    mpz_neg(Z(result.storage), Z(storage));
    return result;
}

// GMP lets the result share storage with its operands, so x += x works, as do the other compound
// operators.
BigInteger& BigInteger::operator+=(const BigInteger& other)
{
    mpz_add(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other)
{
    mpz_sub(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other)
{
    mpz_mul(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other)
{
    // GMP aborts the process on a zero divisor, so it must be caught before the call.
    if (other.Sign() == 0) {
        Log::Error("BigInteger: division by zero, result 0");
        mpz_set_ui(Z(storage), 0);
        return *this;
    }
    mpz_tdiv_q(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other)
{
    if (other.Sign() == 0) {
        Log::Error("BigInteger: remainder of a division by zero, result 0");
        mpz_set_ui(Z(storage), 0);
        return *this;
    }
    // Pairs with the truncating quotient above: -7 / 2 is -3 and -7 % 2 is -1, so quotient *
    // divisor + remainder gives back the dividend.
    mpz_tdiv_r(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

BigInteger BigInteger::Abs() const
{
    BigInteger result;
    mpz_abs(Z(result.storage), Z(storage));
    return result;
}

// Exponent 0 gives 1, also for base 0.
BigInteger BigInteger::Pow(const BigInteger& base, uint32_t exponent)
{
    BigInteger result;
    mpz_pow_ui(Z(result.storage), Z(base.storage), exponent);
    return result;
}

int Compare(const BigInteger& a, const BigInteger& b)
{
    int c = mpz_cmp(Z(a.storage), Z(b.storage));
    // mpz_cmp promises only the sign of its result; this reduces it to -1, 0 or 1.
    return (c > 0) - (c < 0);
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value)
{
    return out << value.ToString();
}

}  // namespace engine
