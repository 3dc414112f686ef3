#pragma once
// The configuration-table run time: the base of every record and the errors of filling a table.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Table {

class BeanBase {
public:
    virtual ~BeanBase() = default;
    virtual std::string ToString() const = 0;
    virtual int GetTypeId() const = 0;
};

// A malformed row, a duplicate id or a text that is not a JSON array of rows. The message names
// the table, the row (by id, or by index when the id could not be read) and the field.
class DeserializeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `Get` of an id that the table lacks.
class TableLookupError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A fixed 32-bit number per record class (FNV-1a of the class name).
constexpr int TypeIdOf(std::string_view className)
{
    uint32_t hash = 2166136261u;
    for (char c : className) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace Table
