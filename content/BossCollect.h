#pragma once
// Stand-in for the bosses: only the two fields that dealing reads and writes; the bosses replace it.
#include "core/Singleton.h"

#include <cstdint>
#include <string>

class BossCollect : public Singleton<BossCollect> {
public:
    void Init() override {}
    void Dispose() override {}

    std::string weakenCardColor;
    int32_t clickCardValue = 0;
};
