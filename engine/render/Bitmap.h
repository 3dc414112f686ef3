#pragma once
// CPU-side RGBA pixels (a decoded picture, a rendered line of text). Renderers upload a bitmap to a
// texture on its first draw and drop the texture when the bitmap is gone, so a bitmap may outlive or
// predate any renderer. A decoded picture keeps its encoded bytes, so a renderer whose textures
// hold the pixels (a GPU's) lets the decoded copy go after the upload; it is decoded again should
// anyone read the pixels later.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Bitmap : public std::enable_shared_from_this<Bitmap> {
public:
    // Decodes PNG or JPEG bytes; nullptr (and `error` set) when they do not decode.
    static std::shared_ptr<Bitmap> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::shared_ptr<Bitmap> Load(const std::string& path, std::string* error = nullptr);
    // Takes ownership of the surface, converting it to 32-bit RGBA when needed; nullptr for none.
    static std::shared_ptr<Bitmap> Adopt(SDL_Surface* surface);
    // Solid pixels, mostly for tests and procedural pictures.
    static std::shared_ptr<Bitmap> Filled(int width, int height, std::uint32_t rgba);
    // Row-major 0xRRGGBBAA pixels, top row first; nullptr when the count does not match.
    static std::shared_ptr<Bitmap> FromPixels(int width, int height, std::span<const std::uint32_t> rgba);

    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const;
    int Height() const;
    // Unique for the process; the renderer's texture cache key.
    std::uint64_t Id() const { return id; }
    // The pixels, decoded again first if they were let go; none when that fails (logged).
    SDL_Surface* Surface() const;
    // Lets the decoded pixels go when they can be decoded again; a no-op otherwise.
    void ReleasePixels() const;
    bool HoldsPixels() const { return surface != nullptr; }
    // 0xRRGGBBAA of one pixel; 0 outside.
    std::uint32_t PixelAt(int x, int y) const;

    // PNG bytes of the picture; empty when encoding fails.
    std::string EncodePng() const;
    bool SavePng(const std::string& path) const;

    // The same picture in grey (luminance, alpha kept), made once and kept with this bitmap.
    std::shared_ptr<Bitmap> Grey() const;

private:
    explicit Bitmap(SDL_Surface* surface);
    mutable SDL_Surface* surface;
    int width = 0, height = 0;
    std::vector<std::uint8_t> encoded;  // what Decode read; empty for made pictures
    std::uint64_t id;
    mutable std::shared_ptr<Bitmap> grey;
};

}  // namespace engine
