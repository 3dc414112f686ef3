#pragma once
// Fonts through SDL2_ttf: one typeface file (the CJK font by default) opened at the pixel sizes asked
// for. Sizes are pixels of line height as SDL_ttf counts them (points at 72 dpi).
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Bitmap;

// Sizes past it are measured and drawn at it.
constexpr int kMaxFontSize = 400;

struct FontStyle {
    int size = 24;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle&) const = default;
};

struct FontMetrics {
    int ascent = 0;
    int descent = 0;   // negative below the baseline
    int lineSkip = 0;  // recommended distance between baselines
};

namespace Fonts {

// The default face: $KINGDOMS_FONT when set, else Debian's WenQuanYi Micro Hei, else DejaVu Sans.
const std::string& DefaultPath();
// Points every later call at another font file (closing the sizes opened so far).
void SetPath(std::string path);
// False (logged once) when no font file could be opened; text then measures and draws nothing.
bool Available();

FontMetrics Metrics(const FontStyle& style);
// Advance width of a UTF-8 run in pixels.
int Measure(std::string_view utf8, const FontStyle& style);
// White glyphs on transparent pixels; tinted by the vertex colour when drawn. nullptr for empty text.
std::shared_ptr<Bitmap> Render(std::string_view utf8, const FontStyle& style);

}  // namespace Fonts

}  // namespace engine
