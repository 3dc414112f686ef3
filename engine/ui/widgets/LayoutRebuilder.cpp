#include "engine/ui/widgets/LayoutRebuilder.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Guard.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Handle.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/LayoutUtility.h"

namespace engine::LayoutRebuilder {

namespace {

// The registered controllers in registration order. Membership is kept apart, so that registering
// and unregistering one of thousands costs no walk of the list: an entry no longer a member (or a
// second entry of one registered again) is dropped at the next layout run.
struct Registered {
    std::vector<Handle<Component>> list;
    std::unordered_set<const Component*> members;

    void Tidy()
    {
        std::unordered_set<const Component*> seen;
        std::erase_if(list, [&](const Handle<Component>& h) {
            const Component* c = h.Get();
            return !c || !members.contains(c) || !seen.insert(c).second;
        });
    }
};

Registered& Registry()
{
    static Registered controllers;
    return controllers;
}

int Depth(const SceneObject& obj)
{
    int d = 0;
    for (const SceneObject* p = obj.Parent(); p; p = p->Parent()) ++d;
    return d;
}

struct State {
    std::unordered_set<Handle<SceneObject>> dirty;  // changed since the last layout phase
    bool rebuilding = false;
};

State& S()
{
    static State state;
    return state;
}

struct Entry {
    ILayoutController* controller;
    Handle<Component> component;
    int depth;
};

// Each controller in its own guard: one that throws (a gone handle) leaves the others working.
void Lay(const Entry& e, int axis)
{
    auto fail = [&e](const char* message) {
        Component* c = e.component.Get();
        if (!c) return;
        std::string_view type = c->TypeName();
        std::string what =
            "layout of " + std::string(type.empty() ? "a controller" : type) + " on " + c->Object().Path();
        detail::LogGuardFailure(what.c_str(), message, &c->Object());
    };
    try {
        axis == 0 ? e.controller->SetLayoutHorizontal() : e.controller->SetLayoutVertical();
    } catch (const std::exception& ex) {
        fail(ex.what());
    } catch (...) {
        fail("unknown exception");
    }
}

// Lays out the controllers on the given roots and below them; every controller when roots is null.
void Run(const std::vector<SceneObject*>* roots)
{
    Registered& registered = Registry();
    registered.Tidy();
    const std::vector<Handle<Component>>& registry = registered.list;
    std::unordered_set<const SceneObject*> rootSet;
    if (roots) rootSet.insert(roots->begin(), roots->end());
    auto inside = [&rootSet](const SceneObject& obj) {
        for (const SceneObject* at = &obj; at; at = at->Parent())
            if (rootSet.count(at)) return true;
        return false;
    };
    std::vector<Entry> entries;
    for (const Handle<Component>& h : registry) {
        Component* c = h.Get();
        if (!c->IsActiveAndEnabled()) continue;
        if (roots && !inside(c->Object())) continue;
        if (auto* lc = dynamic_cast<ILayoutController*>(c)) entries.push_back({lc, h, Depth(c->Object())});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // What the controllers change while they run is their own doing, not a new change to lay out.
    State& state = S();
    const bool wasRebuilding = state.rebuilding;
    state.rebuilding = true;
    for (int axis = 0; axis < 2; ++axis) {
        const LayoutUtility::PassScope pass;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!it->component || !it->controller->SizesSelf()) continue;
            Lay(*it, axis);
        }
        for (Entry& e : entries) {
            if (!e.component || e.controller->SizesSelf()) continue;
            Lay(e, axis);
        }
    }
    state.rebuilding = wasRebuilding;
}

bool HasController(const SceneObject& obj)
{
    for (int i = 0, n = obj.ComponentCount(); i < n; ++i) {
        Component* c = obj.GetComponentAt(i);
        if (c && c->IsActiveAndEnabled() && dynamic_cast<ILayoutController*>(c)) return true;
    }
    return false;
}

// Where a change to `changed` has to be laid out from: the nearest active object (a hidden child
// changes what its parent arranges), then up through every parent that arranges or fits its children.
SceneObject* RebuildRoot(SceneObject& changed)
{
    SceneObject* at = &changed;
    while (at && !at->ActiveInHierarchy()) at = at->Parent();
    if (!at) return nullptr;
    for (SceneObject* up = at->Parent(); up && HasController(*up); up = up->Parent()) at = up;
    return at;
}

void Notice(SceneObject& changed)
{
    State& state = S();
    if (state.rebuilding) return;
    if (Handle<SceneObject> h = &changed) state.dirty.insert(h);
}

void RebuildDirty()
{
    State& state = S();
    if (state.dirty.empty()) return;
    auto dirty = std::move(state.dirty);
    state.dirty.clear();
    std::vector<SceneObject*> roots;
    for (const Handle<SceneObject>& h : dirty)
        if (SceneObject* obj = h.Get())
            if (SceneObject* root = RebuildRoot(*obj)) roots.push_back(root);
    if (!roots.empty()) Run(&roots);
}

}  // namespace

void Register(Component& controller)
{
    Install();
    Registered& registered = Registry();
    if (registered.members.insert(&controller).second) registered.list.emplace_back(&controller);
    Notice(controller.Object());
}

void Unregister(Component& controller)
{
    Registry().members.erase(&controller);
    Notice(controller.Object());
}

void RebuildAll()
{
    Run(nullptr);
}

void ForceRebuildLayoutImmediate(SceneObject& root)
{
    const std::vector<SceneObject*> roots{&root};
    Run(&roots);
}

void MarkLayoutForRebuild(SceneObject& changed)
{
    Notice(changed);
}

void Install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    detail::SetLayoutNoticeHook(&Notice);
    AddFrameHook(FramePhase::Layout, "layout", [] { RebuildDirty(); });
}

}  // namespace engine::LayoutRebuilder
