#pragma once
// Base of every component that draws: Image, Text, and widgets that draw themselves. The UI renderer
// walks each canvas in hierarchy order (parents before children, siblings in sibling order) and calls
// OnDraw of every enabled Graphic on every active object; later draws cover earlier ones, and the
// raycast picks the top-most target in that same order.
//
// A widget either derives from Graphic and draws in OnDraw with the DrawContext, or draws nothing
// itself and relies on Image and Text components on its object or its children.
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawContext;

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c);
    // Alpha of the colour only.
    float GetAlpha() const { return color.a; }
    void SetAlpha(float a);

    // Raycast target: the graphic can take pointer hits (and block what lies below it).
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }

    // Draws with the context's placement and alpha; called once per frame while visible.
    virtual void OnDraw(DrawContext& context) = 0;
    // Beyond the rectangle test: false lets a hit at this point fall through to what lies below.
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

    // Bumped by every change that alters what is drawn; caches compare it.
    std::uint64_t DirtyVersion() const { return dirtyVersion; }

protected:
    void MarkDirty() { ++dirtyVersion; }
    void Deserialize(const Properties& properties) override;

private:
    Color color = Color::White();
    bool raycastTarget = true;
    std::uint64_t dirtyVersion = 0;
};

}  // namespace engine
