#pragma once
// A sprite: a named rectangle of a bitmap, with the border widths a sliced image keeps unstretched.
// Sprites are shared and immutable; atlases hold many over one bitmap.
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

class Bitmap;

// Widths in pixels of the edges a sliced image keeps at their size.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    // The whole bitmap, pivot at its centre, no border.
    static std::shared_ptr<const Sprite> FromBitmap(std::shared_ptr<Bitmap> bitmap, std::string name);
    // rect: pixels of the bitmap, x from the left, y from the top. border: left, bottom, right, top
    // in pixels. A rect outside the bitmap is clipped to it.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Bitmap> bitmap, std::string name, Rect rect,
                                                Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});

    const std::string& Name() const { return name; }
    const std::shared_ptr<Bitmap>& GetBitmap() const { return bitmap; }
    // Pixel rectangle in the bitmap (y from the top).
    Rect PixelRect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    SpriteBorder Border() const { return border; }
    bool HasBorder() const { return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0; }
    // Size in pixels; Image's native size uses it one reference unit per pixel.
    Vector2 Size() const { return rect.Size(); }
    // The rect as 0..1 texture coordinates (v from the top).
    Rect UvRect() const;

private:
    Sprite() = default;
    std::shared_ptr<Bitmap> bitmap;
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
