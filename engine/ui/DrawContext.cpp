/*
 * Converts shapes given in an object's local units into output pixels and hands them to the
 * renderer as rects or triangles. Rounded rects and labels are built on DrawQuad and DrawMesh, so
 * the group alpha is applied in those two methods alone. The context keeps references to the
 * renderer and the object, so both must outlive it. Rasterised labels sit in a static cache shared
 * by all contexts.
 */
#include "engine/ui/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.f));
}

// Label bitmaps are few and small; kept by text and raster size, dropped wholesale when many.
std::shared_ptr<Bitmap> LabelBitmap(std::string_view text, int pixelSize)
{
    static std::unordered_map<std::string, std::shared_ptr<Bitmap>> cache;
    // The digits end at the first colon, so a text that has colons itself cannot collide with
    // another key.
    std::string key = std::to_string(pixelSize) + ':' + std::string(text);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Callers hold a shared pointer, so a bitmap in use survives the clearing.
    if (cache.size() > 512) cache.clear();
    auto bitmap = Fonts::Render(text, FontStyle{pixelSize, false, false});
    cache.emplace(std::move(key), bitmap);
    return bitmap;
}

}  // namespace

DrawContext::DrawContext(Renderer& out, const SceneObject& obj, const Affine2D& toPixels, float a)
    : output(out), object(obj), localToPixels(toPixels), alpha(a), localRect(RectOf(obj))
{}

DrawContext::DrawContext(Renderer& out, const SceneObject& obj, const Affine2D& toPixels, float a, Rect rect)
    : output(out), object(obj), localToPixels(toPixels), alpha(a), localRect(rect)
{}

Vector2 DrawContext::ToPixels(Vector2 local) const
{
    return localToPixels.Apply(local);
}

float DrawContext::PixelScale() const
{
    // This is the length of the transformed unit y vector, so rotation does not change it: c = 3,
    // d = -4 gives 5 pixels per unit.
    return std::sqrt(localToPixels.c * localToPixels.c + localToPixels.d * localToPixels.d);
}

void DrawContext::DrawQuad(const Rect& r, Color color, const Bitmap* bitmap, Rect uv)
{
    if (r.width <= 0 || r.height <= 0) return;
    Rgba8 c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
    if (c.a == 0) return;
    const Affine2D& m = localToPixels;
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0 && uv.width > 0 && uv.height > 0) {
        // Unrotated and unmirrored in x (y is mirrored by the pixel flip): one rect copy.
        Vector2 lo = ToPixels(r.Min()), hi = ToPixels(r.Max());
        // The y flip swaps the corners: with a = 2, d = -2 and the origin at (100, 200), local {0,
        // 0, 10, 5} gives lo (100, 200) and hi (120, 190), so dst is {100, 190, 20, 10}.
        PixelRect dst{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
        if (m.d < 0) {
            output.DrawRect(bitmap, dst, PixelRect{uv.x, uv.y, uv.width, uv.height}, c);
            return;
        }
    }
    Vector2 p0 = ToPixels(r.Min()), p1 = ToPixels({r.x + r.width, r.y}), p2 = ToPixels(r.Max()),
            p3 = ToPixels({r.x, r.y + r.height});
    // Local y points up but v runs down from the top, so the two lower corners take vBottom.
    float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
    Vertex v[4] = {{p0.x, p0.y, c, u0, vBottom},
                   {p1.x, p1.y, c, u1, vBottom},
                   {p2.x, p2.y, c, u1, vTop},
                   {p3.x, p3.y, c, u0, vTop}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    output.DrawTriangles(bitmap, v, idx);
}

void DrawContext::DrawMesh(const Bitmap* bitmap, std::span<const UiVertex> vertices, std::span<const int> indices)
{
    if (vertices.empty()) return;
    std::vector<Vertex> out;
    out.reserve(vertices.size());
    for (const UiVertex& uv : vertices) {
        Vector2 p = ToPixels(uv.position);
        out.push_back(Vertex{
            p.x, p.y, Rgba8{ToByte(uv.color.r), ToByte(uv.color.g), ToByte(uv.color.b), ToByte(uv.color.a * alpha)},
            uv.uv.x, uv.uv.y});
    }
    output.DrawTriangles(bitmap, out, indices);
}

void DrawContext::DrawRoundedRect(const Rect& r, float radius, Color color)
{
    if (r.width <= 0 || r.height <= 0) return;
    // Capped at half the shorter side so the arcs cannot overlap: 100 x 40 with radius 30 gives
    // 20. The size test above also keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) * 0.5f);
    if (radius <= 0.5f) {
        DrawQuad(r, color);
        return;
    }
    // A fan from the centre around the outline: four corner arcs joined by straight edges.
    constexpr int steps = 6;
    std::vector<UiVertex> v;
    std::vector<int> idx;
    Vector2 centre = r.Center();
    v.push_back({centre, color, {}});
    const Vector2 corners[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius},
                                {r.x + radius, r.y + radius},
                                {r.x + r.width - radius, r.y + radius}};
    for (int k = 0; k < 4; ++k) {
        for (int s = 0; s <= steps; ++s) {
            // k picks both the quarter turn and the corner, counterclockwise from the upper right:
            // k = 1, s = 3 gives 135 degrees, the middle of the upper left arc.
            float angle = (static_cast<float>(k) + static_cast<float>(s) / steps) * std::numbers::pi_v<float> * 0.5f;
            v.push_back(
                {{corners[k].x + radius * std::cos(angle), corners[k].y + radius * std::sin(angle)}, color, {}});
        }
    }
    // Four corners of 7 points make 28 outline points after the centre at index 0; the modulo
    // closes the fan with the triangle (0, 28, 1).
    int outline = static_cast<int>(v.size()) - 1;
    for (int i = 0; i < outline; ++i) {
        idx.push_back(0);
        idx.push_back(1 + i);
        idx.push_back(1 + (i + 1) % outline);
    }
    DrawMesh(nullptr, v, idx);
}

void DrawContext::DrawLabel(std::string_view text, const Rect& r, float fontSize, Color color)
{
    if (text.empty() || r.width <= 0 || r.height <= 0) return;
    float scale = PixelScale();
    if (scale <= 0) return;
    // Fitting is done in local units before rasterising. In a 100 x 30 rect the size is at most
    // 24; if the text measures 200 at that size, it shrinks to 24 * 92 / 200 = 11.04, and at 2
    // pixels per unit that asks for a 22 pixel font.
    float size = std::min(fontSize, r.height * 0.8f);
    FontStyle probe{std::max(1, static_cast<int>(std::lround(size))), false, false};
    float width = static_cast<float>(Fonts::Measure(text, probe));
    if (width > r.width * 0.92f && width > 0) size *= r.width * 0.92f / width;
    int pixels = std::max(4, static_cast<int>(std::lround(size * scale)));
    auto bitmap = LabelBitmap(text, pixels);
    if (!bitmap) return;
    // Dividing by the same scale brings the bitmap back to local units, so its rows land one to
    // one on output pixels.
    float w = static_cast<float>(bitmap->Width()) / scale, h = static_cast<float>(bitmap->Height()) / scale;
    Vector2 c = r.Center();
    DrawQuad(Rect{c.x - w * 0.5f, c.y - h * 0.5f, w, h}, color, bitmap.get());
}

}  // namespace engine
