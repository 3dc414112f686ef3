/*
 * Draws the canvases and answers hit tests by walking the same object tree in the same order.
 * CanvasRoots fits and sorts the roots, then DrawTree or CollectHits descends from each, handing
 * matrix, rect and group state down so that children inherit them and siblings do not affect each
 * other. Later objects are drawn over earlier ones, so RaycastAll reverses the hits it gathers. A
 * change to order or clipping in one walk needs its match in the other, or clicks stop agreeing
 * with the picture. Install hooks input and rendering into the frame loop; StartOutput creates the
 * renderer that Screen merely points to.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/App.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CatalogSprites.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GroupHooks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Which of the UI's interfaces a component type implements, found once per type: the walks below
// visit every component of every object several times a frame, and a failed dynamic_cast is slow.
struct Kinds {
    bool graphic = false, group = false, clipper = false, filter = false;
};

// The dynamic type fixes the answer, so one object's casts serve all others of its type. The
// returned reference survives later insertions, as unordered_map does not move its elements. The
// map has no lock, so the walks must stay on one thread.
const Kinds& KindsOf(const Component& c)
{
    static std::unordered_map<const std::type_info*, Kinds> known;
    const std::type_info* type = &typeid(c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    Kinds k;
    k.graphic = dynamic_cast<const Graphic*>(&c) != nullptr;
    k.group = dynamic_cast<const ICanvasGroup*>(&c) != nullptr;
    k.clipper = dynamic_cast<const IClipper*>(&c) != nullptr;
    k.filter = dynamic_cast<const IRaycastFilter*>(&c) != nullptr;
    return known.emplace(type, k).first->second;
}

// The last branch answers for IRaycastFilter. Another interface needs its own flag in Kinds and
// its own branch here, or it would be given the filter's answer.
template <class T>
bool Implements(const Kinds& k)
{
    if constexpr (std::is_same_v<T, Graphic>)
        return k.graphic;
    else if constexpr (std::is_same_v<T, ICanvasGroup>)
        return k.group;
    else if constexpr (std::is_same_v<T, IClipper>)
        return k.clipper;
    else
        return k.filter;
}

// The live components of obj implementing T, without the allocation of GetComponents. fn returns
// false to stop.
template <class T, class F>
void ForEach(const SceneObject& obj, F&& fn)
{
    // The count is read once, so components appended by fn are not visited in this walk.
    for (int i = 0, n = obj.ComponentCount(); i < n; ++i) {
        Component* c = obj.GetComponentAt(i);
        // The cached flag rules out the types whose cast would fail; the cast below then only
        // finds the interface's address within the object.
        if (!c || !c->IsAlive() || !Implements<T>(KindsOf(*c))) continue;
        if (T* t = dynamic_cast<T*>(c))
            if (!fn(*t, *c)) return;
    }
}

std::vector<SceneObject*> CanvasRoots()
{
    Scene& scene = Scene::Current();
    std::vector<SceneObject*> roots;
    for (int i = 0, n = scene.TopLevelCount(); i < n; ++i) {
        SceneObject* top = scene.GetTopLevel(i);
        if (!top || !top->ActiveInHierarchy()) continue;
        Canvas* canvas = top->GetComponent<Canvas>();
        if (!canvas || !canvas->Enabled()) continue;
        // Fitting here means raycasts as well as drawing see rects that match the current screen.
        canvas->FitToScreen();
        roots.push_back(top);
    }
    // Stability keeps top-level order among equals: A, B, C with orders 1, 0, 1 come out as B, A,
    // C. The canvas lookup cannot be null, since only objects with a Canvas were added.
    std::stable_sort(roots.begin(), roots.end(), [](SceneObject* a, SceneObject* b) {
        return a->GetComponent<Canvas>()->SortingOrder() < b->GetComponent<Canvas>()->SortingOrder();
    });
    return roots;
}

// What an object inherits from the groups above it; the defaults are the state at a canvas root.
struct GroupState {
    float alpha = 1;
    bool blocks = true;
};

GroupState ApplyGroups(const SceneObject& obj, GroupState state)
{
    ForEach<ICanvasGroup>(obj, [&](ICanvasGroup& g, Component& c) {
        if (!c.Enabled()) return true;
        // The reset comes before the group's own values are applied. Under a parent at 0.5, a
        // group at 0.8 gives 0.4, or 0.8 when it ignores its parents.
        if (g.IgnoreParentGroups()) state = GroupState{};
        state.alpha *= g.GroupAlpha();
        state.blocks = state.blocks && g.GroupBlocksRaycasts();
        return true;
    });
    return state;
}

bool Clips(const SceneObject& obj)
{
    bool clips = false;
    ForEach<IClipper>(obj, [&](IClipper& clipper, Component& c) {
        // One enabled clipper that clips is enough, and the walk stops there.
        clips = c.Enabled() && clipper.Clips();
        return !clips;
    });
    return clips;
}

void DrawTree(Renderer& out, SceneObject& obj, const Affine2D& toPixels, const Rect& rect, GroupState groups)
{
    groups = ApplyGroups(obj, groups);
    // Leaving before PushClip keeps the clip stack balanced.
    if (groups.alpha <= 0.f) return;
    bool clipped = Clips(obj);
    if (clipped) {
        // The clip is the upright box around the transformed rect, so a rotated clipper cuts at
        // its bounding box.
        Rect b = BoundsOf(toPixels, rect);
        out.PushClip(PixelRect{b.x, b.y, b.width, b.height});
    }
    // An object's own graphics come before its children, which therefore appear on top.
    ForEach<Graphic>(obj, [&](Graphic& g, Component&) {
        if (!g.Enabled()) return true;
        DrawContext ctx(out, obj, toPixels, groups.alpha, rect);
        Guard("ui draw", [&] { g.OnDraw(ctx); });
        return true;
    });
    for (int i = 0, n = obj.ChildCount(); i < n; ++i) {
        SceneObject* child = obj.GetChild(i);
        if (!child || !child->ActiveSelf()) continue;
        Rect childRect = RectOfIn(*child, rect);
        // The child's matrix is multiplied on the right, so a point goes from child to parent
        // first and then to pixels.
        DrawTree(out, *child, toPixels * LocalToParentIn(*child, rect), childRect, groups);
    }
    // Popped only after the children, so the clip covers the whole subtree.
    if (clipped) out.PopClip();
}

bool FiltersAccept(const SceneObject& obj, Vector2 screen)
{
    // An object without enabled filters accepts the point, and the first refusal ends the walk.
    bool ok = true;
    ForEach<IRaycastFilter>(obj, [&](IRaycastFilter& f, Component& c) {
        if (!c.Enabled()) return true;
        Guard("raycast filter", [&] { ok = f.IsRaycastLocationValid(screen); });
        return ok;
    });
    return ok;
}

void CollectHits(SceneObject& obj, const Affine2D& toScreen, const Rect& rect, GroupState groups, Vector2 screen,
                 std::vector<RaycastHit>& hits)
{
    groups = ApplyGroups(obj, groups);
    Affine2D inverse;
    // A matrix that cannot be inverted, such as one with zero scale, leaves no point inside.
    bool invertible = toScreen.Invert(inverse);
    Vector2 local = invertible ? inverse.Apply(screen) : Vector2{};
    // All four edges count as inside, so a point on the shared edge of two neighbours can hit
    // both.
    bool inside = invertible && local.x >= rect.x && local.y >= rect.y && local.x <= rect.x + rect.width &&
                  local.y <= rect.y + rect.height;
    // Only a clipper cuts off its children; otherwise a child reaching beyond its parent's rect
    // can still be hit. Alpha is not tested in this walk, so a faded group takes hits for as long
    // as it blocks raycasts.
    if (Clips(obj) && !inside) return;
    if (inside && groups.blocks) {
        ForEach<Graphic>(obj, [&](Graphic& g, Component&) {
            if (!g.Enabled() || !g.RaycastTarget()) return true;
            // Starts true, so a check that ends without an answer leaves the graphic hittable.
            bool valid = true;
            Guard("raycast", [&] { valid = g.IsRaycastLocationValid(screen); });
            if (valid && FiltersAccept(obj, screen)) {
                hits.push_back(RaycastHit{&obj, &g});
                // Stops after the first accepted graphic, giving at most one hit per object.
                return false;
            }
            return true;
        });
    }
    for (int i = 0, n = obj.ChildCount(); i < n; ++i) {
        SceneObject* child = obj.GetChild(i);
        if (!child || !child->ActiveSelf()) continue;
        CollectHits(*child, toScreen * LocalToParentIn(*child, rect), RectOfIn(*child, rect), groups, screen, hits);
    }
}

std::unique_ptr<Renderer>& AppOutput()
{
    // The sole owner of the renderer; Screen holds a plain pointer to it.
    static std::unique_ptr<Renderer> output;
    return output;
}

}  // namespace

void UiSystem::RegisterComponents()
{
    // The name check makes repeated calls harmless and keeps a component already registered under
    // that name.
    if (!IsComponentRegistered("Canvas")) RegisterComponent<Canvas>("Canvas");
    if (!IsComponentRegistered("Image")) RegisterComponent<Image>("Image");
    if (!IsComponentRegistered("Text")) RegisterComponent<Text>("Text");
}

void UiSystem::Install()
{
    static bool installed = false;
    InstallPlacementHook();
    RegisterComponents();
    // Only the frame hooks need this guard: added twice, they would process input and draw twice a
    // frame.
    if (installed) return;
    installed = true;
    AddFrameHook(FramePhase::Input, "ui input", [] { Input::ProcessFrame(); });
    AddFrameHook(FramePhase::Render, "ui render", [] {
        // The output is looked up every frame, so rendering simply pauses while there is none.
        if (Renderer* out = Screen::Output()) RenderFrame(*out);
    });
}

namespace {

std::string& ScreenshotPath()
{
    static std::string path;
    return path;
}

}  // namespace

void UiSystem::StartOutput(bool headless)
{
    std::unique_ptr<Renderer>& output = AppOutput();
    // An existing output is kept, whatever headless says on a later call.
    if (!output && !headless) {
        output = CreateWindowRenderer("Kingdoms", 540, 960);
        if (!output) Log::Warning("UI: no window could be opened; drawing headless");
    }
    if (!output) output = CreateHeadlessRenderer(540, 960);
    Screen::SetOutput(output.get());
    Install();
    static bool listening = false;
    // Guarded separately because StartOutput can run again after ShutDownOutput, and one listener
    // is enough.
    if (!listening) {
        listening = true;
        AddAppEventListener([](AppEvent event) {
            if (event != AppEvent::Quit) return;
            // A look at the last frame of a run ("KINGDOMS_SCREENSHOT=shot.png kingdoms --headless").
            const char* shot = std::getenv("KINGDOMS_SCREENSHOT");
            // The path from the options wins over the environment variable. The image has to be
            // saved before ShutDownOutput destroys the renderer.
            std::string path = !ScreenshotPath().empty() ? ScreenshotPath() : (shot ? shot : "");
            if (!path.empty() && Screen::Output()) Screen::Output()->SaveScreenshot(path);
            ShutDownOutput();
        });
    }
}

void UiSystem::ShutDownOutput()
{
    std::unique_ptr<Renderer>& output = AppOutput();
    // Screen lets go before the renderer is destroyed, so it never holds a dangling pointer; an
    // output set by someone else is left alone.
    if (output && Screen::Output() == output.get()) Screen::SetOutput(nullptr);
    output.reset();
}

void UiSystem::StartStep(const AppOptions& options)
{
    // Stored because the listener reads it only at quit.
    ScreenshotPath() = options.screenshot;
    StartOutput(options.headless);
    CatalogSprites::Install();
}

void UiSystem::DrawCanvases(Renderer& out)
{
    // Screen y grows upwards and pixel rows downwards, so y becomes height - y: at height 960, 100
    // maps to 860.
    const Affine2D flip{1, 0, 0, -1, 0, static_cast<float>(out.Height())};
    const Affine2D canvasToPixels = flip * CanvasToScreen();
    for (SceneObject* root : CanvasRoots()) DrawTree(out, *root, canvasToPixels, RectOf(*root), GroupState{});
}

void UiSystem::RenderFrame(Renderer& out)
{
    out.BeginFrame(Rgba8{0, 0, 0, 255});
    DrawCanvases(out);
    out.EndFrame();
}

std::vector<RaycastHit> UiSystem::RaycastAll(Vector2 screen)
{
    std::vector<RaycastHit> hits;
    const Affine2D canvasToScreen = CanvasToScreen();
    for (SceneObject* root : CanvasRoots())
        CollectHits(*root, canvasToScreen, RectOf(*root), GroupState{}, screen, hits);
    // Hits were gathered in drawing order, so reversing puts a child before its parent and the
    // highest canvas first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* UiSystem::Raycast(Vector2 screen)
{
    std::vector<RaycastHit> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace engine
