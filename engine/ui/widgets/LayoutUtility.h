#pragma once
// The sizes layout reads from an object: among its enabled ILayoutElement components the value of
// the highest priority that is not negative (the largest such on a tie), 0 when none has one.
// The preferred size is never below the min size.
namespace engine {

class SceneObject;

namespace LayoutUtility {

float GetMinSize(const SceneObject& obj, int axis);
float GetPreferredSize(const SceneObject& obj, int axis);
float GetFlexibleSize(const SceneObject& obj, int axis);
// True for an active child that a layout element does not take out of layout.
bool TakesPartInLayout(const SceneObject& obj);

}  // namespace LayoutUtility

}  // namespace engine
