/*
 * Works out how the enabled canvas groups on an object and its ancestors affect it, through one
 * shared upward walk. Alphas multiply along the whole walk, while the two yes/no questions end it
 * at the first group that says no.
 */
#include "engine/ui/GroupHooks.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Calls fn(group) for each enabled group from obj upwards until one ignores its parents.
template <class F>
void WalkGroups(const SceneObject& obj, F&& fn)
{
    for (const SceneObject* o = &obj; o; o = o->Parent()) {
        bool stop = false;
        for (ICanvasGroup* g : o->GetComponents<ICanvasGroup>()) {
            auto* c = dynamic_cast<Component*>(g);
            if (c && !c->Enabled()) continue;
            if (!fn(*g)) return;
            // The flag is acted on after the loop, so the other groups on this same object still
            // count before the walk ends.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float GroupAlphaInHierarchy(const SceneObject& obj)
{
    float alpha = 1;
    WalkGroups(obj, [&](const ICanvasGroup& g) {
        alpha *= g.GroupAlpha();
        return true;
    });
    return alpha;
}

bool IsInteractableInHierarchy(const SceneObject& obj)
{
    bool ok = true;
    WalkGroups(obj, [&](const ICanvasGroup& g) {
        ok = g.GroupInteractable();
        return ok;
    });
    return ok;
}

bool BlocksRaycastsInHierarchy(const SceneObject& obj)
{
    bool ok = true;
    WalkGroups(obj, [&](const ICanvasGroup& g) {
        ok = g.GroupBlocksRaycasts();
        return ok;
    });
    return ok;
}

}  // namespace engine
