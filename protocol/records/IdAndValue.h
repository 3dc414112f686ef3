#pragma once
// Plain id/value records of server answers and decoded strings (wallet pairs, reward lists, text lists).
#include <cstdint>
#include <string>

#include "engine/Record.h"

struct LongIdAndLongValue {
    int64_t Id = 0;
    int64_t Value = 0;
    friend bool operator==(const LongIdAndLongValue&, const LongIdAndLongValue&) = default;
};
KINGDOMS_RECORD(LongIdAndLongValue, Id, Value)

struct IntIdAndIntValue {
    int32_t Id = 0;
    int32_t Value = 0;
    friend bool operator==(const IntIdAndIntValue&, const IntIdAndIntValue&) = default;
};
KINGDOMS_RECORD(IntIdAndIntValue, Id, Value)

struct IntIdAndStringValue {
    int32_t Id = 0;
    std::string Value;
    friend bool operator==(const IntIdAndStringValue&, const IntIdAndStringValue&) = default;
};
KINGDOMS_RECORD(IntIdAndStringValue, Id, Value)
