#pragma once
// The sizes layout reads from an object: among its enabled ILayoutElement components the value of
// the highest priority that is not negative (the largest such on a tie), 0 when none has one.
// The preferred size is never below the min size.
//
// Inside a layout pass (PassScope) answers are kept per object and axis, so a tree is measured
// once per pass; the rebuilder opens one pass per axis.
#include "engine/ui/widgets/LayoutMath.h"

namespace engine {

class SceneObject;

namespace LayoutUtility {

LayoutSizes GetSizes(const SceneObject& obj, int axis);
float GetMinSize(const SceneObject& obj, int axis);
float GetPreferredSize(const SceneObject& obj, int axis);
float GetFlexibleSize(const SceneObject& obj, int axis);
// True for an active child that a layout element does not take out of layout.
bool TakesPartInLayout(const SceneObject& obj);

// Identifies the pass under way; 0 outside passes.
unsigned long long PassId();

class PassScope {
public:
    PassScope();
    ~PassScope();
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
};

}  // namespace LayoutUtility

}  // namespace engine
