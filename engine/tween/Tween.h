#pragma once
// Making tweens. Every tween is registered with the tween manager and starts playing at once;
// the returned handle sets its options. The default ease is sine in-out.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Owner.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class SceneObject;

// Targets are held by handle: a tween whose object or component is destroyed ends quietly. Each
// tween's kill-by-target key is the object or component it was made on.
class Tween {
public:
    static TweenHandle AnchorPos(Handle<SceneObject> obj, Vector2 to, float duration);
    static TweenHandle AnchorPos3D(Handle<SceneObject> obj, Vector3 to, float duration);
    static TweenHandle AnchorPosX(Handle<SceneObject> obj, float to, float duration);
    static TweenHandle AnchorPosY(Handle<SceneObject> obj, float to, float duration);
    static TweenHandle LocalMove(Handle<SceneObject> obj, Vector3 to, float duration);
    static TweenHandle LocalMoveX(Handle<SceneObject> obj, float to, float duration);
    static TweenHandle LocalMoveY(Handle<SceneObject> obj, float to, float duration);
    // World units (100 reference units each).
    static TweenHandle Move(Handle<SceneObject> obj, Vector3 to, float duration);
    static TweenHandle MoveX(Handle<SceneObject> obj, float to, float duration);
    static TweenHandle MoveY(Handle<SceneObject> obj, float to, float duration);
    static TweenHandle Scale(Handle<SceneObject> obj, float to, float duration);
    static TweenHandle Scale(Handle<SceneObject> obj, Vector3 to, float duration);
    static TweenHandle ScaleX(Handle<SceneObject> obj, float to, float duration);
    static TweenHandle ScaleY(Handle<SceneObject> obj, float to, float duration);
    // Euler angles in degrees; Fast takes the short way, FastBeyond360 turns to the exact angle
    // (whole turns included), Additive turns by the given angles.
    static TweenHandle LocalRotate(Handle<SceneObject> obj, Vector3 to, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle FillAmount(Handle<Image> image, float to, float duration);
    // Images and texts.
    static TweenHandle Fade(Handle<Graphic> graphic, float to, float duration);
    static TweenHandle Fade(Handle<CanvasGroup> group, float to, float duration);
    static TweenHandle ColorTo(Handle<Graphic> graphic, Color to, float duration);

    // Generic tweens belong to an owner (an object or component; `this` from a component): they end
    // quietly with it, no callback run, and KillTarget(owner) reaches them. A null or gone owner
    // makes no tween.
    // Any target described by accessors.
    static TweenHandle To(Owner owner, TweenTarget target, TweenValue end, float duration,
                          RotateMode mode = RotateMode::FastBeyond360);
    // A float read and written through accessors.
    static TweenHandle Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float end,
                             float duration);
    // A float from a fixed start; `onValue` receives each step's value.
    static TweenHandle Float(Owner owner, float from, float to, float duration, std::function<void(float)> onValue);
    // An integer, rounded at each step.
    static TweenHandle Int(Owner owner, std::int64_t from, std::int64_t to, float duration,
                           std::function<void(std::int64_t)> onValue);

    // The same without an owner, for services that live as long as the app: such a tween runs until
    // it ends or is killed, whatever its callbacks touch.
    static TweenHandle To(TweenTarget target, TweenValue end, float duration,
                          RotateMode mode = RotateMode::FastBeyond360);
    static TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
    static TweenHandle Int(std::int64_t from, std::int64_t to, float duration,
                           std::function<void(std::int64_t)> onValue);

    static int Kill(std::string_view id, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    // At quit: every tween, without completing unless asked.
    static int KillAll(bool complete = false);
};

}  // namespace engine
