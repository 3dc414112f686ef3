/*
 * Draws bitmaps, solid rectangles and triangles through SDL's renderer, to a window or to a
 * surface in memory. A frame is BeginFrame, then draws between clip pushes and pops, then
 * EndFrame, which also drops the textures of bitmaps that are gone. A draw finds the bitmap's
 * texture by id and uploads it on a miss; on a software back end DrawRect also uses a second
 * cache, of copies already scaled to their drawn size. Impl owns the SDL objects and both caches.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/Bitmap.h"

namespace engine {

namespace {

// Pixel coordinates as ints, held well outside any output so that huge or infinite ones neither
// overflow the conversion nor wrap round to the other side.
int SaturatedPixel(float v)
{
    // 2^24 is exact as a float, and the difference of two results, at most 2^25, still fits an
    // int, so callers may subtract them.
    constexpr float limit = 1 << 24;
    return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -limit, limit));
}

}  // namespace

// DrawTriangles hands a Vertex array to SDL by reinterpret_cast, so size and offsets must match
// SDL_Vertex.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// State behind both renderers: the window one has a window and no surface, the headless one a
// surface and no window.
struct Renderer::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    // Each entry is already cut to the one below it, so the last alone is the clip in force.
    std::vector<SDL_Rect> clips;
    // A null texture marks an upload that failed. The weak owner shows EndFrame that the bitmap is
    // gone without keeping it alive.
    struct CachedTexture {
        std::weak_ptr<const Bitmap> owner;
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<std::uint64_t, CachedTexture> textures;
    // Raised by BeginFrame; the clock by which scaled copies age.
    std::uint64_t frame = 0;
    std::uint64_t uploads = 0;

    // The software back ends scale and blend every pixel of every copy, every frame. A sprite drawn
    // at another size is therefore kept scaled to the size it is drawn at (the same linear filter
    // the scaled copy uses), and drawn 1:1 from then on; one that is opaque there is drawn without
    // blending. An entry not drawn for a while (a panel closed, the window resized) is let go.
    bool software = false;
    // The tint is not part of the key: it is set on the texture at each draw, so one copy serves
    // every colour.
    struct ScaledKey {
        std::uint64_t bitmap;
        int x, y, w, h, toW, toH;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const
        {
            size_t h = std::hash<std::uint64_t>()(k.bitmap);
            for (int v : {k.x, k.y, k.w, k.h, k.toW, k.toH}) h = h * 1000003u ^ static_cast<size_t>(v);
            return h;
        }
    };
    struct ScaledTexture {
        std::weak_ptr<const Bitmap> owner;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::uint64_t lastFrame = 0;
        size_t bytes = 0;
    };
    std::unordered_map<ScaledKey, ScaledTexture, ScaledKeyHash> scaled;
    // Sum of `bytes` over the entries that have a texture; misses do not count.
    size_t scaledBytes = 0;
    // About two seconds at 60 frames a second.
    static constexpr std::uint64_t ScaledKeptFrames = 120;
    // 96 MiB: a 1024 x 1024 copy takes 4 MiB, so 24 of them fill it.
    static constexpr size_t ScaledBudgetBytes = size_t(96) << 20;
    static constexpr int ScaledLargestSide = 4096;

    // Textures go before the renderer that made them, and the renderer before the surface or
    // window it draws to.
    ~Impl()
    {
        DropTextures();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }

    void DropTextures()
    {
        for (auto& [id, entry] : textures)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        textures.clear();
        DropScaled();
    }

    void DropScaled()
    {
        for (auto& [key, entry] : scaled)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        scaled.clear();
        // Without the reset the budget would stay used up by textures that no longer exist.
        scaledBytes = 0;
    }

    // The part `from` of the bitmap scaled to toW x toH, as a texture; none when it cannot be made
    // (the caller then draws the scaled copy itself).
    ScaledTexture* ScaledFor(const Bitmap& bitmap, const SDL_Rect& from, int toW, int toH)
    {
        const ScaledKey key{bitmap.Id(), from.x, from.y, from.w, from.h, toW, toH};
        if (auto it = scaled.find(key); it != scaled.end()) {
            // Misses are refreshed too, so a size that failed is not tried again while it keeps
            // being drawn.
            it->second.lastFrame = frame;
            return it->second.texture ? &it->second : nullptr;
        }
        if (toW > ScaledLargestSide || toH > ScaledLargestSide) return nullptr;
        const size_t bytes = size_t(toW) * size_t(toH) * 4;
        // A full budget evicts nothing: this draw is scaled by the caller, and room comes back
        // through ExpireScaled. The refusal is not stored, so the next draw asks again.
        if (scaledBytes + bytes > ScaledBudgetBytes) return nullptr;
        SDL_Surface* source = bitmap.Surface();
        if (!source) return nullptr;
        // The target takes the source's format, as SDL_SoftStretchLinear needs both to be the
        // same.
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, toW, toH, 32, source->format->format);
        if (!to) return nullptr;
        SDL_Rect src = from, dst{0, 0, toW, toH};
        ScaledTexture entry{bitmap.weak_from_this(), nullptr, false, frame, bytes};
        if (SDL_SoftStretchLinear(source, &src, to, &dst) == 0) {
            entry.opaque = Opaque(to);
            entry.texture = SDL_CreateTexture(renderer, to->format->format, SDL_TEXTUREACCESS_STATIC, toW, toH);
            if (entry.texture) {
                SDL_UpdateTexture(entry.texture, nullptr, to->pixels, to->pitch);
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                scaledBytes += bytes;
            }
        }
        SDL_FreeSurface(to);
        // Stored even when the stretch or the texture failed, then as a miss. The pointer returned
        // survives later inserts, since unordered_map does not move its elements, but not the
        // erasing of its entry.
        auto& kept = scaled.emplace(key, entry).first->second;
        return kept.texture ? &kept : nullptr;
    }

    // Expects 32-bit pixels, as it reads each as one Uint32. A format without alpha bits counts as
    // opaque; otherwise a single pixel below full alpha gives false.
    static bool Opaque(SDL_Surface* surface)
    {
        const Uint32 alpha = surface->format->Amask;
        if (alpha == 0) return true;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                if ((row[x] & alpha) != alpha) return false;
        }
        return true;
    }

    void ExpireScaled()
    {
        for (auto it = scaled.begin(); it != scaled.end();) {
            // A copy last drawn in frame 10 outlives the end of frame 129 (119 < 120) and goes at
            // the end of frame 130. One whose bitmap is gone goes at once.
            if (!it->second.owner.expired() && frame - it->second.lastFrame < ScaledKeptFrames) {
                ++it;
                continue;
            }
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                // Mirrors ScaledFor, which adds the bytes only when a texture was made;
                // subtracting for a miss too would wrap the unsigned sum.
                scaledBytes -= it->second.bytes;
            }
            it = scaled.erase(it);
        }
    }

    // Looked up by id, not address, as a new bitmap may land where a freed one was. The texture
    // stays owned by the cache; null tells the caller to draw nothing.
    SDL_Texture* TextureFor(const Bitmap& bitmap)
    {
        auto it = textures.find(bitmap.Id());
        if (it != textures.end()) return it->second.texture;
        // May decode the picture again, if its pixels were released after an earlier upload.
        SDL_Surface* pixels = bitmap.Surface();
        SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
        if (!texture) {
            // Kept as a miss (a line wider than the GPU's limit), so it is neither retried nor
            // logged again every frame while the bitmap lives.
            Log::Error(std::string("Renderer: texture upload failed: ") + SDL_GetError());
            textures.emplace(bitmap.Id(), CachedTexture{bitmap.weak_from_this(), nullptr});
            return nullptr;
        }
        ++uploads;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures.emplace(bitmap.Id(), CachedTexture{bitmap.weak_from_this(), texture});
        // A GPU's texture holds the pixels; the software back ends keep scaling from the decoded ones.
        if (!software) bitmap.ReleasePixels();
        return texture;
    }

    void ApplyClip()
    {
        // An empty stack turns clipping off; it does not clip to nothing.
        if (clips.empty())
            SDL_RenderSetClipRect(renderer, nullptr);
        else
            SDL_RenderSetClipRect(renderer, &clips.back());
    }
};

PixelRect PixelRect::Intersect(const PixelRect& o) const
{
    // The overlap runs from the larger left and top edge to the smaller right and bottom one: {0,
    // 0, 10, 10} with {6, 4, 10, 10} gives {6, 4, 4, 6}. Rects that do not meet would give a
    // negative size, which becomes 0.
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Renderer::Renderer(std::unique_ptr<Impl> i) : impl(std::move(i))
{}
Renderer::~Renderer() = default;

int Renderer::Width() const
{
    int w = 0, h = 0;
    // Output pixels, which on a high-DPI display can outnumber the window's own units.
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    return w;
}

int Renderer::Height() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    return h;
}

// Nothing to do here, as Width() and Height() ask SDL each time; the headless renderer overrides
// it.
void Renderer::Resize(int, int)
{}

void Renderer::BeginFrame(Rgba8 clear)
{
    ++impl->frame;
    drawCalls = 0;
    // A PushClip left without its PopClip does not reach into the next frame.
    impl->clips.clear();
    impl->ApplyClip();
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl->renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(impl->renderer);
    // Blending on is the standing state: DrawRect counts on it and puts it back after an opaque
    // fill.
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawTriangles(const Bitmap* bitmap, std::span<const Vertex> vertices, std::span<const int> indices)
{
    if (vertices.empty()) return;
    // Tested before TextureFor, so a bitmap hidden by an empty clip is not uploaded.
    if (!impl->clips.empty() && (impl->clips.back().w <= 0 || impl->clips.back().h <= 0)) return;
    // The software back end reads texels far outside the texture at a NaN coordinate.
    if (bitmap && std::any_of(vertices.begin(), vertices.end(),
                              [](const Vertex& v) { return std::isnan(v.u) || std::isnan(v.v); }))
        return;
    SDL_Texture* texture = bitmap ? impl->TextureFor(*bitmap) : nullptr;
    if (bitmap && !texture) return;  // not a solid block in place of a picture that did not upload
    if (texture) {
        // DrawRect tints through the texture's modulation; triangles tint through their vertices.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    ++drawCalls;
    // Without indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(impl->renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::FillRect(const PixelRect& r, Rgba8 c)
{
    // Corners run clockwise from the top left; the indices split them into two triangles along the
    // diagonal from corner 0 to corner 2. The texture coordinates play no part without a bitmap.
    Vertex v[4] = {
        {r.x, r.y, c, 0, 0}, {r.x + r.w, r.y, c, 1, 0}, {r.x + r.w, r.y + r.h, c, 1, 1}, {r.x, r.y + r.h, c, 0, 1}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(nullptr, v, idx);
}

// `dst` is in output pixels, `src` in shares of the bitmap from 0 to 1. Without a bitmap it fills
// `dst` with the colour; with one, the colour tints the picture and its alpha fades it.
void Renderer::DrawRect(const Bitmap* bitmap, const PixelRect& dst, const PixelRect& src, Rgba8 c)
{
    if (dst.Empty() || c.a == 0) return;
    if (!impl->clips.empty() && (impl->clips.back().w <= 0 || impl->clips.back().h <= 0)) return;
    ++drawCalls;
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    if (!bitmap) {
        // An opaque fill needs no blending, which the software back end does per pixel.
        if (c.a == 255) SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(impl->renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(impl->renderer, &d);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    // Fetched on the software path too, where it serves 1:1 draws and those for which no scaled
    // copy can be made.
    SDL_Texture* texture = impl->TextureFor(*bitmap);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    auto w = static_cast<float>(bitmap->Width()), h = static_cast<float>(bitmap->Height());
    // Both edges are rounded and the size is their difference, so parts that share an edge neither
    // gap nor overlap. On a bitmap 10 wide, x 0.25 with width 0.5 runs from floor(3.0) = 3 to
    // floor(8.0) = 8, and a part starting at 0.75 starts at 8.
    SDL_Rect s{SaturatedPixel(SDL_floorf(src.x * w + 0.5f)), SaturatedPixel(SDL_floorf(src.y * h + 0.5f)), 0, 0};
    s.w = SaturatedPixel(SDL_floorf((src.x + src.w) * w + 0.5f)) - s.x;
    s.h = SaturatedPixel(SDL_floorf((src.y + src.h) * h + 0.5f)) - s.y;
    if (s.w <= 0 || s.h <= 0) return;
    if (impl->software) {
        // The software copy places and sizes its target by truncation; so does the scaled copy.
        const SDL_Rect to{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
        if (to.w <= 0 || to.h <= 0) return;
        // At equal size there is nothing to scale, and the plain copy below does the job.
        if (to.w != s.w || to.h != s.h) {
            if (Impl::ScaledTexture* fitted = impl->ScaledFor(*bitmap, s, to.w, to.h)) {
                SDL_SetTextureColorMod(fitted->texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(fitted->texture, c.a);
                // Set at each draw, because the same copy may be drawn solid now and faded the
                // next time. Blending can be left out only when both the pixels and the tint are
                // fully opaque.
                SDL_SetTextureBlendMode(fitted->texture,
                                        fitted->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(impl->renderer, fitted->texture, nullptr, &to);
                return;
            }
        }
    }
    SDL_RenderCopyF(impl->renderer, texture, &s, &d);
}

// Cuts the rect to the clip in force, so a nested clip cannot show more than its parent. One entry
// is pushed whatever the rect, even an empty one, so each call can be paired with a PopClip.
void Renderer::PushClip(const PixelRect& rect)
{
    PixelRect r = rect;
    // A rect that is not a number shows nothing (comparisons with NaN would let it through).
    if (std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.w) || std::isnan(r.h)) r = PixelRect{};
    if (!impl->clips.empty()) {
        const SDL_Rect& top = impl->clips.back();
        r = r.Intersect(PixelRect{float(top.x), float(top.y), float(top.w), float(top.h)});
    }
    // Edges round outwards so that partly covered pixels stay visible: x 10.3 with width 5.2 ends
    // at 15.5 and becomes 10 to 16, 6 pixels wide.
    int x0 = SaturatedPixel(SDL_floorf(r.x)), y0 = SaturatedPixel(SDL_floorf(r.y));
    int x1 = SaturatedPixel(SDL_ceilf(r.x + r.w)), y1 = SaturatedPixel(SDL_ceilf(r.y + r.h));
    impl->clips.push_back(SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    impl->ApplyClip();
}

void Renderer::PopClip()
{
    // A pop with nothing pushed is harmless: the stack stays empty and clipping stays off.
    if (!impl->clips.empty()) impl->clips.pop_back();
    impl->ApplyClip();
}

void Renderer::EndFrame()
{
    impl->ExpireScaled();
    // Textures whose bitmap is gone are dropped here, between frames.
    for (auto it = impl->textures.begin(); it != impl->textures.end();) {
        if (!it->second.owner.expired())
            ++it;
        else {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = impl->textures.erase(it);
        }
    }
}

std::uint64_t Renderer::TextureUploads() const
{
    // Counts successful uploads over the renderer's whole life; scaled copies are not included.
    return impl->uploads;
}

std::size_t Renderer::CachedTextureCount() const
{
    // Includes bitmaps whose upload failed, as they hold an entry too, but not the scaled copies.
    return impl->textures.size();
}

// Reads back what has been drawn so far. With a window, call it before EndFrame: SDL does not keep
// the back buffer's contents once it is presented.
bool Renderer::SaveScreenshot(const std::string& path)
{
    int w = Width(), h = Height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // SDL converts the output's own format to RGBA32 here; when the read fails, no file is
    // written.
    bool ok = SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Renderer: cannot save screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

// Gives 0xRRGGBBAA, like Bitmap::PixelAt. The 0 for a point outside or a failed read looks the
// same as a transparent black pixel.
std::uint32_t Renderer::ReadPixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    std::uint8_t p[4] = {};
    SDL_Rect r{x, y, 1, 1};
    // The 4 is the pitch: one row of one pixel. RGBA32 puts the bytes in R, G, B, A order, so they
    // are joined by hand and not read as an integer.
    if (SDL_RenderReadPixels(impl->renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4) != 0) return 0;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

namespace {

// Draws to a window. Its output size follows the window, so it needs no Resize of its own.
class WindowRenderer final : public Renderer {
public:
    explicit WindowRenderer(std::unique_ptr<Impl> i) : Renderer(std::move(i)) {}
    bool IsHeadless() const override { return false; }
    void EndFrame() override
    {
        // The shared cleanup runs first, then the finished frame is shown; with vsync, presenting
        // may wait for the display.
        Renderer::EndFrame();
        SDL_RenderPresent(impl->renderer);
    }
};

// Draws into a surface in memory. EndFrame presents nothing, so the picture can still be read
// after it.
class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(std::unique_ptr<Impl> i) : Renderer(std::move(i)) {}
    bool IsHeadless() const override { return true; }
    // Builds the new surface and renderer before touching the old ones, so a failure leaves the
    // old size working. The new surface holds none of the earlier picture, and the clip in force
    // is not carried over, so resize between frames.
    void Resize(int width, int height) override
    {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            if (surface) SDL_FreeSurface(surface);
            Log::Error(std::string("Renderer: headless resize failed: ") + SDL_GetError());
            return;
        }
        // Textures belong to the renderer that made them, so both caches are emptied first;
        // bitmaps still in use are uploaded again at their next draw. The old renderer then goes
        // before the surface it draws to.
        impl->DropTextures();
        SDL_DestroyRenderer(impl->renderer);
        SDL_FreeSurface(impl->surface);
        impl->renderer = renderer;
        impl->surface = surface;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
};

}  // namespace

std::unique_ptr<Renderer> CreateWindowRenderer(const std::string& title, int width, int height)
{
    // Video is started only if nobody has done so yet. On each failure below, Impl's destructor
    // frees whatever was already made.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Renderer: no video: ") + SDL_GetError());
        return nullptr;
    }
    // The first click on an unfocused window counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto impl = std::make_unique<Renderer::Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        Log::Error(std::string("Renderer: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 180, 320);
    // Text input starts on with the video subsystem; the event system turns it on for input fields.
    SDL_StopTextInput();
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer SDL's software one is tried, so a machine without a usable
    // GPU still gets a window.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::Error(std::string("Renderer: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Asked of SDL and not inferred from the fallback above. The flag turns on the scaled copies
    // and keeps TextureFor from releasing the bitmaps' pixels.
    impl->software = SDL_GetRendererInfo(impl->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::make_unique<WindowRenderer>(std::move(impl));
}

// Needs no window and does not start the video subsystem. Sizes below 1 become 1, as in Resize.
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height)
{
    auto impl = std::make_unique<Renderer::Impl>();
    impl->surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    impl->renderer = impl->surface ? SDL_CreateSoftwareRenderer(impl->surface) : nullptr;
    if (!impl->renderer) {
        Log::Error(std::string("Renderer: no software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    // Known without asking, since the renderer was made as a software one.
    impl->software = true;
    return std::make_unique<HeadlessRenderer>(std::move(impl));
}

}  // namespace engine
