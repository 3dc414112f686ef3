#pragma once
// The drawing interface the UI renders through, with two back ends over SDL_Renderer:
// a resizable window (CreateWindowRenderer) and a headless software surface (CreateHeadlessRenderer)
// for tests and screenshots. Coordinates here are output pixels with the origin at the top left and
// y pointing down; the UI layer converts from its own y-up coordinates.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Bitmap;

struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Same layout as SDL_Vertex so batches pass straight through.
struct Vertex {
    float x = 0, y = 0;
    Rgba8 color;
    float u = 0, v = 0;
};

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    PixelRect Intersect(const PixelRect& other) const;
};

class Renderer {
public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    virtual bool IsHeadless() const = 0;
    // Output size in pixels; the window's changes when the player resizes it.
    int Width() const;
    int Height() const;
    // Headless only: a new surface size (the window follows the player's resizing instead).
    virtual void Resize(int width, int height);

    void BeginFrame(Rgba8 clear = {0, 0, 0, 255});
    // Triangles with an optional bitmap (nullptr draws vertex colours only); indices may be empty for
    // a plain triangle list.
    void DrawTriangles(const Bitmap* bitmap, std::span<const Vertex> vertices, std::span<const int> indices = {});
    void FillRect(const PixelRect& rect, Rgba8 color);
    // An axis-aligned rectangle, optionally textured with the part src (0..1, v from the top) of the
    // bitmap tinted by color; much cheaper than triangles on the software back end.
    void DrawRect(const Bitmap* bitmap, const PixelRect& dst, const PixelRect& src, Rgba8 color);
    // Clip rectangles nest: each push intersects with the one below it.
    void PushClip(const PixelRect& rect);
    void PopClip();
    // Presents the window; headless keeps the pixels for screenshots.
    virtual void EndFrame();

    // The last drawn frame as a PNG; false (and a log line) when it cannot be written.
    bool SaveScreenshot(const std::string& path);
    // 0xRRGGBBAA of one output pixel of the current frame.
    std::uint32_t ReadPixel(int x, int y);

    int DrawCallsThisFrame() const { return drawCalls; }
    // Bitmaps turned into textures since the renderer was made (a cache miss each).
    std::uint64_t TextureUploads() const;
    std::size_t CachedTextureCount() const;

    // Expires when the renderer is destroyed, so holders of a plain pointer (the Screen) can tell.
    std::weak_ptr<const void> Liveness() const { return alive; }

    struct Impl;

protected:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
    int drawCalls = 0;

private:
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

// nullptr (and a log line) when no window can be opened.
std::unique_ptr<Renderer> CreateWindowRenderer(const std::string& title, int width = 540, int height = 960);
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width = 540, int height = 960);

}  // namespace engine
