#pragma once
// Runs the layout controllers (layout groups and content-size fitters) once a frame in the frame
// loop's layout phase, and at once on request.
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

void RebuildAll();
// The controllers on root and below it, now.
void ForceRebuildLayoutImmediate(SceneObject& root);
// Layout runs every frame; this is kept for callers that ask for a rebuild and does nothing more.
inline void MarkLayoutForRebuild(SceneObject&)
{}

// Adds the layout phase to the frame loop (once); the first controller to register does too.
void Install();

}  // namespace LayoutRebuilder

}  // namespace engine
