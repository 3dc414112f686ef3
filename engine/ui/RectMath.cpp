/*
 * Computes rects and 2D maps from RectTransform data, and turns wanted positions back into
 * anchored values. Sizes and positions depend on the parent's rect, so the walks collect the
 * ancestors and then work from the root down; nothing is cached, so asking again walks again.
 * Points go out through LocalToWorld and then WorldToScreen, and come back through the inverted
 * map, which fails when the object is squashed flat. The functions ending in In take a parent rect
 * that is already known and skip the walk.
 */
#include "engine/ui/RectMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// LocalToWorld divides by this at a canvas root and WorldToScreen multiplies by it again, so both
// must use the same constant.
constexpr float kUnitsPerWorldUnit = 100.f;

// A Canvas on an object that has a parent does not count here; such an object is placed like any
// other child.
bool IsCanvasRoot(const SceneObject& obj)
{
    return !obj.Parent() && obj.GetComponent<Canvas>() != nullptr;
}

// The scale applies first and the z rotation second, so the squash follows the object's own axes.
// With euler.y = 60 the cosine is 0.5 and the object draws at half width.
Affine2D RotationScale(const RectTransform& rt)
{
    Vector3 euler = rt.LocalEulerAngles();
    Vector3 scale = rt.LocalScale();
    constexpr float toRad = std::numbers::pi_v<float> / 180.f;
    float squashX = std::fabs(std::cos(euler.y * toRad));
    float squashY = std::fabs(std::cos(euler.x * toRad));
    // cos(90 degrees) in float is not quite 0; edge-on must be flat so nothing hits it.
    if (squashX < 1e-6f) squashX = 0;
    if (squashY < 1e-6f) squashY = 0;
    return Affine2D::Rotate(euler.z) * Affine2D::ScaleBy({scale.x * squashX, scale.y * squashY});
}

// World placement of obj if it sat under parentWorld with parentRect.
Affine2D WorldUnder(const SceneObject& obj, const Affine2D& parentWorld, const Rect& parentRect)
{
    return parentWorld * LocalToParentIn(obj, parentRect);
}

}  // namespace

// Multiplies the linear parts, then sends the other map's translation through this one before
// adding its own. The order of the operands therefore matters: parent on the left, child on the
// right.
Affine2D Affine2D::operator*(const Affine2D& o) const
{
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// The inverse translation is the inverted linear part applied to the negated translation, so tx
// and ty must come after a to d. Pass a separate object as out: the members of this map are still
// read after out.a is written. On failure out is left untouched.
bool Affine2D::Invert(Affine2D& out) const
{
    float det = Determinant();
    if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return false;
    float inv = 1.f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Affine2D Affine2D::Rotate(float degrees)
{
    // An unrotated object gets the exact identity, with no rounding from sine and cosine.
    if (degrees == 0) return {};
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// The size is the anchor span's share of the parent plus sizeDelta, and the origin is moved so
// that the pivot lies at (0, 0). With a parent 1080 wide, anchors 0 to 1, sizeDelta -40 and pivot
// 0.5, the width is 1040 and x runs from -520 to 520.
Rect RectOfIn(const SceneObject& obj, const Rect& parentRect)
{
    const RectTransform& rt = obj.Rect();
    Vector2 span = rt.AnchorMax() - rt.AnchorMin();
    Vector2 size = Scale(span, parentRect.Size()) + rt.SizeDelta();
    Vector2 pivot = rt.Pivot();
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect ParentRect(const SceneObject& obj)
{
    if (const SceneObject* parent = obj.Parent()) return RectOf(*parent);
    // A root has no parent to measure, so its anchors are applied to a default Rect.
    return Rect{};
}

Rect RectOf(const SceneObject& obj)
{
    // Top-down along the chain of ancestors, without recursion.
    const SceneObject* chain[64];
    int n = 0;
    for (const SceneObject* o = &obj; o && n < 64; o = o->Parent()) chain[n++] = o;
    // The buffer holds 64 levels. In a deeper tree the rect above the last collected ancestor
    // comes from another RectOf call through ParentRect, so each call covers 64 levels more.
    Rect rect = n == 64 && chain[63]->Parent() ? ParentRect(*chain[63]) : Rect{};
    for (int i = n - 1; i >= 0; --i) rect = RectOfIn(*chain[i], rect);
    return rect;
}

Vector2 RectSize(const SceneObject& obj)
{
    return RectOf(obj).Size();
}

Vector3 LocalPositionIn(const SceneObject& obj, const Rect& parentRect)
{
    const RectTransform& rt = obj.Rect();
    // The pivot picks the point between the anchors. For a parent spanning -540 to 540 with both
    // anchors at x = 1, the reference is 540, and an anchored x of -20 puts the pivot at 520.
    Vector2 anchor{Lerp(rt.AnchorMin().x, rt.AnchorMax().x, rt.Pivot().x),
                   Lerp(rt.AnchorMin().y, rt.AnchorMax().y, rt.Pivot().y)};
    Vector2 reference = parentRect.Min() + Scale(parentRect.Size(), anchor);
    Vector3 anchored = rt.AnchoredPosition3D();
    return {reference.x + anchored.x, reference.y + anchored.y, anchored.z};
}

Vector3 LocalPosition(const SceneObject& obj)
{
    return LocalPositionIn(obj, ParentRect(obj));
}

// Local and anchored positions differ by a fixed reference point, so adding the wanted movement to
// the anchored value is enough. The reference has no z part, which is why z is stored directly.
void SetLocalPosition(SceneObject& obj, Vector3 local)
{
    Vector3 now = LocalPosition(obj);
    Vector3 anchored = obj.Rect().AnchoredPosition3D();
    obj.Rect().SetAnchoredPosition3D({anchored.x + local.x - now.x, anchored.y + local.y - now.y, local.z});
}

Affine2D LocalToParentIn(const SceneObject& obj, const Rect& parentRect)
{
    Vector3 p = LocalPositionIn(obj, parentRect);
    return Affine2D::Translate({p.x, p.y}) * RotationScale(obj.Rect());
}

Affine2D LocalToParent(const SceneObject& obj)
{
    return LocalToParentIn(obj, ParentRect(obj));
}

// Walks down from the top ancestor carrying both the map and the rect, since the next child needs
// the parent's rect to find its anchors. Chains longer than 64 levels start from the map of the
// next ancestor up.
Affine2D LocalToWorld(const SceneObject& obj)
{
    const SceneObject* chain[64];
    int n = 0;
    for (const SceneObject* o = &obj; o && n < 64; o = o->Parent()) chain[n++] = o;
    const SceneObject& top = *chain[n - 1];
    Affine2D world;
    Rect rect;
    if (n == 64 && top.Parent()) {
        world = LocalToWorld(*top.Parent());
        rect = RectOf(*top.Parent());
        world = WorldUnder(top, world, rect);
    } else if (IsCanvasRoot(top)) {
        // A canvas root's own position, rotation and scale are not read: its map is just the unit
        // conversion, which keeps its pivot at the world origin.
        world = Affine2D::ScaleBy({1 / kUnitsPerWorldUnit, 1 / kUnitsPerWorldUnit});
    } else {
        world = LocalToParentIn(top, Rect{});
    }
    rect = n == 64 && top.Parent() ? RectOfIn(top, RectOf(*top.Parent())) : RectOfIn(top, Rect{});
    // Starts at n - 2 because the top object is already in world and rect. The map must be updated
    // before the rect, as WorldUnder needs the parent's rect and the next line replaces it.
    for (int i = n - 2; i >= 0; --i) {
        world = WorldUnder(*chain[i], world, rect);
        rect = RectOfIn(*chain[i], rect);
    }
    return world;
}

float CanvasScaleFactor()
{
    if (Canvas* main = Canvas::Main()) return main->ScaleFactor();
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Without a main canvas, the width and height ratios to 1080 x 1920 are averaged as
    // logarithms, which gives their geometric mean. An output of 540 x 960 gives -1 and -1, so
    // 0.5; 1080 x 960 gives 0 and -1, so about 0.71.
    float logW = std::log2(w / 1080.f), logH = std::log2(h / 1920.f);
    return std::exp2(Lerp(logW, logH, 0.5f));
}

Affine2D WorldToScreen()
{
    float s = CanvasScaleFactor() * kUnitsPerWorldUnit;
    Vector2 centre{static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
    // Scales first and then moves the world origin to the middle of the output. At 540 x 960 with
    // a scale factor of 0.5, world (1, 0) lands on (270 + 50, 480).
    return Affine2D::Translate(centre) * Affine2D::ScaleBy({s, s});
}

Affine2D CanvasToScreen()
{
    return WorldToScreen() * Affine2D::ScaleBy({1 / kUnitsPerWorldUnit, 1 / kUnitsPerWorldUnit});
}

Affine2D LocalToScreen(const SceneObject& obj)
{
    return WorldToScreen() * LocalToWorld(obj);
}

Vector3 WorldPosition(const SceneObject& obj)
{
    Affine2D m = LocalToWorld(obj);
    // The local origin is the pivot, so the map's translation is the pivot's world position. z is
    // the object's own anchored z, not summed over the ancestors.
    return {m.tx, m.ty, obj.Rect().AnchoredPosition3D().z};
}

void SetWorldPosition(SceneObject& obj, Vector3 world)
{
    Affine2D parentWorld;
    if (const SceneObject* parent = obj.Parent()) parentWorld = LocalToWorld(*parent);
    Affine2D inverse;
    // Under a parent that is squashed flat no local position can be worked out, so the object
    // stays where it is.
    if (!parentWorld.Invert(inverse)) return;
    Vector2 local = inverse.Apply({world.x, world.y});
    SetLocalPosition(obj, {local.x, local.y, world.z});
}

Vector2 WorldToScreenPoint(Vector3 world)
{
    return WorldToScreen().Apply({world.x, world.y});
}

Vector3 ScreenToWorldPoint(Vector2 screen)
{
    Affine2D inverse;
    // A zero scale factor cannot be inverted; the caller then gets a default vector with no sign
    // of failure.
    if (!WorldToScreen().Invert(inverse)) return {};
    Vector2 w = inverse.Apply(screen);
    return {w.x, w.y, 0};
}

bool ScreenPointToLocalPointInRectangle(const SceneObject& obj, Vector2 screen, Vector2& local)
{
    Affine2D inverse;
    if (!LocalToScreen(obj).Invert(inverse)) return false;
    local = inverse.Apply(screen);
    return true;
}

// Testing in local space handles rotated objects without extra work. Points exactly on an edge
// count as inside, and a flat object contains none.
bool RectangleContainsScreenPoint(const SceneObject& obj, Vector2 screen)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(obj, screen, local)) return false;
    Rect r = RectOf(obj);
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

// The corners are taken in the local rect's order and then mapped, so an object turned by 180
// degrees has corners[0] at the upper right of the screen.
void ScreenCorners(const SceneObject& obj, Vector2 corners[4])
{
    Affine2D m = LocalToScreen(obj);
    Rect r = RectOf(obj);
    corners[0] = m.Apply(r.Min());
    corners[1] = m.Apply({r.x, r.y + r.height});
    corners[2] = m.Apply(r.Max());
    corners[3] = m.Apply({r.x + r.width, r.y});
}

Rect ScreenBounds(const SceneObject& obj)
{
    return BoundsOf(LocalToScreen(obj), RectOf(obj));
}

Rect BoundsOf(const Affine2D& m, const Rect& r)
{
    // Rotation can make any corner the extreme one, so all four are mapped. A square of side 100
    // turned by 45 degrees gets a box about 141 wide.
    Vector2 c[4] = {m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()), m.Apply({r.x + r.width, r.y})};
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The hook expects the object to hang under its new parent already while its RectTransform still
// has the old values: the old placement is computed from those before they are overwritten.
void InstallPlacementHook()
{
    SetPlacementHook([](SceneObject& obj, SceneObject* oldParent) {
        // The world placement under the old parent, kept under the new one: position exactly, size,
        // scale and z rotation as far as an unskewed placement allows.
        Affine2D oldParentWorld = oldParent ? LocalToWorld(*oldParent) : Affine2D{};
        Rect oldParentRect = oldParent ? RectOf(*oldParent) : Rect{};
        Affine2D oldWorld = WorldUnder(obj, oldParentWorld, oldParentRect);
        Vector2 oldSize = RectOfIn(obj, oldParentRect).Size();

        SceneObject* newParent = obj.Parent();
        Affine2D newParentWorld = newParent ? LocalToWorld(*newParent) : Affine2D{};
        Rect newParentRect = newParent ? RectOf(*newParent) : Rect{};
        Affine2D inverse;
        // A flat new parent has no inverse, so the RectTransform is left exactly as it was.
        if (!newParentWorld.Invert(inverse)) return;
        Affine2D local = inverse * oldWorld;

        RectTransform& rt = obj.Rect();
        Vector2 span = rt.AnchorMax() - rt.AnchorMin();
        // Solves the size formula of RectOfIn for sizeDelta. An old width of 200 with span 1 under
        // a parent 500 wide gives 200 - 500 = -300.
        rt.SetSizeDelta(oldSize - Scale(span, newParentRect.Size()));
        // The lengths of the map's two columns are the drawn scales, and the direction of the
        // first column is the z angle.
        float sx = std::sqrt(local.a * local.a + local.b * local.b);
        float sy = std::sqrt(local.c * local.c + local.d * local.d);
        float angle = std::atan2(local.b, local.a) * 180.f / std::numbers::pi_v<float>;
        Vector3 euler = rt.LocalEulerAngles();
        Vector3 scale = rt.LocalScale();
        float squashX = std::fabs(std::cos(euler.y * std::numbers::pi_v<float> / 180.f));
        float squashY = std::fabs(std::cos(euler.x * std::numbers::pi_v<float> / 180.f));
        // The drawn scale already includes the x and y tilt, so it is divided out to avoid
        // applying it twice. Near edge-on the cosine is almost 0 and the previous scale is kept
        // instead of dividing by it.
        if (squashX > 1e-4f) scale.x = sx / squashX;
        if (squashY > 1e-4f) scale.y = sy / squashY;
        // Column lengths lose their sign, so a mirrored map is stored as a negative y scale. A
        // former x scale of -1 becomes angle 180 with scale (1, -1), which draws the same.
        if (local.Determinant() < 0) scale.y = -scale.y;
        rt.SetLocalScale(scale);
        rt.SetLocalEulerAngles({euler.x, euler.y, angle});
        Vector3 now = LocalPositionIn(obj, newParentRect);
        Vector3 anchored = rt.AnchoredPosition3D();
        rt.SetAnchoredPosition3D({anchored.x + local.tx - now.x, anchored.y + local.ty - now.y, anchored.z});
    });
}

}  // namespace engine
