/*
 * Folds the ILayoutElement components of an object into min, preferred and flexible sizes, and
 * remembers the answers while a PassScope is alive. GetSizes asks the pass's cache, measures on a
 * miss and then stores the result; outside a pass every call measures afresh. Nested scopes share
 * the outermost one's cache. All of it rests on one static PassState without locking.
 */
#include "engine/ui/widgets/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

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

// The pass's cache: open addressing over one array, emptied by a new generation instead of freeing
// a node per object, so a pass over tens of thousands of objects allocates nothing and stays in few
// cache lines per lookup. Entries move when it grows: look up again after measuring.
class PassCache {
public:
    // Must run before the first At, which needs a non-empty array. The first call makes the
    // generation 1, so untouched slots, still at 0, count as free.
    void Reset()
    {
        ++generation;
        used = 0;
        if (slots.empty()) slots.resize(4096);
    }

    // Keeps the array at most half full, so that probing always meets a free slot: 4096 slots hold
    // 2048 objects, and the next call to At doubles them. The reference holds only until the next
    // call, which may grow the array.
    Cached& At(const SceneObject& obj)
    {
        if ((used + 1) * 2 > slots.size()) Grow();
        Slot& slot = Find(&obj);
        if (slot.generation != generation) {
            slot = Slot{&obj, generation, {}};
            ++used;
        }
        return slot.value;
    }

private:
    struct Slot {
        const SceneObject* key = nullptr;
        unsigned long long generation = 0;
        Cached value;
    };

    // Linear probing: yields the key's own slot, or the first one not of this generation, which At
    // then claims.
    Slot& Find(const SceneObject* key)
    {
        const size_t mask = slots.size() - 1;
        size_t i = (reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull & mask;
        while (slots[i].generation == generation && slots[i].key != key) i = (i + 1) & mask;
        return slots[i];
    }

    // The mask changes with the length, so each live entry is placed anew; entries of older passes
    // are dropped.
    void Grow()
    {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        for (const Slot& slot : old)
            if (slot.generation == generation) Find(slot.key) = slot;
    }

    std::vector<Slot> slots;  // a power of two long
    unsigned long long generation = 0;
    size_t used = 0;
};

struct PassState {
    int depth = 0;
    unsigned long long id = 0;
    unsigned long long next = 0;
    PassCache cache;
};

PassState& Pass()
{
    static PassState state;
    return state;
}

Cached* CacheFor(const SceneObject& obj)
{
    PassState& p = Pass();
    return p.depth > 0 ? &p.cache.At(obj) : nullptr;
}

struct Best {
    float value = -1.f;
    int priority = INT_MIN;
    void Offer(float v, int p)
    {
        // Written this way round so that NaN is refused along with negative values.
        if (!(v >= 0.f)) return;
        if (p > priority || (p == priority && v > value)) {
            value = v;
            priority = p;
        }
    }
};

LayoutSizes Measure(const SceneObject& obj, int axis)
{
    // Each size is chosen by itself, so the three may come from different components.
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
    // With a min of 80 and a preferred size of 50, the answer is 80.
    s.preferred = std::max(s.min, pref.value);
    s.flexible = std::max(0.f, flex.value);
    return s;
}

}  // namespace

PassScope::PassScope()
{
    if (Pass().depth++ == 0) {
        Pass().cache.Reset();
        Pass().id = ++Pass().next;
    }
}

PassScope::~PassScope()
{
    if (--Pass().depth == 0) Pass().id = 0;
}

unsigned long long PassId()
{
    return Pass().id;
}

LayoutSizes GetSizes(const SceneObject& obj, int axis)
{
    axis = axis == 0 ? 0 : 1;
    if (Cached* cached = CacheFor(obj); cached && cached->has[axis]) return cached->sizes[axis];
    const LayoutSizes s = Measure(obj, axis);
    // Looked up again because a component may ask for other sizes while being measured, and a
    // grown array would leave the earlier pointer dangling.
    if (Cached* cached = CacheFor(obj)) {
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
    // Checked before the cache, so a change of activation counts even in mid-pass.
    if (!obj.ActiveInHierarchy()) return false;
    if (LayoutElement::IgnoringCount() == 0) return true;
    if (Cached* cached = CacheFor(obj); cached && cached->hasPart) return cached->part;
    bool part = true;
    for (int i = 0, n = obj.ComponentCount(); i < n && part; ++i) {
        auto* e = dynamic_cast<LayoutElement*>(obj.GetComponentAt(i));
        if (e && e->Enabled() && e->IgnoreLayout()) part = false;
    }
    if (Cached* cached = CacheFor(obj)) {
        cached->hasPart = true;
        cached->part = part;
    }
    return part;
}

}  // namespace engine::LayoutUtility
