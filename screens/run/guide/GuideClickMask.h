#pragma once
// The click filter of the tutorial overlay's dark layer: the layer takes every touch except those
// inside the step's target, which fall through to the target itself. A touch pressed and released
// inside the target is the step's touch: the call-back hears of it (with true) in the frame of the
// release. A touch that began elsewhere never reached the target's own handler, so it does not count.
// A target that its own click closes is gone by the time of the check; the place it last had counts.
#include <functional>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class SceneObject;
}

class GuideClickMask : public engine::Component, public engine::IRaycastFilter {
public:
    engine::Handle<engine::SceneObject> m_RectTransform;
    std::function<void(bool)> clickCallback;

    void SetTarget(engine::SceneObject* target);
    bool HasTarget() const { return static_cast<bool>(m_RectTransform); }
    // True (the layer takes the touch) outside the target; with no target every touch is taken.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
    // False with no target.
    bool ContainsScreenPoint(engine::Vector2 screenPoint) const;

protected:
    void Update() override;

private:
    bool ReleasedInside(engine::Vector2 screenPoint) const;

    bool pressedInside = false;
    engine::Rect lastBounds;  // the target's screen box when last seen
};
