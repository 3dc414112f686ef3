// The tweens of scene objects, images, texts and canvas groups.
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/widgets/CanvasGroup.h"

namespace engine {

namespace {

// The unused places are zero; the `size` given to Through tells ValueTween how many numbers to
// animate.
TweenValue Of(Vector2 v)
{
    return {v.x, v.y, 0.0, 0.0};
}
TweenValue Of(Vector3 v)
{
    return {v.x, v.y, v.z, 0.0};
}
// The order r, g, b, a is the one ColorTo's setter reads back.
TweenValue Of(Color c)
{
    return {c.r, c.g, c.b, c.a};
}
// Overshooting eases and incremental loops can leave the float range: values saturate.
float F(double v)
{
    return SaturateToFloat(v);
}
// Reads the first two numbers only, each narrowed through F.
Vector2 V2(const TweenValue& v)
{
    return {F(v[0]), F(v[1])};
}
Vector3 V3(const TweenValue& v)
{
    return {F(v[0]), F(v[1]), F(v[2])};
}

// A target reached through a handle: every access checks that it is still there.
template <class T, class Get, class Set>
TweenTarget Through(Handle<T> handle, int size, Get get, Set set)
{
    // `size` must match the numbers that `get` fills and `set` reads, four at most.
    TweenTarget t;
    t.size = size;
    // The address is taken once and serves only as an identity, so KillTarget needs the pointer of
    // the same object or component that the tween was made for.
    t.key = handle.Get();
    // The lambdas hold their own copies of the handle, so the tween does not depend on the
    // caller's one.
    t.alive = [handle] { return static_cast<bool>(handle); };
    t.get = [handle, get] {
        // Looked up again on each call, since the target may go between two frames. A gone target
        // reads as zeros.
        T* target = handle.Get();
        return target ? get(*target) : TweenValue{};
    };
    t.set = [handle, set](const TweenValue& v) {
        // A write to a gone target is dropped; `alive` is what tells the tween to end.
        if (T* target = handle.Get()) set(*target, v);
    };
    return t;
}

// An empty handle gives an empty TweenHandle instead of a tween. Its setters do nothing, so
// callers can chain options without checking first.
TweenHandle Start(TweenTarget target, TweenValue end, float duration, RotateMode mode = RotateMode::FastBeyond360)
{
    if (!target.key) return TweenHandle();
    return Tween::To(std::move(target), end, duration, mode);
}

}  // namespace

// Writes x and y together, so it overrides an AnchorPosX or AnchorPosY running on the same object.
TweenHandle Tween::AnchorPos(Handle<SceneObject> obj, Vector2 to, float duration)
{
    return Start(Through(
                     obj, 2, [](SceneObject& o) { return Of(o.Rect().AnchoredPosition()); },
                     [](SceneObject& o, const TweenValue& v) { o.Rect().SetAnchoredPosition(V2(v)); }),
                 Of(to), duration);
}

// Unlike AnchorPos, this also drives z.
TweenHandle Tween::AnchorPos3D(Handle<SceneObject> obj, Vector3 to, float duration)
{
    return Start(Through(
                     obj, 3, [](SceneObject& o) { return Of(o.Rect().AnchoredPosition3D()); },
                     [](SceneObject& o, const TweenValue& v) { o.Rect().SetAnchoredPosition3D(V3(v)); }),
                 Of(to), duration);
}

// Animates x alone and leaves y to others, so it can run beside AnchorPosY.
TweenHandle Tween::AnchorPosX(Handle<SceneObject> obj, float to, float duration)
{
    return Start(Through(
                     obj, 1, [](SceneObject& o) { return TweenValue{o.Rect().AnchoredPosition().x}; },
                     [](SceneObject& o, const TweenValue& v) {
                         // The position is read afresh at each step. If another tween has moved y
                         // from 0 to 50 meanwhile, 50 is written back; a y remembered from the
                         // start would pull it back to 0.
                         Vector2 p = o.Rect().AnchoredPosition();
                         p.x = F(v[0]);
                         o.Rect().SetAnchoredPosition(p);
                     }),
                 TweenValue{to}, duration);
}

TweenHandle Tween::AnchorPosY(Handle<SceneObject> obj, float to, float duration)
{
    return Start(Through(
                     obj, 1, [](SceneObject& o) { return TweenValue{o.Rect().AnchoredPosition().y}; },
                     [](SceneObject& o, const TweenValue& v) {
                         Vector2 p = o.Rect().AnchoredPosition();
                         // The single animated number sits at index 0, although it lands in y.
                         p.y = F(v[0]);
                         o.Rect().SetAnchoredPosition(p);
                     }),
                 TweenValue{to}, duration);
}

// Works on the local position through the free functions rather than on the anchored position. All
// three axes are written at each step.
TweenHandle Tween::LocalMove(Handle<SceneObject> obj, Vector3 to, float duration)
{
    return Start(Through(
                     obj, 3, [](SceneObject& o) { return Of(LocalPosition(o)); },
                     [](SceneObject& o, const TweenValue& v) { SetLocalPosition(o, V3(v)); }),
                 Of(to), duration);
}

TweenHandle Tween::LocalMoveX(Handle<SceneObject> obj, float to, float duration)
{
    return Start(Through(
                     obj, 1, [](SceneObject& o) { return TweenValue{LocalPosition(o).x}; },
                     [](SceneObject& o, const TweenValue& v) {
                         // Takes the current y and z along, so a LocalMoveY on the same object
                         // keeps its progress.
                         Vector3 p = LocalPosition(o);
                         p.x = F(v[0]);
                         SetLocalPosition(o, p);
                     }),
                 TweenValue{to}, duration);
}

TweenHandle Tween::LocalMoveY(Handle<SceneObject> obj, float to, float duration)
{
    return Start(Through(
                     obj, 1, [](SceneObject& o) { return TweenValue{LocalPosition(o).y}; },
                     [](SceneObject& o, const TweenValue& v) {
                         // Reads x and z afresh for the same reason as LocalMoveX does with y and
                         // z.
                         Vector3 p = LocalPosition(o);
                         p.y = F(v[0]);
                         SetLocalPosition(o, p);
                     }),
                 TweenValue{to}, duration);
}

// Start and end are world positions and each step sets the world position anew, so a parent that
// moves during the tween does not shift the end point.
TweenHandle Tween::Move(Handle<SceneObject> obj, Vector3 to, float duration)
{
    return Start(Through(
                     obj, 3, [](SceneObject& o) { return Of(WorldPosition(o)); },
                     [](SceneObject& o, const TweenValue& v) { SetWorldPosition(o, V3(v)); }),
                 Of(to), duration);
}

// Only world x is held to the tween; a moving parent still carries the object along y and z.
TweenHandle Tween::MoveX(Handle<SceneObject> obj, float to, float duration)
{
    return Start(Through(
                     obj, 1, [](SceneObject& o) { return TweenValue{WorldPosition(o).x}; },
                     [](SceneObject& o, const TweenValue& v) {
                         Vector3 p = WorldPosition(o);
                         p.x = F(v[0]);
                         SetWorldPosition(o, p);
                     }),
                 TweenValue{to}, duration);
}

TweenHandle Tween::MoveY(Handle<SceneObject> obj, float to, float duration)
{
    return Start(Through(
                     obj, 1, [](SceneObject& o) { return TweenValue{WorldPosition(o).y}; },
                     [](SceneObject& o, const TweenValue& v) {
                         // World x and z are read at each step, so they follow the parent or other
                         // tweens.
                         Vector3 p = WorldPosition(o);
                         p.y = F(v[0]);
                         SetWorldPosition(o, p);
                     }),
                 TweenValue{to}, duration);
}

// The axes share an end value but each starts from its own scale. From (1, 2, 1) to 3, a linear
// ease shows (2, 2.5, 2) halfway, so the proportions change on the way.
TweenHandle Tween::Scale(Handle<SceneObject> obj, float to, float duration)
{
    return Scale(obj, Vector3{to, to, to}, duration);
}

// Each axis is interpolated by itself; going from 1 to -1 passes through 0.
TweenHandle Tween::Scale(Handle<SceneObject> obj, Vector3 to, float duration)
{
    return Start(Through(
                     obj, 3, [](SceneObject& o) { return Of(o.Rect().LocalScale()); },
                     [](SceneObject& o, const TweenValue& v) { o.Rect().SetLocalScale(V3(v)); }),
                 Of(to), duration);
}

TweenHandle Tween::ScaleX(Handle<SceneObject> obj, float to, float duration)
{
    return Start(Through(
                     obj, 1, [](SceneObject& o) { return TweenValue{o.Rect().LocalScale().x}; },
                     [](SceneObject& o, const TweenValue& v) {
                         // Keeps the current y and z scale, so ScaleX and ScaleY can run together.
                         Vector3 s = o.Rect().LocalScale();
                         s.x = F(v[0]);
                         o.Rect().SetLocalScale(s);
                     }),
                 TweenValue{to}, duration);
}

TweenHandle Tween::ScaleY(Handle<SceneObject> obj, float to, float duration)
{
    return Start(Through(
                     obj, 1, [](SceneObject& o) { return TweenValue{o.Rect().LocalScale().y}; },
                     [](SceneObject& o, const TweenValue& v) {
                         // Keeps the current x and z scale.
                         Vector3 s = o.Rect().LocalScale();
                         s.y = F(v[0]);
                         o.Rect().SetLocalScale(s);
                     }),
                 TweenValue{to}, duration);
}

// Turns each Euler angle as a plain number; `mode` decides the way. From 350 to 10, Fast turns
// forward by 20, FastBeyond360 runs back by 340, and Additive adds 10 and ends at 360.
TweenHandle Tween::LocalRotate(Handle<SceneObject> obj, Vector3 to, float duration, RotateMode mode)
{
    return Start(Through(
                     obj, 3, [](SceneObject& o) { return Of(o.Rect().LocalEulerAngles()); },
                     [](SceneObject& o, const TweenValue& v) { o.Rect().SetLocalEulerAngles(V3(v)); }),
                 Of(to), duration, mode);
}

TweenHandle Tween::FillAmount(Handle<Image> image, float to, float duration)
{
    // F limits the value to the float range only, so an overshooting ease can hand SetFillAmount a
    // number beyond `to`.
    return Start(Through(
                     image, 1, [](Image& i) { return TweenValue{i.FillAmount()}; },
                     [](Image& i, const TweenValue& v) { i.SetFillAmount(F(v[0])); }),
                 TweenValue{to}, duration);
}

// The kill key is the Graphic, not its scene object: KillTarget with the scene object's address
// does not reach this tween.
TweenHandle Tween::Fade(Handle<Graphic> graphic, float to, float duration)
{
    return Start(Through(
                     graphic, 1, [](Graphic& g) { return TweenValue{g.GetAlpha()}; },
                     [](Graphic& g, const TweenValue& v) { g.SetAlpha(F(v[0])); }),
                 TweenValue{to}, duration);
}

// Drives the group's one alpha value and leaves the colors of the graphics alone. The key is the
// CanvasGroup.
TweenHandle Tween::Fade(Handle<CanvasGroup> group, float to, float duration)
{
    return Start(Through(
                     group, 1, [](CanvasGroup& g) { return TweenValue{g.Alpha()}; },
                     [](CanvasGroup& g, const TweenValue& v) { g.SetAlpha(F(v[0])); }),
                 TweenValue{to}, duration);
}

// Includes alpha, so a Fade on the same graphic competes with it and the later write in a frame
// wins. To leave the opacity as it is, pass the current alpha in `to`.
TweenHandle Tween::ColorTo(Handle<Graphic> graphic, Color to, float duration)
{
    return Start(Through(
                     graphic, 4, [](Graphic& g) { return Of(g.GetColor()); },
                     [](Graphic& g, const TweenValue& v) {
                         g.SetColor(Color{F(v[0]), F(v[1]), F(v[2]), F(v[3])});
                     }),
                 Of(to), duration);
}

}  // namespace engine
