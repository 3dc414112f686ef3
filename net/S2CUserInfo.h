#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the user information answer until the server records are built: only the wallet pairs the shell reads.
#include <vector>

#include "core/save/records/IdAndValue.h"

struct GetUserAssets {
    std::vector<LongIdAndLongValue> Lt;
};

struct S2CUserInfo {
    GetUserAssets assets;
};
