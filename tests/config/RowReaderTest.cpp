/*
 * Runs a table of small JSON rows through RowReader and checks, for each field type, which values
 * are accepted, how numbers are converted and which rows are refused. Each entry of kCases names a
 * kind, and Read uses it to pick the reader method and wraps the result in one variant type, so a
 * single loop can compare them all. The saturating conversions behind the numbers are also called
 * directly, with values that JSON text cannot express.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "config/BeanBase.h"
#include "config/RowReader.h"

namespace {

using Table::DeserializeError;
using Table::RowReader;

// Enum is a kind of its own because it is read in another way, although its result is compared as
// a 32-bit integer.
enum class Kind { Int, Long, Float, Enum, String, Bool };

using Value = std::variant<int32_t, int64_t, float, std::string, bool>;

// When malformed is true the expected value is not looked at, so those entries leave it as {}.
struct Case {
    Kind kind;
    const char* row;  // the row object as JSON text; the field is under "v"
    bool malformed;
    Value expected;
};

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr float kFloatMax = std::numeric_limits<float>::max();

// The type written before each integer picks the variant alternative the result must have. The
// long 9007199254740993 is 2^53 + 1, which a double cannot hold, so it reads back as
// 9007199254740992. A number outside the target range ends at the nearest limit: 2147483648 as an
// int gives 2147483647.
const Case kCases[] = {
    // int: a number, truncated toward zero, saturated to 32 bits
    {Kind::Int, R"({"v": 5})", false, int32_t{5}},
    {Kind::Int, R"({"v": 2.9})", false, int32_t{2}},
    {Kind::Int, R"({"v": -2.9})", false, int32_t{-2}},
    {Kind::Int, R"({"v": 2147483647})", false, kIntMax},
    {Kind::Int, R"({"v": 2147483648})", false, kIntMax},
    {Kind::Int, R"({"v": -2147483649})", false, kIntMin},
    {Kind::Int, R"({"v": 1e300})", false, kIntMax},
    {Kind::Int, R"({"v": 18446744073709551615})", false, kIntMax},
    {Kind::Int, R"({"v": "5"})", true, {}},
    {Kind::Int, R"({"v": null})", true, {}},
    {Kind::Int, R"({"v": true})", true, {}},
    {Kind::Int, R"({"v": [1]})", true, {}},
    {Kind::Int, R"({"w": 5})", true, {}},
    // long: 64 bits, through a double
    {Kind::Long, R"({"v": 50000})", false, int64_t{50000}},
    {Kind::Long, R"({"v": -7.99})", false, int64_t{-7}},
    {Kind::Long, R"({"v": 5000000000000000000})", false, int64_t{5000000000000000000}},
    {Kind::Long, R"({"v": 9007199254740993})", false, int64_t{9007199254740992}},
    {Kind::Long, R"({"v": 10000000000000000000})", false, kLongMax},
    {Kind::Long, R"({"v": 50000000000000000000})", false, kLongMax},
    {Kind::Long, R"({"v": -1e30})", false, kLongMin},
    {Kind::Long, R"({"v": "1"})", true, {}},
    // float: rounded to single precision, saturated to the largest finite float
    {Kind::Float, R"({"v": 1.5})", false, 1.5f},
    {Kind::Float, R"({"v": 0.1})", false, 0.1f},
    {Kind::Float, R"({"v": 3})", false, 3.f},
    {Kind::Float, R"({"v": 1e300})", false, kFloatMax},
    {Kind::Float, R"({"v": -1e300})", false, -kFloatMax},
    {Kind::Float, R"({"v": "1.5"})", true, {}},
    // enum: stored as the number, member or not
    {Kind::Enum, R"({"v": 3})", false, int32_t{3}},
    {Kind::Enum, R"({"v": 99})", false, int32_t{99}},
    {Kind::Enum, R"({"v": 3072.7})", false, int32_t{3072}},
    {Kind::Enum, R"({"v": "Jian"})", true, {}},
    // string: unchanged, empty allowed
    {Kind::String, R"({"v": "诸葛亮"})", false, std::string("诸葛亮")},
    {Kind::String, R"({"v": ""})", false, std::string()},
    {Kind::String, R"({"v": 5})", true, {}},
    {Kind::String, R"({"v": null})", true, {}},
    // bool: true or false only
    {Kind::Bool, R"({"v": true})", false, true},
    {Kind::Bool, R"({"v": false})", false, false},
    {Kind::Bool, R"({"v": 1})", true, {}},
    {Kind::Bool, R"({"v": "true"})", true, {}},
    // the row itself must be an object
    {Kind::Int, R"([5])", true, {}},
    {Kind::String, R"("v")", true, {}},
};

Value Read(Kind kind, const RowReader& reader)
{
    switch (kind) {
        case Kind::Int:
            return reader.Int("v");
        case Kind::Long:
            return reader.Long("v");
        case Kind::Float:
            return reader.Float("v");
        case Kind::Enum: {
            CardTypeEnum e{};
            // Enums go through the call operator, which fills a variable passed to it, instead of
            // returning a value as the named methods do.
            reader("v", "v", e);
            return static_cast<int32_t>(e);
        }
        case Kind::String:
            return reader.String("v");
        case Kind::Bool:
            return reader.Bool("v");
    }
    return {};
}

TEST(RowReaderTest, EachFieldTypeFollowsItsReadingRules)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.row);
        // The row texts are all valid JSON, so parsing succeeds and a refusal can come only from
        // the reader.
        auto row = nlohmann::json::parse(c.row);
        RowReader reader(row);
        if (c.malformed) {
            try {
                Read(c.kind, reader);
                // ADD_FAILURE records the problem without leaving the test, so the remaining cases
                // still run.
                ADD_FAILURE() << "expected a malformed row";
            } catch (const DeserializeError& e) {
                // The message must quote the field name even when the row is an array or a string
                // and has no fields.
                EXPECT_NE(std::string(e.what()).find("\"v\""), std::string::npos) << e.what();
            }
            continue;
        }
        Value got = Read(c.kind, reader);
        // Variants are equal only if they hold the same alternative, so an int32_t 5 would not
        // match an int64_t 5.
        EXPECT_EQ(got, c.expected);
    }
}

TEST(RowReaderTest, ExtraMembersAreIgnored)
{
    auto row = nlohmann::json::parse(R"({"v": 4, "comment": "x", "other": [1, 2]})");
    EXPECT_EQ(RowReader(row).Int("v"), 4);
}

// Converting an out-of-range double to an integer is undefined in C++, so the limits have to be
// tested before the cast.
TEST(RowReaderTest, SaturatingConversionsHaveNoUndefinedCase)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Table::SaturateToInt32(inf), kIntMax);
    EXPECT_EQ(Table::SaturateToInt32(-inf), kIntMin);
    EXPECT_EQ(Table::SaturateToInt32(-0.5), 0);
    // As a double this literal rounds up to 2^63, one more than the largest int64_t, so it must
    // saturate. The value on the next line, -2^63, is exact and is itself the smallest int64_t.
    EXPECT_EQ(Table::SaturateToInt64(9223372036854775807.0), kLongMax);
    EXPECT_EQ(Table::SaturateToInt64(-9223372036854775808.0), kLongMin);
    EXPECT_EQ(Table::SaturateToFloat(inf), kFloatMax);
    // As a double this is slightly more than the largest float, so it lies just past the limit.
    EXPECT_EQ(Table::SaturateToFloat(3.4028235e38), kFloatMax);
}

}  // namespace
