#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the shop plane until it is built: the calls the battle screen makes.
#include "engine/scene/Component.h"

class ShopPlane : public engine::Component {
public:
    void Init() {}
    void Dispose() {}
    void StartGuide() {}
    void RefreshUI() { ++refreshCount; }
    int refreshCount = 0;
};
