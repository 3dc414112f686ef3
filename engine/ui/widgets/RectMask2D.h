#pragma once
// Clips its subtree to its rectangle while enabled (drawing and hits; see GroupHooks.h).
#include "engine/scene/Component.h"
#include "engine/ui/GroupHooks.h"

namespace engine {

class RectMask2D : public Component, public IClipper {
public:
    bool Clips() const override { return IsActiveAndEnabled(); }
};

}  // namespace engine
