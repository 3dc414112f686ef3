#pragma once
// A scroll area: the content moves inside the viewport when dragged (drags begun on buttons and
// other children without drag handlers of their own reach it too), with inertia after release,
// elastic or clamped edges, and the mouse wheel. Measures are in the viewport's local units; the
// normalised position is 0 at the left / bottom and 1 at the right / top. A wheel step scrolls
// 50 units times the sensitivity.
// Template properties: "content", "viewport", "horizontal", "vertical", "movementType"
// ("Unrestricted", "Elastic", "Clamped"), "elasticity", "inertia", "decelerationRate",
// "scrollSensitivity".
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class SceneObject;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    UiEvent<Vector2> onValueChanged;

    Handle<SceneObject> Content() const { return content; }
    void SetContent(SceneObject* c);
    // The object's own rect when no viewport is set.
    Handle<SceneObject> Viewport() const { return viewport; }
    void SetViewport(SceneObject* v);
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool on) { horizontal = on; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool on) { vertical = on; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType m) { movementType = m; }
    void SetElasticity(float e) { elasticity = e; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool on) { inertia = on; }
    // Share of the velocity left after one second.
    void SetDecelerationRate(float r) { decelerationRate = r; }
    void SetScrollSensitivity(float s) { scrollSensitivity = s; }

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 v) { velocity = v; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;
    void Deserialize(const Properties& properties) override;

private:
    SceneObject* ViewObject() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    bool LocalPoint(Vector2 screen, Vector2& local) const;

    Handle<SceneObject> content;
    Handle<SceneObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;

    Vector2 velocity;
    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    bool hasPrev = false;
    Vector2 prevPosition;
    Rect prevContentBounds;
    Rect prevViewBounds;
};

}  // namespace engine
