#include "engine/ui/widgets/LayoutRebuilder.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/Guard.h"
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
            Lay(*it, axis);
        }
        for (Entry& e : entries) {
            if (!e.component || e.controller->SizesSelf()) continue;
            Lay(e, axis);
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
