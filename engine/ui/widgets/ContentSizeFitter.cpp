/*
 * Fits an object's rect to the size its layout elements ask for, one axis at a time. The component
 * is registered with LayoutRebuilder only while enabled, and its two layout passes both end in
 * Fit. Fit changes nothing on an axis whose mode is Unconstrained.
 */
#include "engine/ui/widgets/ContentSizeFitter.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/widgets/LayoutUtility.h"

namespace engine {

namespace {

// Leaves out as it was when the key is not read or its word is unknown.
bool ReadFit(const Properties& properties, const char* key, FitMode& out)
{
    std::string s;
    if (!properties.Read(key, s)) return false;
    if (s == "Unconstrained")
        out = FitMode::Unconstrained;
    else if (s == "MinSize")
        out = FitMode::MinSize;
    else if (s == "PreferredSize")
        out = FitMode::PreferredSize;
    else {
        Log::Warning(properties.Where() + ": unknown fit \"" + s + "\"");
        return false;
    }
    return true;
}

}  // namespace

void ContentSizeFitter::OnEnable()
{
    LayoutRebuilder::Register(*this);
}

void ContentSizeFitter::OnDisable()
{
    LayoutRebuilder::Unregister(*this);
}

void ContentSizeFitter::Fit(int axis)
{
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    SceneObject& obj = Object();
    const float wanted =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(obj, axis) : LayoutUtility::GetPreferredSize(obj, axis);
    RectTransform& r = obj.Rect();
    Vector2 delta = r.SizeDelta();
    const Vector2 size = RectSize(obj);
    if (axis == 0) {
        // size minus delta is the share that comes from the anchors. With size 300 and delta 100
        // that share is 200, so a wanted 250 gives a delta of 50.
        delta.x = wanted - (size.x - delta.x);
    } else {
        delta.y = wanted - (size.y - delta.y);
    }
    // Writes only a real change, so a rect that already fits is left alone.
    if (!(delta == r.SizeDelta())) r.SetSizeDelta(delta);
}

void ContentSizeFitter::Deserialize(const Properties& properties)
{
    ReadFit(properties, "horizontalFit", horizontalFit);
    ReadFit(properties, "verticalFit", verticalFit);
}

}  // namespace engine
