#pragma once
// What a Graphic draws with: its object's placement on the output, the alpha of the canvas groups
// above it, and helpers that turn local geometry (the object's own reference units, y up, origin
// at its pivot) into output triangles.
#include <span>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/RectMath.h"

namespace engine {

class Bitmap;
class Renderer;
class SceneObject;

struct UiVertex {
    Vector2 position;  // local units of the drawing object
    Color color = Color::White();
    Vector2 uv;  // 0..1 across the bitmap, v from the top
};

class DrawContext {
public:
    DrawContext(Renderer& output, const SceneObject& object, const Affine2D& localToPixels, float alpha);
    // With the object's rect already known (the UI walk computes it on the way down).
    DrawContext(Renderer& output, const SceneObject& object, const Affine2D& localToPixels, float alpha,
                Rect localRect);

    Renderer& Output() const { return output; }
    const SceneObject& Object() const { return object; }
    // The object's rectangle in its local units (x, y = lower-left corner relative to the pivot).
    Rect LocalRect() const { return localRect; }
    // Product of the canvas-group alphas above; DrawQuad and DrawMesh apply it.
    float Alpha() const { return alpha; }
    // Local point to output pixels (origin top left, y down).
    Vector2 ToPixels(Vector2 local) const;
    // Output pixels per local unit along y (for choosing font raster sizes).
    float PixelScale() const;
    const Affine2D& LocalToPixels() const { return localToPixels; }

    // A rectangle, optionally textured (uv: 0..1 with v from the top of the bitmap).
    void DrawQuad(const Rect& local, Color color, const Bitmap* bitmap = nullptr, Rect uv = Rect{0, 0, 1, 1});
    void DrawMesh(const Bitmap* bitmap, std::span<const UiVertex> vertices, std::span<const int> indices);
    void DrawRoundedRect(const Rect& local, float radius, Color color);
    // One line of text centred in the rectangle, shrunk to fit it (placeholders, debug labels).
    void DrawLabel(std::string_view text, const Rect& local, float fontSize, Color color);

private:
    Renderer& output;
    const SceneObject& object;
    Affine2D localToPixels;
    float alpha;
    Rect localRect;
};

}  // namespace engine
