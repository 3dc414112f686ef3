#include "engine/ui/widgets/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/widgets/LayoutElement.h"

namespace engine::LayoutUtility {

namespace {

template <class F>
float Pick(const SceneObject& obj, F value)
{
    float best = -1.f;
    int bestPriority = -2147483647;
    for (ILayoutElement* e : obj.GetComponents<ILayoutElement>()) {
        auto* c = dynamic_cast<Component*>(e);
        if (!c || !c->IsActiveAndEnabled()) continue;
        const float v = value(*e);
        if (!(v >= 0.f)) continue;
        const int p = e->LayoutPriority();
        if (p > bestPriority || (p == bestPriority && v > best)) {
            best = v;
            bestPriority = p;
        }
    }
    return std::max(0.f, best);
}

}  // namespace

float GetMinSize(const SceneObject& obj, int axis)
{
    return axis == 0 ? Pick(obj, [](const ILayoutElement& e) { return e.MinWidth(); })
                     : Pick(obj, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float GetPreferredSize(const SceneObject& obj, int axis)
{
    const float pref = axis == 0 ? Pick(obj, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                                 : Pick(obj, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    return std::max(GetMinSize(obj, axis), pref);
}

float GetFlexibleSize(const SceneObject& obj, int axis)
{
    return axis == 0 ? Pick(obj, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                     : Pick(obj, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

bool TakesPartInLayout(const SceneObject& obj)
{
    if (!obj.ActiveInHierarchy()) return false;
    for (LayoutElement* e : obj.GetComponents<LayoutElement>())
        if (e->Enabled() && e->IgnoreLayout()) return false;
    return true;
}

}  // namespace engine::LayoutUtility
