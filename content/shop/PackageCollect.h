#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the offer selectors until they are built: the run's calls, recorded, and the run
// state's shared lists and counters taken as its own working objects at every run start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/codecs/OrderedMap.h"
#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"

class PackageCollect : public Singleton<PackageCollect> {
public:
    void Init() override;
    void Dispose() override { StandInCalls::Record("PackageCollect.Dispose"); }

    std::shared_ptr<std::vector<int32_t>> heroPubList;
    std::shared_ptr<std::vector<int32_t>> jinNangPubList;
    std::shared_ptr<std::vector<int32_t>> zhenTuPubList;
    std::shared_ptr<OrderedMap<std::string, int32_t>> refreshCount;
};
