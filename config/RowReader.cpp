/*
 * Turns JSON members into typed field values and typed values back into text. The numeric reads go
 * through Number, which fetches a double by way of Member, and then through a saturating
 * conversion; strings and booleans check their kind directly. The first bad member throws, which
 * abandons the whole row.
 */
#include "config/RowReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "config/BeanBase.h"

namespace Table {

namespace {

// Names only the field; TableBase::_LoadData puts the table and row in front, giving for example:
// tbhero: row id 3 (index 2): field "level": missing.
[[noreturn]] void Malformed(const char* key, const char* what)
{
    throw DeserializeError(std::string("field \"") + key + "\": " + what);
}

// The result refers into the row, so it is valid only as long as the row is. A member that is
// present but null is returned here and refused by the caller's kind check.
const nlohmann::json& Member(const nlohmann::json& row, const char* key)
{
    if (!row.is_object()) Malformed(key, "the row is not an object");
    auto it = row.find(key);
    if (it == row.end()) Malformed(key, "missing");
    return *it;
}

}  // namespace

// The bounds are tested before the cast because converting an out-of-range double to an integer is
// undefined in C++. So -3.7 gives -3 and 3e9 gives 2147483647.
int32_t SaturateToInt32(double value)
{
    double t = std::trunc(value);
    if (std::isnan(t)) return 0;
    if (t >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (t <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

int64_t SaturateToInt64(double value)
{
    double t = std::trunc(value);
    if (std::isnan(t)) return 0;
    // 2^63 is the first double past the range; -2^63 is in it.
    if (t >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    // The bound itself also lands here, and min is its exact value.
    if (t <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(t);
}

float SaturateToFloat(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // NaN fails both comparisons below, so it is handled on its own.
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    if (value > largest) return std::numeric_limits<float>::max();
    if (value < -largest) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

// Keeps a reference, so the row must outlive the reader.
RowReader::RowReader(const nlohmann::json& row) : row(row)
{}

double RowReader::Number(const char* key) const
{
    const auto& value = Member(row, key);
    if (!value.is_number()) Malformed(key, "a number is required");
    // Integers are converted too; beyond 2^53 they may be rounded, so 9007199254740993 reads as
    // 9007199254740992.
    double number = value.get<double>();
    // A JSON text cannot spell NaN; refuse it anyway rather than give it a meaning.
    if (std::isnan(number)) Malformed(key, "a number is required");
    return number;
}

int32_t RowReader::Int(const char* key) const
{
    return SaturateToInt32(Number(key));
}

int64_t RowReader::Long(const char* key) const
{
    return SaturateToInt64(Number(key));
}

float RowReader::Float(const char* key) const
{
    return SaturateToFloat(Number(key));
}

std::string RowReader::String(const char* key) const
{
    const auto& value = Member(row, key);
    if (!value.is_string()) Malformed(key, "a string is required");
    return value.get<std::string>();
}

bool RowReader::Bool(const char* key) const
{
    const auto& value = Member(row, key);
    if (!value.is_boolean()) Malformed(key, "true or false is required");
    return value.get<bool>();
}

// Every field ends with a comma, the last one included, and values are not escaped: a
// LevelBattleCfg row may read { id:1,level1:2,level2:3,levelBoss:4,}.
void TextForm::Append(const char* label, const std::string& value)
{
    text += label;
    text += ':';
    text += value;
    text += ',';
}

void TextForm::operator()(const char* label, const char*, int32_t value)
{
    Append(label, std::to_string(value));
}

void TextForm::operator()(const char* label, const char*, int64_t value)
{
    Append(label, std::to_string(value));
}

void TextForm::operator()(const char* label, const char*, float value)
{
    char buffer[32];
    // Writes the shortest digits that read back as the same float, 0.1 rather than 0.100000. No
    // terminator is added, hence the string built up to result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Append(label, std::string(buffer, result.ptr));
}

void TextForm::operator()(const char* label, const char*, const std::string& value)
{
    Append(label, value);
}

void TextForm::operator()(const char* label, const char*, bool value)
{
    Append(label, value ? "True" : "False");
}

}  // namespace Table
