/*
 * Makes bitmaps from encoded bytes, files, surfaces or raw pixels, each ending as one 32-bit RGBA
 * surface that the Bitmap owns. The factories hand out shared_ptrs, which the renderer's
 * weak_from_this() relies on. Methods that read pixels go through Surface(), which decodes again
 * from `encoded` after ReleasePixels(); width and height are fixed at construction, so they hold
 * even while no pixels do. The surface and the grey copy are caches filled from const methods
 * without a lock, so one bitmap belongs to one thread at a time.
 */
#include "engine/render/Bitmap.h"

#include <atomic>
#include <limits>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {

namespace {

// Atomic, so bitmaps made on different threads still get distinct ids.
std::atomic<std::uint64_t> nextId{1};

// Takes ownership of `source` whatever happens: it comes back unchanged when already RGBA32,
// otherwise it is freed after the conversion, even a failed one. The caller must go on with the
// result and forget the argument.
SDL_Surface* ToRgba(SDL_Surface* source)
{
    if (!source) return nullptr;
    if (source->format->format == SDL_PIXELFORMAT_RGBA32) return source;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(source);
    return converted;
}

void EnsureImageLoader()
{
    // A local static runs its initialiser once, on the first call, so callers can ask before each
    // use of SDL_image at almost no cost.
    static bool started = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)started;
}

}  // namespace

// `s` must not be null, since its size is read in the initialiser list.
Bitmap::Bitmap(SDL_Surface* s) : surface(s), width(s->w), height(s->h), id(nextId++)
{
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
}

SDL_Surface* Bitmap::Surface() const
{
    if (surface || encoded.empty()) return surface;
    EnsureImageLoader();
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    surface = ToRgba(rw ? IMG_Load_RW(rw, 1) : nullptr);
    // Width() and Height(), and the source rectangles computed from them, must keep matching the
    // pixels, so a failed decode or another size is replaced by a blank surface of the known size.
    // That one is then held like any other, so the error is not logged again until the pixels are
    // released once more.
    if (!surface || surface->w != width || surface->h != height) {
        Log::Error(std::string("Bitmap: a picture let go after its upload does not decode again: ") + IMG_GetError());
        if (surface) SDL_FreeSurface(surface);
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return nullptr;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return surface;
}

void Bitmap::ReleasePixels() const
{
    // Pointers got from Surface() earlier dangle after this.
    if (encoded.empty() || !surface) return;
    SDL_FreeSurface(surface);
    surface = nullptr;
}

Bitmap::~Bitmap()
{
    if (surface) SDL_FreeSurface(surface);
}

std::shared_ptr<Bitmap> Bitmap::Adopt(SDL_Surface* source)
{
    SDL_Surface* rgba = ToRgba(source);
    if (!rgba) return nullptr;
    return std::shared_ptr<Bitmap>(new Bitmap(rgba));
}

std::shared_ptr<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes, std::string* error)
{
    // SDL counts memory in int: a larger buffer would wrap to a negative size.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        if (error) *error = "picture too large";
        return nullptr;
    }
    EnsureImageLoader();
    // The stream reads the caller's bytes in place, and IMG_Load_RW closes it (the 1). Empty input
    // gives no stream at all and ends in the error branch below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    auto bitmap = Adopt(decoded);
    // Keeping a copy is what makes the bitmap releasable, and lets the caller's buffer go once
    // Decode returns.
    if (bitmap) bitmap->encoded.assign(bytes.begin(), bytes.end());
    return bitmap;
}

// Unlike Decode, this keeps no encoded bytes, so ReleasePixels() leaves a loaded bitmap as it is.
std::shared_ptr<Bitmap> Bitmap::Load(const std::string& path, std::string* error)
{
    EnsureImageLoader();
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return Adopt(decoded);
}

std::shared_ptr<Bitmap> Bitmap::Filled(int width, int height, std::uint32_t rgba)
{
    // Sizes below 1 become 1: 0 x 5 gives a 1 x 5 bitmap.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, width < 1 ? 1 : width, height < 1 ? 1 : height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // The colour is split from the top byte down: 0xFF800040 gives r 255, g 128, b 0, a 64.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff));
    return std::shared_ptr<Bitmap>(new Bitmap(s));
}

std::shared_ptr<Bitmap> Bitmap::FromPixels(int width, int height, std::span<const std::uint32_t> rgba)
{
    // Multiplying as size_t keeps a large width times height from overflowing int.
    if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond width * 4.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p =
                rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            // Byte by byte, the order in memory is R, G, B, A whatever the machine's endianness.
            row[x * 4 + 0] = static_cast<std::uint8_t>(p >> 24);
            row[x * 4 + 1] = static_cast<std::uint8_t>(p >> 16);
            row[x * 4 + 2] = static_cast<std::uint8_t>(p >> 8);
            row[x * 4 + 3] = static_cast<std::uint8_t>(p);
        }
    }
    SDL_UnlockSurface(s);
    return std::shared_ptr<Bitmap>(new Bitmap(s));
}

int Bitmap::Width() const
{
    return width;
}

int Bitmap::Height() const
{
    return height;
}

std::uint32_t Bitmap::PixelAt(int x, int y) const
{
    SDL_Surface* pixels = Surface();
    if (!pixels || x < 0 || y < 0 || x >= pixels->w || y >= pixels->h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
    std::uint32_t pixel = 0;
    // Read as one native 32-bit value, because SDL_GetRGBA takes the channels apart with the
    // format's masks.
    SDL_memcpy(&pixel, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, pixels->format, &r, &g, &b, &a);
    return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) | a;
}

std::string Bitmap::EncodePng() const
{
    EnsureImageLoader();
    std::string out;
    // SDL has no growing memory stream, so a small one of our own collects what SDL_image writes.
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return out;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &out;
    sink->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    // The output is append-only: a seek moves nothing and reports the end as its position.
    sink->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(ptr), size * num);
        // SDL expects the number of objects written here, not the number of bytes.
        return num;
    };
    sink->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    // A failed save may have written part of a PNG, so the output is cleared and empty means
    // failure.
    if (!Surface() || IMG_SavePNG_RW(Surface(), sink, 1) != 0) out.clear();
    return out;
}

bool Bitmap::SavePng(const std::string& path) const
{
    EnsureImageLoader();
    return Surface() && IMG_SavePNG(Surface(), path.c_str()) == 0;
}

// Works on a copy, so this bitmap keeps its colours. The result has an id of its own and so gets
// its own texture; a failed attempt is not remembered and is tried again on the next call.
std::shared_ptr<Bitmap> Bitmap::Grey() const
{
    if (grey) return grey;
    if (!Surface()) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(Surface(), SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            std::uint8_t* p = row + x * 4;  // RGBA32 is byte order R, G, B, A
            // The weights add up to 256, so the shift by 8 divides them out: white stays 255, and
            // pure red gives 255 * 77 >> 8 = 76.
            auto l = static_cast<std::uint8_t>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(copy);
    grey = std::shared_ptr<Bitmap>(new Bitmap(copy));
    return grey;
}

}  // namespace engine
