#pragma once
// Stand-in for the bosses: only the two fields that dealing reads and writes; the bosses replace it.
#include <cstdint>
#include <string>

class BossCollect {
public:
    static BossCollect& Instance()
    {
        static BossCollect instance;
        return instance;
    }

    std::string weakenCardColor;
    int32_t clickCardValue = 0;
};
