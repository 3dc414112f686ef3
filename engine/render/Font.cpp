/*
 * Opens one font file at the sizes and styles asked for, and measures or draws text with it.
 * Metrics, Measure and Render get their face from FontFor, which starts SDL_ttf, maps the file and
 * opens the face on first need. The faces, the mapping and the measured widths live in one static
 * State without a lock, so calls belong on one thread. A failure to open is remembered, and text
 * stays empty until SetPath() clears it.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/render/Bitmap.h"

namespace engine::Fonts {

namespace {

// The style is part of the key because TTF_SetFontStyle changes the face itself.
struct FontKey {
    int size;
    int style;
    bool operator<(const FontKey& o) const { return std::tie(size, style) < std::tie(o.size, o.style); }
};

struct MappedFile {
    void* data = nullptr;
    size_t size = 0;

    ~MappedFile() { Unmap(); }

    // Leaves `data` null on failure, which FontFor takes as no file. Call it only while nothing is
    // mapped, since it overwrites `data` without unmapping.
    void Map(const std::string& path)
    {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat info {};
        // An empty file cannot be mapped, and SDL takes the size as an int.
        if (fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size < INT32_MAX) {
            void* mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapped != MAP_FAILED) {
                data = mapped;
                size = static_cast<size_t>(info.st_size);
            }
        }
        // The mapping stays valid after its descriptor is closed.
        close(fd);
    }

    void Unmap()
    {
        if (data) munmap(data, size);
        data = nullptr;
        size = 0;
    }
};

struct State {
    std::string path;
    // The font file mapped once; every face (one per raster size) is made from these bytes, so no
    // size reads the file again, and only the glyphs in use are paged in. Outlives the faces.
    MappedFile file;
    bool opened = false;
    bool failed = false;
    std::map<FontKey, TTF_Font*> fonts;
    std::unordered_map<std::string, int> widths;  // key: style prefix + text

    ~State() { CloseAll(); }

    void CloseFaces()
    {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        fonts.clear();
    }

    // The faces read from the mapping, so they close before it goes. The widths go too, as their
    // keys do not name the font file.
    void CloseAll()
    {
        CloseFaces();
        widths.clear();
        file.Unmap();
        failed = false;
    }
};

State& S()
{
    static State state;
    return state;
}

std::string FindDefault()
{
    if (const char* env = std::getenv("KINGDOMS_FONT"); env && *env) return env;
    const char* candidates[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const char* c : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(c, ec)) return c;
    }
    // With no candidate present the first is still returned, so the open fails in FontFor and the
    // log names a path.
    return candidates[0];
}

constexpr std::size_t kMaxOpenFaces = 48;

int ClampSize(int size)
{
    return std::clamp(size, 1, kMaxFontSize);
}

// The face belongs to State and may be closed by the next call that needs a new size, or by
// SetPath(); use it at once and do not store it.
TTF_Font* FontFor(const FontStyle& style)
{
    State& s = S();
    if (s.failed) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        s.failed = true;
        Log::Error(std::string("Fonts: SDL_ttf does not start: ") + TTF_GetError());
        return nullptr;
    }
    if (s.path.empty()) s.path = DefaultPath();
    int flags = (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    // Clamped before the lookup: sizes 500 and 400 share one face, and 0 opens as 1.
    FontKey key{ClampSize(style.size), flags};
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return it->second;
    // Every raster size is a face of its own; resizing the window walks through many sizes, so the
    // faces are let go before they pile up (drawn text keeps its bitmaps).
    if (s.fonts.size() >= kMaxOpenFaces) s.CloseFaces();
    if (!s.file.data) s.file.Map(s.path);
    SDL_RWops* bytes = s.file.data ? SDL_RWFromConstMem(s.file.data, static_cast<int>(s.file.size)) : nullptr;
    // The 1 has SDL_ttf close the stream, while the mapped bytes stay with State. Index 0 is the
    // first face of a collection such as a .ttc.
    TTF_Font* font = bytes ? TTF_OpenFontIndexRW(bytes, 1, key.size, 0) : nullptr;
    if (!font) {
        s.failed = true;
        Log::Error("Fonts: cannot open " + s.path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, flags);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    s.fonts.emplace(key, font);
    return font;
}

}  // namespace

const std::string& DefaultPath()
{
    // Resolved once; a later change to the environment has no effect.
    static const std::string path = FindDefault();
    return path;
}

void SetPath(std::string path)
{
    State& s = S();
    s.CloseAll();
    // Nothing is opened here; the next call that needs a face maps the new file.
    s.path = std::move(path);
}

bool Available()
{
    return FontFor(FontStyle{}) != nullptr;
}

FontMetrics Metrics(const FontStyle& style)
{
    TTF_Font* font = FontFor(style);
    if (!font) return {};
    return FontMetrics{TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int Measure(std::string_view utf8, const FontStyle& style)
{
    if (utf8.empty()) return 0;
    TTF_Font* font = FontFor(style);
    if (!font) return 0;
    State& s = S();
    std::string key;
    key.reserve(utf8.size() + 8);
    // Size 24, bold, text "Hi" gives "24b-Hi". The style marks end the digits, so text starting
    // with a digit cannot pass for another size.
    key += std::to_string(ClampSize(style.size));
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
    key += utf8;
    if (auto it = s.widths.find(key); it != s.widths.end()) return it->second;
    int w = 0, h = 0;
    // A string_view need not end in a NUL, which SDL_ttf relies on.
    std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    // Bounds the memory: past 200000 entries the whole cache is dropped and fills again.
    if (s.widths.size() > 200000) s.widths.clear();
    s.widths.emplace(std::move(key), w);
    return w;
}

std::shared_ptr<Bitmap> Render(std::string_view utf8, const FontStyle& style)
{
    if (utf8.empty()) return nullptr;
    TTF_Font* font = FontFor(style);
    if (!font) return nullptr;
    std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // Adopt takes over the surface, and turns a failed render into nullptr.
    return Bitmap::Adopt(surface);
}

}  // namespace engine::Fonts
