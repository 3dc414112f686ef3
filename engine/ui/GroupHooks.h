#pragma once
// Hooks through which components on an object change how its whole subtree draws and takes hits.
// The canvas group and the rect mask (engine/ui/widgets) implement them; the UI renderer and the
// raycast honour them.
#include "engine/Math.h"

namespace engine {

class SceneObject;

// A canvas group: alpha multiplies into every graphic below; interactable false makes the widgets
// below refuse input (they ask IsInteractableInHierarchy); blocks raycasts false lets hits pass
// through every graphic below. IgnoreParentGroups stops the walk upwards at this group.
class ICanvasGroup {
public:
    virtual ~ICanvasGroup() = default;
    virtual float GroupAlpha() const = 0;
    virtual bool GroupInteractable() const = 0;
    virtual bool GroupBlocksRaycasts() const = 0;
    virtual bool IgnoreParentGroups() const { return false; }
};

// A clipper: while Clips() is true, the subtree below is drawn only inside this object's rectangle
// (its screen bounding box when rotated) and hits outside it miss the subtree. Clippers nest by
// intersection.
class IClipper {
public:
    virtual ~IClipper() = default;
    virtual bool Clips() const = 0;
};

// Product of the alphas of the enabled canvas groups from obj upwards (to the first that ignores
// its parents).
float GroupAlphaInHierarchy(const SceneObject& obj);
// False when an enabled canvas group on obj or above is not interactable.
bool IsInteractableInHierarchy(const SceneObject& obj);
// False when an enabled canvas group on obj or above does not block raycasts.
bool BlocksRaycastsInHierarchy(const SceneObject& obj);

}  // namespace engine
