#pragma once
// Stands in for the user information answer until the server records are built: only the wallet pairs the shell reads.
#include <vector>

#include "core/IdAndValue.h"

struct GetUserAssets {
    std::vector<LongIdAndLongValue> Lt;
};

struct S2CUserInfo {
    GetUserAssets assets;
};
