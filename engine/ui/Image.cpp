/*
 * Turns an image's settings into draw calls inside its local rectangle. The setters store a value
 * and mark the graphic dirty, and some also send a layout notice. OnDraw chooses the path: the
 * hole material comes first, then the cases without a sprite (nothing, placeholder or plain
 * colour), then simple, sliced or filled drawing of the bitmap. Loading stores the sprite's name
 * at once and asks SpriteSource for the picture; the answer ends in SetSprite or SetMissingSprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/SpriteSource.h"

namespace engine {

namespace {

// Weighted brightness, green counting most: pure red becomes 0.3 in all three channels. Alpha is
// kept.
Color Grey(Color c)
{
    float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    return {l, l, l, c.a};
}

// A point of the unit square's outline at an angle (degrees, 0 = +x, counter-clockwise), as
// coordinates 0..1 of the rect: the fill's angles are taken in the square so that a quarter of
// the amount always reaches a corner's edge midpoint.
Vector2 SquarePoint(float degrees)
{
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float dx = std::cos(r), dy = std::sin(r);
    // Dividing by the larger component pushes the circle's point out to the square: 0 degrees
    // gives (1, 0.5), 45 degrees gives (1, 1). Sine and cosine are never both zero, so the
    // division holds.
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

// Enum properties are written by name ("Sliced"); an unknown name is logged and ignored.
template <class E>
void ReadEnum(const Properties& p, const char* key, E& out, std::initializer_list<const char*> names)
{
    std::string text;
    if (!p.Read(key, text)) return;
    // The position in the list becomes the enum value, so the names must stand in the order of the
    // enumerators.
    int i = 0;
    for (const char* n : names) {
        if (text == n) {
            out = static_cast<E>(i);
            return;
        }
        ++i;
    }
    Log::Warning(p.Where() + ": unknown " + key + " \"" + text + "\"");
}

}  // namespace

void Image::SetSprite(SpritePtr s)
{
    loading = false;
    sprite = std::move(s);
    spriteName = sprite ? sprite->Name() : std::string();
    MarkDirty();
    NoticeLayoutChange(Object());
}

void Image::SetMissingSprite(std::string name)
{
    loading = false;
    sprite.reset();
    spriteName = std::move(name);
    MarkDirty();
    NoticeLayoutChange(Object());
}

void Image::SetType(ImageType t)
{
    type = t;
    MarkDirty();
    NoticeLayoutChange(Object());
}

void Image::SetFillMethod(FillMethod m)
{
    fillMethod = m;
    MarkDirty();
}

void Image::SetFillOrigin(int origin)
{
    // Only negative origins are corrected here, as the upper limit depends on the fill method.
    // Linear fills treat everything but 1 as 0, and the radial fill clamps to 3.
    fillOrigin = std::max(0, origin);
    MarkDirty();
}

void Image::SetFillClockwise(bool on)
{
    fillClockwise = on;
    MarkDirty();
}

void Image::SetFillAmount(float amount)
{
    // NaN becomes 0; stored as it is, it would never equal itself and the early return below could
    // not work.
    float clamped = std::isnan(amount) ? 0.f : Clamp01(amount);
    if (clamped == fillAmount) return;
    fillAmount = clamped;
    MarkDirty();
}

void Image::SetPreserveAspect(bool on)
{
    preserveAspect = on;
    MarkDirty();
    NoticeLayoutChange(Object());
}

void Image::SetMaterial(ImageMaterial m)
{
    material = m;
    MarkDirty();
}

void Image::SetHole(Vector2 center, Vector2 halfSize)
{
    holeCenter = center;
    holeHalfSize = {std::fabs(halfSize.x), std::fabs(halfSize.y)};
    MarkDirty();
}

void Image::SetNativeSize()
{
    if (!sprite) return;
    RectTransform& rt = Object().Rect();
    Vector2 parentSize = ParentRect(Object()).Size();
    // The anchors already give the rect a share of the parent, so the size delta holds just the
    // difference. With a parent 800 wide and anchors 0.25 to 0.75 the share is 400; a sprite 300
    // wide then needs a delta of -100.
    Vector2 span = rt.AnchorMax() - rt.AnchorMin();
    rt.SetSizeDelta(sprite->Size() - Scale(span, parentSize));
}

float Image::PreferredWidth() const
{
    return sprite ? sprite->Size().x : 0.f;
}

float Image::PreferredHeight() const
{
    return sprite ? sprite->Size().y : 0.f;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const
{
    if (material != ImageMaterial::HoleOverlay) return true;
    Vector2 local;
    // A point that cannot be mapped into the rectangle counts as a hit, not as inside the hole.
    if (!ScreenPointToLocalPointInRectangle(Object(), screenPoint, local)) return true;
    // The comparisons are strict, so the default half size of zero makes no hole and its edge
    // still takes the hit.
    bool inHole =
        std::fabs(local.x - holeCenter.x) < holeHalfSize.x && std::fabs(local.y - holeCenter.y) < holeHalfSize.y;
    return !inHole;
}

void Image::OnDraw(DrawContext& ctx)
{
    Rect r = ctx.LocalRect();
    if (r.width <= 0 || r.height <= 0) return;
    Color c = GetColor();
    if (material == ImageMaterial::Grey) c = Grey(c);
    if (material == ImageMaterial::HoleOverlay) {
        DrawHole(ctx, r, c);
        return;
    }
    if (!sprite) {
        if (loading) return;
        if (!spriteName.empty())
            DrawPlaceholder(ctx, r, c);
        else if (type == ImageType::Filled)
            DrawFilled(ctx, r, c, nullptr, Rect{0, 0, 1, 1});
        else
            ctx.DrawQuad(r, c);
        return;
    }
    std::shared_ptr<Bitmap> bitmap = sprite->GetBitmap();
    // The grey tint alone would leave the picture's own colours, so the pixels are swapped for a
    // grey copy too.
    if (material == ImageMaterial::Grey && bitmap) bitmap = bitmap->Grey();
    Rect uv = sprite->UvRect();
    if (preserveAspect && type != ImageType::Sliced) {
        Vector2 size = sprite->Size();
        if (size.x > 0 && size.y > 0) {
            // The smaller ratio fits the whole sprite, centred: 100 x 50 in a 200 x 200 rect gives
            // k = min(2, 4) = 2, drawn as 200 x 100 with 50 free above and below. Sliced images
            // skip this because they are meant to stretch.
            float k = std::min(r.width / size.x, r.height / size.y);
            Vector2 c0 = r.Center();
            r = Rect{c0.x - size.x * k * 0.5f, c0.y - size.y * k * 0.5f, size.x * k, size.y * k};
        }
    }
    switch (type) {
        case ImageType::Simple:
            DrawSimple(ctx, r, c, bitmap.get(), uv);
            break;
        case ImageType::Sliced:
            // Without a bitmap (its grey copy could not be made) there are no pixel sizes to slice by.
            if (sprite->HasBorder() && bitmap)
                DrawSliced(ctx, r, c, bitmap.get());
            else
                DrawSimple(ctx, r, c, bitmap.get(), uv);
            break;
        case ImageType::Filled:
            DrawFilled(ctx, r, c, bitmap.get(), uv);
            break;
    }
}

void Image::DrawSimple(DrawContext& ctx, const Rect& r, Color c, const Bitmap* bitmap, Rect uv)
{
    ctx.DrawQuad(r, c, bitmap, uv);
}

void Image::DrawSliced(DrawContext& ctx, const Rect& r, Color c, const Bitmap* bitmap)
{
    SpriteBorder b = sprite->Border();
    Rect px = sprite->PixelRect();
    float texW = static_cast<float>(bitmap->Width()), texH = static_cast<float>(bitmap->Height());
    // Borders wider than the rect shrink together so the edges meet.
    float kx = (b.left + b.right) > r.width ? r.width / (b.left + b.right) : 1.f;
    // Each axis shrinks on its own: a bottom and top border of 30 each in a rect 40 high give ky =
    // 2/3, so both are drawn 20 high and the middle row vanishes.
    float ky = (b.bottom + b.top) > r.height ? r.height / (b.bottom + b.top) : 1.f;
    const float xs[4] = {r.x, r.x + b.left * kx, r.x + r.width - b.right * kx, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.bottom * ky, r.y + r.height - b.top * ky, r.y + r.height};
    // Texture positions use the unshrunk borders, so a shrunk border shows its whole art squeezed,
    // not cut off.
    const float us[4] = {px.x / texW, (px.x + b.left) / texW, (px.x + px.width - b.right) / texW,
                         (px.x + px.width) / texW};
    // v grows downwards: the rect's bottom is the sprite's bottom pixel row.
    const float vs[4] = {(px.y + px.height) / texH, (px.y + px.height - b.bottom) / texH, (px.y + b.top) / texH,
                         px.y / texH};
    // Nine rectangles: unrotated they are rect copies, far cheaper than triangles on the software back end.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips empty cells, such as the column of a border that is 0 or a middle that the
            // borders have used up.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            ctx.DrawQuad(Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, c, bitmap,
                         Rect{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]});
        }
}

void Image::DrawFilled(DrawContext& ctx, const Rect& r, Color c, const Bitmap* bitmap, Rect uv)
{
    float amount = fillAmount;
    if (amount <= 0) return;
    auto at = [&](Vector2 f) {  // f: 0..1 across the rect, y up
        return UiVertex{
            {r.x + r.width * f.x, r.y + r.height * f.y}, c, {uv.x + uv.width * f.x, uv.y + uv.height * (1 - f.y)}};
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        // Origin 1 fills from the far end: amount 0.25 covers 0.75 to 1, with any other origin 0
        // to 0.25.
        float from = fillOrigin == 1 ? 1 - amount : 0, to = fillOrigin == 1 ? 1 : amount;
        Vector2 f0 = horizontal ? Vector2{from, 0} : Vector2{0, from};
        Vector2 f1 = horizontal ? Vector2{to, 1} : Vector2{1, to};
        UiVertex v[4] = {at(f0), at({f1.x, f0.y}), at(f1), at({f0.x, f1.y})};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        ctx.DrawMesh(bitmap, v, idx);
        return;
    }
    // A full circle is simply the rect, so the fan below handles only sweeps of less than 360
    // degrees.
    if (amount >= 1) {
        ctx.DrawQuad(r, c, bitmap, uv);
        return;
    }
    static constexpr float startAngles[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
    // Deserialize stores the origin as written, so it is clamped here before it indexes the table.
    float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    float sweep = amount * 360.f * (fillClockwise ? -1.f : 1.f);
    std::vector<UiVertex> v{at({0.5f, 0.5f}), at(SquarePoint(start))};
    // Square corners sit at odd multiples of 45 degrees; the outline bends only there.
    float dir = sweep < 0 ? -1.f : 1.f;
    // k is the quarter that holds the start angle, and the loop visits corners from there in the
    // direction of the sweep. Start -90, clockwise, amount 0.5: k = -1, the corners are -135 and
    // -225, and -315 lies beyond the 180 degree sweep. With the end point at -270 (top middle),
    // the fan covers the left half.
    float k = std::floor((start + 45.f) / 90.f);
    for (int step = 0; step < 5; ++step) {
        float corner =
            dir > 0 ? (k + static_cast<float>(step)) * 90.f + 45.f : (k - static_cast<float>(step)) * 90.f - 45.f;
        // A corner on the start or end angle is left out, because those points are added
        // separately and a duplicate would give an empty triangle.
        if ((corner - start) * dir <= 0) continue;
        if ((corner - start) * dir >= std::fabs(sweep)) break;
        v.push_back(at(SquarePoint(corner)));
    }
    v.push_back(at(SquarePoint(start + sweep)));
    std::vector<int> idx;
    // A fan around vertex 0, the centre: each neighbouring pair of outline points makes one
    // triangle.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ctx.DrawMesh(bitmap, v, idx);
}

void Image::DrawHole(DrawContext& ctx, const Rect& r, Color c)
{
    // The hole's edges are clamped to the rect, so a hole wholly outside collapses to no width or
    // height and the plain quad is drawn.
    float hx0 = std::clamp(holeCenter.x - holeHalfSize.x, r.x, r.x + r.width);
    float hx1 = std::clamp(holeCenter.x + holeHalfSize.x, r.x, r.x + r.width);
    float hy0 = std::clamp(holeCenter.y - holeHalfSize.y, r.y, r.y + r.height);
    float hy1 = std::clamp(holeCenter.y + holeHalfSize.y, r.y, r.y + r.height);
    if (hx1 <= hx0 || hy1 <= hy0) {
        ctx.DrawQuad(r, c);
        return;
    }
    // Full-width strips below and above the hole, then the pieces left and right of it. They must
    // not overlap, or a translucent colour would show darker where they do.
    ctx.DrawQuad(Rect{r.x, r.y, r.width, hy0 - r.y}, c);
    ctx.DrawQuad(Rect{r.x, hy1, r.width, r.y + r.height - hy1}, c);
    ctx.DrawQuad(Rect{r.x, hy0, hx0 - r.x, hy1 - hy0}, c);
    ctx.DrawQuad(Rect{hx1, hy0, r.x + r.width - hx1, hy1 - hy0}, c);
}

void Image::DrawPlaceholder(DrawContext& ctx, const Rect& r, Color c)
{
    // A tint derived from the name keeps different missing pictures apart.
    std::size_t h = std::hash<std::string>{}(spriteName);
    // Each channel takes one byte of the hash and lands between 0.35 (byte 0) and 0.75 (byte 255).
    Color tint{0.35f + static_cast<float>(h & 0xff) / 255.f * 0.4f,
               0.35f + static_cast<float>((h >> 8) & 0xff) / 255.f * 0.4f,
               0.35f + static_cast<float>((h >> 16) & 0xff) / 255.f * 0.4f, 1.f};
    // The colour passed in is already grey, but the tint brings in hues of its own.
    if (material == ImageMaterial::Grey) tint = Grey(tint);
    Color fill{tint.r * c.r, tint.g * c.g, tint.b * c.b, c.a * 0.85f};
    float radius = std::min(r.width, r.height) * 0.15f;
    ctx.DrawRoundedRect(r, radius, fill);
    // Only the last part of a path is shown: "ui/icons/sword" gives "sword". A name that ends in a
    // separator stays whole.
    std::string label = spriteName;
    if (auto slash = label.find_last_of("/:"); slash != std::string::npos && slash + 1 < label.size())
        label = label.substr(slash + 1);
    float inset = std::min(r.width, r.height) * 0.08f;
    Rect inner{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
    ctx.DrawLabel(label, inner, 26.f, Color{1, 1, 1, c.a});
}

void Image::Deserialize(const Properties& properties)
{
    Graphic::Deserialize(properties);
    ReadEnum(properties, "imageType", type, {"Simple", "Sliced", "Filled"});
    ReadEnum(properties, "fillMethod", fillMethod, {"Horizontal", "Vertical", "Radial360"});
    ReadEnum(properties, "material", material, {"Default", "Grey", "HoleOverlay"});
    properties.Read("fillOrigin", fillOrigin);
    float amount = fillAmount;
    // Goes through the setter so that a template value gets the same clamping and NaN handling.
    if (properties.Read("fillAmount", amount)) SetFillAmount(amount);
    properties.Read("fillClockwise", fillClockwise);
    properties.Read("preserveAspect", preserveAspect);
    std::string name;
    if (properties.Read("sprite", name) && !name.empty()) {
        SetMissingSprite(name);
        // Must come after SetMissingSprite, which clears the flag, and before Resolve, so that an
        // answer given during the call still ends the loading state.
        loading = true;
        Handle<Image> self = this;
        SpriteSource::Resolve(name, [self, name](SpritePtr found) {
            Image* image = self.Get();
            // The answer may come after the image is gone or shows another name; such an answer is
            // dropped so that it cannot replace the newer picture.
            if (!image || image->spriteName != name) return;
            if (found)
                image->SetSprite(std::move(found));
            else
                image->SetMissingSprite(name);
        });
    }
}

}  // namespace engine
