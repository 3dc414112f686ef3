#pragma once
// One attachment of a claimed mail: an asset id (1 gold bars, 2 diamonds, 3 tickets, 4 experience,
// 6 ad-free vouchers) and an amount, which may be negative. Kept here because the save gateway
// applies it to the wallet.
#include <cstdint>

#include "engine/Record.h"

struct S2CAttachements {
    int64_t type = 0;
    int64_t num = 0;

    friend bool operator==(const S2CAttachements&, const S2CAttachements&) = default;
};
KINGDOMS_RECORD(S2CAttachements, type, num)
