/*
 * Cuts rectangles out of a bitmap and keeps them as immutable sprites that share ownership of it.
 * FromBitmap goes through Create, which clips the rect and border, so UvRect can divide the stored
 * rect by the bitmap size without checking it again. A null bitmap gives a null sprite.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Bitmap.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::FromBitmap(std::shared_ptr<Bitmap> bitmap, std::string name)
{
    if (!bitmap) return nullptr;
    // Measured before the move below leaves bitmap null.
    Rect whole{0, 0, static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())};
    return Create(std::move(bitmap), std::move(name), whole);
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Bitmap> bitmap, std::string name, Rect rect, Vector2 pivot,
                                             SpriteBorder border)
{
    if (!bitmap) return nullptr;
    auto w = static_cast<float>(bitmap->Width()), h = static_cast<float>(bitmap->Height());
    // Not-a-number edges (inf - inf too) count as 0: clamping would let them through.
    auto number = [](float v) { return std::isnan(v) ? 0.f : v; };
    float x0 = std::clamp(number(rect.x), 0.f, w), y0 = std::clamp(number(rect.y), 0.f, h);
    // The far edge is clamped no lower than the near one, so a negative size becomes 0. On a
    // 100x50 bitmap, {90, -10, 20, 30} ends as {90, 0, 10, 20}.
    float x1 = std::clamp(number(rect.x + rect.width), x0, w), y1 = std::clamp(number(rect.y + rect.height), y0, h);
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->bitmap = std::move(bitmap);
    sprite->name = std::move(name);
    sprite->rect = Rect{x0, y0, x1 - x0, y1 - y0};
    sprite->pivot = pivot;
    auto clampBorder = [&](float v, float limit) { return std::clamp(number(v), 0.f, limit); };
    // Limited by the clipped size: a left border of 12 on a sprite clipped to 10 wide becomes 10.
    sprite->border = SpriteBorder{clampBorder(border.left, x1 - x0), clampBorder(border.bottom, y1 - y0),
                                  clampBorder(border.right, x1 - x0), clampBorder(border.top, y1 - y0)};
    return sprite;
}

Rect Sprite::UvRect() const
{
    auto w = static_cast<float>(bitmap->Width()), h = static_cast<float>(bitmap->Height());
    return Rect{rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
