#include "engine/ui/widgets/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/widgets/LayoutElement.h"

namespace engine::LayoutUtility {

namespace {

struct Cached {
    bool has[2] = {false, false};
    LayoutSizes sizes[2];
    bool hasPart = false;
    bool part = false;
};

struct PassState {
    int depth = 0;
    unsigned long long id = 0;
    unsigned long long next = 0;
    std::unordered_map<const SceneObject*, Cached> cache;
};

PassState& Pass()
{
    static PassState state;
    return state;
}

// References into the map stay valid while it grows, so an entry can be filled after measuring.
Cached* CacheFor(const SceneObject& obj)
{
    PassState& p = Pass();
    return p.depth > 0 ? &p.cache[&obj] : nullptr;
}

struct Best {
    float value = -1.f;
    int priority = INT_MIN;
    void Offer(float v, int p)
    {
        if (!(v >= 0.f)) return;
        if (p > priority || (p == priority && v > value)) {
            value = v;
            priority = p;
        }
    }
};

LayoutSizes Measure(const SceneObject& obj, int axis)
{
    Best min, pref, flex;
    for (int i = 0, n = obj.ComponentCount(); i < n; ++i) {
        Component* c = obj.GetComponentAt(i);
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->IsActiveAndEnabled()) continue;
        const int p = e->LayoutPriority();
        if (axis == 0) {
            min.Offer(e->MinWidth(), p);
            pref.Offer(e->PreferredWidth(), p);
            flex.Offer(e->FlexibleWidth(), p);
        } else {
            min.Offer(e->MinHeight(), p);
            pref.Offer(e->PreferredHeight(), p);
            flex.Offer(e->FlexibleHeight(), p);
        }
    }
    LayoutSizes s;
    s.min = std::max(0.f, min.value);
    s.preferred = std::max(s.min, pref.value);
    s.flexible = std::max(0.f, flex.value);
    return s;
}

}  // namespace

PassScope::PassScope()
{
    if (Pass().depth++ == 0) {
        Pass().cache.clear();
        Pass().cache.reserve(4096);
        Pass().id = ++Pass().next;
    }
}

PassScope::~PassScope()
{
    if (--Pass().depth == 0) {
        Pass().cache.clear();
        Pass().id = 0;
    }
}

unsigned long long PassId()
{
    return Pass().id;
}

LayoutSizes GetSizes(const SceneObject& obj, int axis)
{
    axis = axis == 0 ? 0 : 1;
    Cached* cached = CacheFor(obj);
    if (cached && cached->has[axis]) return cached->sizes[axis];
    const LayoutSizes s = Measure(obj, axis);
    if (cached) {
        cached->has[axis] = true;
        cached->sizes[axis] = s;
    }
    return s;
}

float GetMinSize(const SceneObject& obj, int axis)
{
    return GetSizes(obj, axis).min;
}
float GetPreferredSize(const SceneObject& obj, int axis)
{
    return GetSizes(obj, axis).preferred;
}
float GetFlexibleSize(const SceneObject& obj, int axis)
{
    return GetSizes(obj, axis).flexible;
}

bool TakesPartInLayout(const SceneObject& obj)
{
    if (!obj.ActiveInHierarchy()) return false;
    if (LayoutElement::IgnoringCount() == 0) return true;
    Cached* cached = CacheFor(obj);
    if (cached && cached->hasPart) return cached->part;
    bool part = true;
    for (int i = 0, n = obj.ComponentCount(); i < n && part; ++i) {
        auto* e = dynamic_cast<LayoutElement*>(obj.GetComponentAt(i));
        if (e && e->Enabled() && e->IgnoreLayout()) part = false;
    }
    if (cached) {
        cached->hasPart = true;
        cached->part = part;
    }
    return part;
}

}  // namespace engine::LayoutUtility
