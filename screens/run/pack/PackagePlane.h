#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the pack plane until it is built: the calls the battle screen makes; the fill is done
// at once, so the call-back runs inside RefreshUI.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

class PackagePlane : public engine::Component {
public:
    void Init() {}
    void Dispose() {}
    void RefreshUI(int32_t packId, int32_t index, int32_t source, const std::function<void()>& filled)
    {
        lastPackId = packId;
        lastIndex = index;
        lastSource = source;
        if (filled) filled();
    }
    int32_t lastPackId = -1, lastIndex = -1, lastSource = -1;
};
