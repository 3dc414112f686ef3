/*
 * Tests an integer of unlimited size through its decimal text, arithmetic, comparisons, narrowing
 * and conversion to and from double. Expected values sit mostly around the 64-bit limits, where a
 * carry or a sign is easily lost, and are compared as text when they fit no built-in type. Bad
 * text and division by zero do not throw: they give zero and log an error, which the tests count
 * through a log hook.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/BigInteger.h"
#include "engine/Log.h"

namespace {

using engine::BigInteger;

// Turns a literal into a value. Refused text fails the test but yields zero, so the caller can go
// on without reading an empty optional.
BigInteger Big(const char* text)
{
    auto value = BigInteger::TryParse(text);
    EXPECT_TRUE(value) << text;
    return value ? *value : BigInteger();
}

TEST(BigIntegerTest, ParseAndPrintTable)
{
    struct Case {
        const char* text;
        const char* printed;
    };
    // Signs and leading zeros are normalised, and zero has no sign. The last two values are 2^64
    // and -(2^128 + 1), which need more than one and more than two 64-bit words.
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+7", "7"},
        {"000123", "123"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"18446744073709551616", "18446744073709551616"},
        {"-340282366920938463463374607431768211457", "-340282366920938463463374607431768211457"},
    };
    for (const auto& c : cases) EXPECT_EQ(Big(c.text).ToString(), c.printed) << c.text;
}

TEST(BigIntegerTest, MalformedTextIsRefused)
{
    // The whole text must be an optional single sign followed by ASCII digits. The last entry is a
    // full-width digit, which is several bytes in UTF-8.
    for (const char* text : {"", "-", "+", " 1", "1 ", "1e5", "12a", "0x10", "--1", "+-1", "1.0", "１"})
        EXPECT_FALSE(BigInteger::TryParse(text)) << text;

    engine::Log::SetEcho(false);
    int errors = 0;
    int hook = engine::Log::AddHook(
        [&](const std::string&, const std::string&, engine::LogType t) { errors += t == engine::LogType::Error; });
    EXPECT_TRUE(BigInteger::Parse("abc").IsZero());
    EXPECT_EQ(errors, 1);
    engine::Log::RemoveHook(hook);
    engine::Log::SetEcho(true);
}

TEST(BigIntegerTest, ArithmeticPastSixtyFourBits)
{
    BigInteger max = INT64_MAX;
    EXPECT_EQ((max + 1).ToString(), "9223372036854775808");
    // (2^63 - 1)^2 = 2^126 - 2^64 + 1, so the product fills more than one 64-bit word, and
    // dividing it by max below must give max back exactly.
    EXPECT_EQ((max * max).ToString(), "85070591730234615847396907784232501249");
    EXPECT_EQ((BigInteger(INT64_MIN) - 1).ToString(), "-9223372036854775809");
    EXPECT_EQ((Big("85070591730234615847396907784232501249") / max), max);
    EXPECT_EQ((-Big("18446744073709551616")).ToString(), "-18446744073709551616");
    BigInteger unsignedMax = UINT64_MAX;
    EXPECT_EQ(unsignedMax.ToString(), "18446744073709551615");
}

TEST(BigIntegerTest, DivisionTruncatesTowardZero)
{
    struct Case {
        int64_t a, b, q, r;
    };
    // The remainder takes the sign of the dividend, so that q * b + r gives a again: for -7 / 2
    // that is -3 * 2 + -1 = -7.
    const Case cases[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1},    {-7, -2, 3, -1},
                          {1, 3, 0, 1}, {-1, 3, 0, -1},  {1250, 50, 25, 0}, {1299, 50, 25, 49}};
    for (const auto& c : cases) {
        EXPECT_EQ((BigInteger(c.a) / BigInteger(c.b)).ToInt64(), c.q) << c.a << "/" << c.b;
        EXPECT_EQ((BigInteger(c.a) % BigInteger(c.b)).ToInt64(), c.r) << c.a << "%" << c.b;
    }
    BigInteger huge = Big("50000000000000000049");
    // The remainder is 49, so subtracting it rounds down to a multiple of 50.
    EXPECT_EQ((huge - huge % 50).ToString(), "50000000000000000000");
}

TEST(BigIntegerTest, PowerAndAbsoluteValue)
{
    EXPECT_EQ(BigInteger::Pow(10, 19).ToString(), "10000000000000000000");
    EXPECT_EQ(BigInteger::Pow(-2, 3), BigInteger(-8));
    EXPECT_EQ(BigInteger::Pow(0, 0), BigInteger(1));
    EXPECT_EQ(Big("-18446744073709551616").Abs().ToString(), "18446744073709551616");
    EXPECT_EQ(BigInteger(5).Abs(), BigInteger(5));
}

TEST(BigIntegerTest, DivisionByZeroGivesZeroAndAnError)
{
    engine::Log::SetEcho(false);
    int errors = 0;
    int hook = engine::Log::AddHook(
        [&](const std::string&, const std::string&, engine::LogType t) { errors += t == engine::LogType::Error; });
    BigInteger x = 5;
    x /= 0;
    EXPECT_TRUE(x.IsZero());
    EXPECT_TRUE((BigInteger(7) % 0).IsZero());
    // One error each from the division and the remainder.
    EXPECT_EQ(errors, 2);
    engine::Log::RemoveHook(hook);
    engine::Log::SetEcho(true);
}

TEST(BigIntegerTest, ComparisonsAcrossSizesAndSigns)
{
    BigInteger huge = Big("100000000000000000000");
    // A longer negative number is the smaller one, so the order by size has to be reversed for
    // negatives.
    EXPECT_LT(-huge, BigInteger(INT64_MIN));
    EXPECT_GT(huge, BigInteger(UINT64_MAX));
    EXPECT_EQ(Big("-0"), BigInteger(0));
    EXPECT_NE(huge, huge + 1);
    EXPECT_LE(BigInteger(3), BigInteger(3));
    EXPECT_TRUE(BigInteger(2) < 3);
    EXPECT_EQ(Compare(huge, huge - 1), 1);
    EXPECT_EQ((-huge).Sign(), -1);
}

TEST(BigIntegerTest, NarrowingSaturates)
{
    struct Case {
        const char* text;
        int64_t as64;
        int32_t as32;
    };
    // Each width clamps on its own: 2147483648 fits 64 bits and is kept there, but becomes
    // INT32_MAX in 32.
    const Case cases[] = {
        {"9223372036854775807", INT64_MAX, INT32_MAX},
        {"9223372036854775808", INT64_MAX, INT32_MAX},
        {"-9223372036854775809", INT64_MIN, INT32_MIN},
        {"2147483648", 2147483648, INT32_MAX},
        {"-2147483648", -2147483648, INT32_MIN},
        {"-2147483649", -2147483649, INT32_MIN},
        {"-5", -5, -5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Big(c.text).ToInt64(), c.as64) << c.text;
        EXPECT_EQ(Big(c.text).ToInt32(), c.as32) << c.text;
    }
}

TEST(BigIntegerTest, DoubleConversions)
{
    EXPECT_EQ(BigInteger::FromDouble(2.9).ToInt64(), 2);
    EXPECT_EQ(BigInteger::FromDouble(-2.9).ToInt64(), -2);
    EXPECT_EQ(BigInteger::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_TRUE(BigInteger::FromDouble(std::nan("")).IsZero());
    // Infinity has no integer value and is replaced by 2^1024, the first power of two beyond the
    // range of double. Converting that back therefore gives infinity again.
    BigInteger inf = BigInteger::FromDouble(std::numeric_limits<double>::infinity());
    EXPECT_EQ(inf.ToString().size(), 309u);  // 2^1024
    EXPECT_EQ(inf.ToString().substr(0, 6), "179769");
    EXPECT_EQ(BigInteger::FromDouble(-std::numeric_limits<double>::infinity()), -inf);

    // 9007199254740993 is 2^53 + 1, halfway between two doubles. This tie goes down and the next
    // one, 2^53 + 3, goes up, so rounding that always went one way would fail.
    EXPECT_EQ(Big("9007199254740993").ToDouble(), 9007199254740992.0);  // a tie rounds to even
    EXPECT_EQ(Big("9007199254740995").ToDouble(), 9007199254740996.0);
    // 2^54 - 1 rounds up and carries into the next power of two, 2^54.
    EXPECT_EQ(Big("18014398509481983").ToDouble(), 18014398509481984.0);  // nearest, not truncated
    EXPECT_EQ(Big("-123").ToDouble(), -123.0);
    EXPECT_EQ(inf.ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-inf).ToDouble(), -std::numeric_limits<double>::infinity());
}

TEST(BigIntegerTest, CopiesAndMovesStayIndependent)
{
    BigInteger a = Big("123456789012345678901234567890");
    BigInteger b = a;
    b += 1;
    EXPECT_EQ(a.ToString(), "123456789012345678901234567890");
    BigInteger c = std::move(b);
    EXPECT_EQ(c.ToString(), "123456789012345678901234567891");
    // Only assignment is tried on the moved-from b; its value before that is not relied on.
    b = a;  // a moved-from value can be assigned again
    EXPECT_EQ(b, a);
    const BigInteger& same = a;  // through a reference: clang refuses a literal self-assignment
    a = same;
    EXPECT_EQ(a, b);
}

}  // namespace
