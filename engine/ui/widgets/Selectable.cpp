/*
 * Tracks pointer press and hover and shows them by multiplying a tint into the target graphic's
 * colour. LateUpdate applies the tint again, so hovering and changes of interactability show
 * without an event of their own. ApplyTint and RestoreTint share baseColor, the untinted colour,
 * and applied, the last one written; comparing the latter with the graphic reveals colours set by
 * other code.
 */
#include "engine/ui/widgets/Selectable.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GroupHooks.h"

namespace engine {

bool Selectable::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && IsInteractableInHierarchy(Object());
}

namespace {

Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void Selectable::OnPointerDown(PointerEventData& data)
{
    // A press counts only if the object is interactable at that moment, while a release always
    // clears it.
    if (data.button == PointerButton::Left && IsInteractable()) pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    if (data.button == PointerButton::Left) pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    hovered = true;
}

void Selectable::OnPointerExit(PointerEventData&)
{
    hovered = false;
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    // Has to come before the swap, as the stored base colour belongs to the old graphic.
    RestoreTint();
    targetGraphic = graphic;
}

void Selectable::SetTintColors(Color highlighted, Color pressedTint, Color disabled)
{
    highlightedColor = highlighted;
    pressedColor = pressedTint;
    disabledColor = disabled;
}

Graphic* Selectable::Target()
{
    // Searched for again on each call as long as none is found.
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
    return targetGraphic.Get();
}

void Selectable::ApplyTint()
{
    if (transition != Transition::ColorTint) return;
    Graphic* g = Target();
    if (!g) return;
    const bool normal = IsInteractable() && !pressed && !hovered;
    if (normal) {
        RestoreTint();
        return;
    }
    // Disabled outranks pressed, and pressed outranks hovered.
    const Color tint = !IsInteractable() ? disabledColor : pressed ? pressedColor : highlightedColor;
    // The base is taken only from a colour this class did not write. Otherwise tints would pile
    // up: 1.0 under a tint of 0.8 would become 0.8, then 0.64.
    if (!tinting || !(g->GetColor() == applied)) baseColor = g->GetColor();
    tinting = true;
    applied = Multiply(baseColor, tint);
    if (!(g->GetColor() == applied)) g->SetColor(applied);
}

void Selectable::RestoreTint()
{
    if (!tinting) return;
    tinting = false;
    Graphic* g = targetGraphic.Get();
    // A colour set by code while tinted stays.
    if (g && g->GetColor() == applied) g->SetColor(baseColor);
}

void Selectable::LateUpdate()
{
    ApplyTint();
}

void Selectable::OnDisable()
{
    pressed = false;
    hovered = false;
    RestoreTint();
}

void Selectable::Deserialize(const Properties& properties)
{
    properties.Read("interactable", interactable);
    std::string t;
    if (properties.Read("transition", t)) {
        if (t == "None")
            transition = Transition::None;
        else if (t == "ColorTint")
            transition = Transition::ColorTint;
        else
            Log::Warning(properties.Where() + ": unknown transition \"" + t + "\"");
    }
    properties.Read("targetGraphic", targetGraphic);
    properties.Read("highlightedColor", highlightedColor);
    properties.Read("pressedColor", pressedColor);
    properties.Read("disabledColor", disabledColor);
}

}  // namespace engine
