#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the fight plane until it is built: the three calls the battle screen makes.
#include "engine/scene/Component.h"

class BeginBattleUI : public engine::Component {
public:
    void Init() {}
    void Dispose() {}
    void RefreshUI() { ++refreshCount; }
    int refreshCount = 0;
};
