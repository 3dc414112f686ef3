#include "engine/ui/widgets/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/LayoutUtility.h"

namespace engine::LayoutRebuilder {

namespace {

std::vector<Handle<Component>>& Registry()
{
    static std::vector<Handle<Component>> controllers;
    return controllers;
}

int Depth(const SceneObject& obj)
{
    int d = 0;
    for (const SceneObject* p = obj.Parent(); p; p = p->Parent()) ++d;
    return d;
}

struct Entry {
    ILayoutController* controller;
    Handle<Component> component;
    int depth;
};

void Run(SceneObject* root)
{
    auto& registry = Registry();
    std::erase_if(registry, [](const Handle<Component>& h) { return !h; });
    std::vector<Entry> entries;
    for (const Handle<Component>& h : registry) {
        Component* c = h.Get();
        if (!c->IsActiveAndEnabled()) continue;
        if (root && !c->Object().IsChildOf(*root)) continue;
        if (auto* lc = dynamic_cast<ILayoutController*>(c)) entries.push_back({lc, h, Depth(c->Object())});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    for (int axis = 0; axis < 2; ++axis) {
        const LayoutUtility::PassScope pass;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!it->component || !it->controller->SizesSelf()) continue;
            axis == 0 ? it->controller->SetLayoutHorizontal() : it->controller->SetLayoutVertical();
        }
        for (Entry& e : entries) {
            if (!e.component || e.controller->SizesSelf()) continue;
            axis == 0 ? e.controller->SetLayoutHorizontal() : e.controller->SetLayoutVertical();
        }
    }
}

}  // namespace

void Register(Component& controller)
{
    Install();
    Handle<Component> h(&controller);
    auto& registry = Registry();
    if (std::find(registry.begin(), registry.end(), h) == registry.end()) registry.push_back(h);
}

void Unregister(Component& controller)
{
    Handle<Component> h(&controller);
    std::erase(Registry(), h);
}

void RebuildAll()
{
    Run(nullptr);
}

void ForceRebuildLayoutImmediate(SceneObject& root)
{
    Run(&root);
}

void Install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    AddFrameHook(FramePhase::Layout, "layout", [] { RebuildAll(); });
}

}  // namespace engine::LayoutRebuilder
