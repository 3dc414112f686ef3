#pragma once
// One reward of a server answer: the item or wallet asset id (a MoneyEnum value for wallet amounts)
// and the amount.
#include <cstdint>

#include "engine/Record.h"

struct RewardsInfo {
    RewardsInfo() = default;
    RewardsInfo(int64_t type, int64_t count) : type(type), count(count) {}

    int64_t type = 0;
    int64_t count = 0;
    friend bool operator==(const RewardsInfo&, const RewardsInfo&) = default;
};
KINGDOMS_RECORD(RewardsInfo, type, count)
