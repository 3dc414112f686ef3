#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stand-in for the bosses: only the two fields that dealing reads and writes; the bosses replace it.
#include <cstdint>
#include <string>

#include "core/singleton/Singleton.h"

class BossCollect : public Singleton<BossCollect> {
public:
    void Init() override {}
    void Dispose() override {}

    std::string weakenCardColor;
    int32_t clickCardValue = 0;
};
