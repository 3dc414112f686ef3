#pragma once
// Placement of scene objects from their RectTransform data, and the conversions between world,
// screen and rect-local points.
//
// Units and spaces:
// - Local: an object's own reference units, y up, origin at its pivot. Its rect is
//   RectOf(obj) = (-pivot * size, size), size = (anchorMax - anchorMin) * parent size + sizeDelta.
// - Parent: local position = the parent rect's anchor reference point (lerp of the anchors by the
//   pivot) + anchored position. A child draws through: translate(local position) * rotate(z) *
//   scale(sx * |cos y|, sy * |cos x|): a rotation about y squashes horizontally, about x vertically.
// - World: the root object carrying a Canvas has its centre at the world origin and 1 world unit
//   = 100 reference units; a root object without a canvas places its children in world units.
// - Screen: output pixels, origin lower left, y up. The main camera is orthographic, centred on the
//   world origin, showing the main canvas exactly: screen = screen centre + world * 100 * scale
//   factor (the canvas scaler's pixels per reference unit).
#include "engine/Math.h"

namespace engine {

class SceneObject;

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after other: (this * other)(p) = this(other(p)).
    Affine2D operator*(const Affine2D& o) const;
    float Determinant() const { return a * d - b * c; }
    // False when the map squashes to a line or a point.
    bool Invert(Affine2D& out) const;
    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D ScaleBy(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotate(float degrees);
};

// The object's rect in its local space.
Rect RectOf(const SceneObject& obj);
Vector2 RectSize(const SceneObject& obj);
// The parent's rect in the parent's local space (the screen-sized canvas rect for a root).
Rect ParentRect(const SceneObject& obj);

Vector3 LocalPosition(const SceneObject& obj);
// Moves the anchored position so that the pivot lands there (z goes to the anchored z).
void SetLocalPosition(SceneObject& obj, Vector3 local);
Vector3 WorldPosition(const SceneObject& obj);
void SetWorldPosition(SceneObject& obj, Vector3 world);

// The map from the object's local space to its parent's local space.
Affine2D LocalToParent(const SceneObject& obj);
Affine2D LocalToWorld(const SceneObject& obj);
Affine2D LocalToScreen(const SceneObject& obj);
Affine2D WorldToScreen();

Vector2 WorldToScreenPoint(Vector3 world);
Vector3 ScreenToWorldPoint(Vector2 screen);
// False (local unchanged) when the object is squashed flat.
bool ScreenPointToLocalPointInRectangle(const SceneObject& obj, Vector2 screen, Vector2& local);
bool RectangleContainsScreenPoint(const SceneObject& obj, Vector2 screen);
// The same with the parent's rect already known, for walks that go top-down.
Rect RectOfIn(const SceneObject& obj, const Rect& parentRect);
Vector3 LocalPositionIn(const SceneObject& obj, const Rect& parentRect);
Affine2D LocalToParentIn(const SceneObject& obj, const Rect& parentRect);
// A root canvas's local space (reference units, centre at the origin) to the screen.
Affine2D CanvasToScreen();
// Output pixels per reference unit of the main canvas (the default scaler when there is none).
float CanvasScaleFactor();
// Installs the SetParent(..., keepWorldPlacement) hook of the scene (UiSystem::Install calls it).
void InstallPlacementHook();

// The object's rect corners on the screen: lower-left, upper-left, upper-right, lower-right.
void ScreenCorners(const SceneObject& obj, Vector2 corners[4]);
// Axis-aligned screen box around the rect.
Rect ScreenBounds(const SceneObject& obj);
// Axis-aligned box around a rect carried through a map (rotations and squashes included).
Rect BoundsOf(const Affine2D& m, const Rect& r);

}  // namespace engine
