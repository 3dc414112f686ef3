/*
 * Holds a group's settings and keeps alpha within 0 to 1, whether it comes from the setter or the
 * template.
 */
#include "engine/ui/widgets/CanvasGroup.h"

#include "engine/scene/Properties.h"

namespace engine {

void CanvasGroup::SetAlpha(float a)
{
    alpha = Clamp01(a);
}

void CanvasGroup::Deserialize(const Properties& properties)
{
    if (properties.Read("alpha", alpha)) alpha = Clamp01(alpha);
    properties.Read("interactable", interactable);
    properties.Read("blocksRaycasts", blocksRaycasts);
    properties.Read("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
