#pragma once
// The answer of a mail claim: its attachments in order.
#include <vector>

#include "core/save/records/S2CAttachements.h"
#include "engine/Record.h"

struct S2CEmailGetRewards {
    std::vector<S2CAttachements> attachments;
};
KINGDOMS_RECORD(S2CEmailGetRewards, attachments)
