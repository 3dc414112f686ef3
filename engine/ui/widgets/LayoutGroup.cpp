/*
 * Links scene objects to the layout arithmetic. A group registers with the rebuilder while
 * enabled, gathers the children that take part, answers size queries through a per-pass memo and
 * writes placements into the children's rects. Derived groups supply the sizes for an axis; the
 * rest is shared here.
 */
#include "engine/ui/widgets/LayoutGroup.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/LayoutUtility.h"

namespace engine {

bool TextAnchorFromName(const std::string& name, TextAnchor& out)
{
    static const std::array<std::pair<const char*, TextAnchor>, 9> names{{
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    }};
    for (const auto& [n, a] : names) {
        if (name == n) {
            out = a;
            return true;
        }
    }
    // The output is untouched here, so a template with an unknown name keeps the current
    // alignment.
    return false;
}

void LayoutGroup::OnEnable()
{
    LayoutRebuilder::Register(*this);
}

void LayoutGroup::OnDisable()
{
    LayoutRebuilder::Unregister(*this);
}

std::vector<SceneObject*> LayoutGroup::RectChildren() const
{
    std::vector<SceneObject*> out;
    const SceneObject& self = Object();
    for (int i = 0; i < self.ChildCount(); ++i) {
        SceneObject* child = self.GetChild(i);
        if (child && LayoutUtility::TakesPartInLayout(*child)) out.push_back(child);
    }
    return out;
}

LayoutSizes LayoutGroup::MemoSizes(int axis) const
{
    const int a = axis == 0 ? 0 : 1;
    const unsigned long long pass = LayoutUtility::PassId();
    // Outside a pass nothing is cached. Zero is also the initial stamp, so without this line an
    // unfilled memo would pass for a valid one.
    if (pass == 0) return Sizes(a);
    if (memoPass[a] != pass) {
        memo[a] = Sizes(a);
        memoPass[a] = pass;
    }
    return memo[a];
}

Vector2 LayoutGroup::AlignmentFactors() const
{
    return {HorizontalFactor(childAlignment), VerticalFactor(childAlignment)};
}

Vector2 LayoutGroup::ChildSize(const SceneObject& child, Vector2 groupSize)
{
    const RectTransform& r = child.Rect();
    // Anchors 0 to 1 with a delta of -20 in a group 200 wide give 180; equal anchors give the
    // delta alone.
    return Scale(r.AnchorMax() - r.AnchorMin(), groupSize) + r.SizeDelta();
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, int axis, const AxisPlacement& placement, Vector2 groupSize)
{
    RectTransform& r = child.Rect();
    // Must be worked out before the anchors are collapsed below, because the size delta then has
    // to hold the whole size instead of a difference from the anchored span.
    const Vector2 own = placement.setsSize ? Vector2{} : ChildSize(child, groupSize);
    const float size = placement.setsSize ? placement.size : (axis == 0 ? own.x : own.y);
    Vector2 aMin = r.AnchorMin(), aMax = r.AnchorMax(), delta = r.SizeDelta();
    Vector3 pos = r.AnchoredPosition3D();
    const Vector2 pivot = r.Pivot();
    if (axis == 0) {
        aMin.x = aMax.x = 0.f;
        delta.x = size;
        // The anchored position refers to the pivot, not the edge: position 10, size 100 and pivot
        // 0.5 give 60.
        pos.x = placement.position + size * pivot.x;
    } else {
        aMin.y = aMax.y = 1.f;
        delta.y = size;
        // Placements count downwards but rect y grows upwards, with the pivot measured from the
        // bottom: position 10, size 40 and pivot 0.5 give -30.
        pos.y = -placement.position - size * (1.f - pivot.y);
    }
    // Unchanged values are left alone so caches keyed on the rect stay valid.
    if (!(r.AnchorMin() == aMin)) r.SetAnchorMin(aMin);
    if (!(r.AnchorMax() == aMax)) r.SetAnchorMax(aMax);
    if (!(r.SizeDelta() == delta)) r.SetSizeDelta(delta);
    if (!(r.AnchoredPosition3D() == pos)) r.SetAnchoredPosition3D(pos);
}

void LayoutGroup::Deserialize(const Properties& properties)
{
    std::vector<float> p;
    if (properties.Read("padding", p)) {
        // A list of any other length leaves the padding as it was and only logs.
        if (p.size() == 4) {
            padding = {p[0], p[1], p[2], p[3]};
        } else {
            Log::Warning(properties.Where() + ": padding is [left, right, top, bottom]");
        }
    }
    std::string alignment;
    if (properties.Read("childAlignment", alignment) && !TextAnchorFromName(alignment, childAlignment)) {
        Log::Warning(properties.Where() + ": unknown child alignment \"" + alignment + "\"");
    }
}

}  // namespace engine
