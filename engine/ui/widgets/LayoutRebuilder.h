#pragma once
// Runs the layout controllers (layout groups and content-size fitters) in the frame loop's layout
// phase, and at once on request.
//
// Only what changed is laid out again: the scene reports changes of sizes, anchors, children,
// activation and components, and components report changes of their preferred sizes
// (NoticeLayoutChange, engine/scene/LayoutNotice.h). A change is laid out from the highest ancestor
// reached through parents that arrange or fit their children, so a still screen costs no layout at
// all. Positions are not a change: a child of a group that code (or a tween) moves stays where it was
// put until something makes the group lay out again.
//
// Order: widths first, then heights (a text's height depends on its width). For each axis the
// fitters run deepest first, so that a child's fitted size is there when its parent's group reads
// it, then the groups run parents first, so that each group arranges inside its final size.
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size their own object; groups place their children.
    virtual bool SizesSelf() const = 0;
};

namespace LayoutRebuilder {

// Controllers register while enabled.
void Register(Component& controller);
void Unregister(Component& controller);

// Every controller, now, changed or not.
void RebuildAll();
// The controllers on root and below it, now.
void ForceRebuildLayoutImmediate(SceneObject& root);
// Lays the object out again in this frame's layout phase (what changed is usually reported by itself).
void MarkLayoutForRebuild(SceneObject& changed);

// Adds the layout phase to the frame loop (once); the first controller to register does too.
void Install();

}  // namespace LayoutRebuilder

}  // namespace engine
