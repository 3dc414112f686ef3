/*
 * Stores what a setter or the template gives and bumps the dirty version, skipping the bump when a
 * setter brings an unchanged colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Properties.h"

namespace engine {

void Graphic::SetColor(Color c)
{
    if (c == color) return;
    color = c;
    MarkDirty();
}

void Graphic::SetAlpha(float a)
{
    SetColor(color.WithAlpha(a));
}

void Graphic::Deserialize(const Properties& properties)
{
    properties.Read("color", color);
    properties.Read("raycastTarget", raycastTarget);
    MarkDirty();
}

}  // namespace engine
