#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the decrees until they are built: the save the shell calls at focus loss and the
// bought decrees the run report lists.
#include <cstdint>
#include <vector>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class ZhengLingCollect : public Singleton<ZhengLingCollect> {
public:
    void Init() override {}
    void Dispose() override {}
    void SaveData() { StandInCalls::Record("ZhengLingCollect.SaveData"); }

    std::vector<int32_t> buyZhengLings;  // the decrees bought in the run, in purchase order
};
