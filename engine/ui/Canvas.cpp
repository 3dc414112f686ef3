/*
 * Sizes the canvas rect in reference units from the screen size, finds the canvas in use and
 * builds the layered UI root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"

namespace engine {

void Canvas::SetReferenceResolution(Vector2 size)
{
    // At least 1 each way, since ScaleFactor divides by both.
    referenceResolution = {std::max(1.f, size.x), std::max(1.f, size.y)};
}

void Canvas::SetMatchWidthOrHeight(float m)
{
    match = Clamp01(m);
}

float Canvas::ScaleFactor() const
{
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    return std::exp2(Lerp(logW, logH, match));
}

void Canvas::FitToScreen()
{
    float s = ScaleFactor();
    // A 1600 by 900 screen at scale 2 gives 800 by 450.
    Vector2 size{static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
    RectTransform& rt = Object().Rect();
    if (rt.SizeDelta() == size && rt.AnchorMin() == Vector2{0.5f, 0.5f} && rt.AnchorMax() == Vector2{0.5f, 0.5f} &&
        rt.Pivot() == Vector2{0.5f, 0.5f})
        return;
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta(size);
}

// The first active top-level object with an enabled Canvas wins; sortingOrder plays no part. Null
// when there is none.
Canvas* Canvas::Main()
{
    Scene& scene = Scene::Current();
    for (int i = 0, n = scene.TopLevelCount(); i < n; ++i) {
        SceneObject* top = scene.GetTopLevel(i);
        if (!top || !top->ActiveInHierarchy()) continue;
        if (Canvas* c = top->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

void Canvas::Awake()
{
    FitToScreen();
}

// Values go through the setters to be limited, and absent ones keep their current value. The rect
// keeps its size until the next FitToScreen.
void Canvas::Deserialize(const Properties& properties)
{
    Vector2 reference = referenceResolution;
    if (properties.Read("referenceResolution", reference)) SetReferenceResolution(reference);
    float m = match;
    if (properties.Read("matchWidthOrHeight", m)) SetMatchWidthOrHeight(m);
    properties.Read("sortingOrder", sortingOrder);
}

// Returns an existing root as it is, even an inactive one, so repeated calls do not add a second.
SceneObject* CreateUiRoot()
{
    Scene& scene = Scene::Current();
    for (int i = 0, n = scene.TopLevelCount(); i < n; ++i) {
        SceneObject* top = scene.GetTopLevel(i);
        if (top && top->Name() == "Canvas" && top->GetComponent<Canvas>()) return top;
    }
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    // Nine children named "0" to "8", each stretched over the whole canvas.
    for (int layer = 0; layer <= 8; ++layer) {
        SceneObject* child = SceneObject::Create(std::to_string(layer), root);
        RectTransform& rt = child->Rect();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({0, 0});
        rt.SetAnchoredPosition({0, 0});
    }
    return root;
}

}  // namespace engine
