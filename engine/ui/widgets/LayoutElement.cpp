/*
 * Tracks, across all instances, how many components currently take their object out of layout, and
 * reads the hand-set sizes from a template. Enabling, disabling and the setter share one counting
 * step.
 */
#include "engine/ui/widgets/LayoutElement.h"

#include "engine/scene/Properties.h"

namespace engine {

namespace {
int ignoring = 0;
}

int LayoutElement::IgnoringCount()
{
    return ignoring;
}

void LayoutElement::Count(bool on)
{
    // Makes repeated calls harmless: each component adds at most one and takes back only what it
    // added.
    if (on == counted) return;
    counted = on;
    ignoring += on ? 1 : -1;
}

void LayoutElement::SetIgnoreLayout(bool on)
{
    ignoreLayout = on;
    Count(ignoreLayout && IsActiveAndEnabled());
    NoticeLayoutChange(Object());
}

void LayoutElement::OnEnable()
{
    Count(ignoreLayout);
}

void LayoutElement::OnDisable()
{
    Count(false);
}

void LayoutElement::Deserialize(const Properties& properties)
{
    properties.Read("ignoreLayout", ignoreLayout);
    properties.Read("minWidth", minWidth);
    properties.Read("minHeight", minHeight);
    properties.Read("preferredWidth", preferredWidth);
    properties.Read("preferredHeight", preferredHeight);
    properties.Read("flexibleWidth", flexibleWidth);
    properties.Read("flexibleHeight", flexibleHeight);
    properties.Read("layoutPriority", layoutPriority);
}

}  // namespace engine
