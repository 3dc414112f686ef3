/*
 * Lays out a string as styled segments and draws them as bitmaps with optional underlines. The
 * work is cached in stages: text to runs, runs to layout, layout to bitmaps. Changed drops the
 * first two along with the preferred sizes, and a generation counter tells OnDraw when its bitmaps
 * are out of date. Layout positions count down from the top of the rect while rect coordinates go
 * up, so drawing and link lookup both flip y.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/scene/LayoutNotice.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/RectMath.h"

namespace engine {

namespace {

// Font sizes from code and from templates alike (NaN from code gives the smallest).
float ClampFontSize(float size)
{
    // NaN is tested first because std::clamp would hand it back unchanged.
    return std::isnan(size) ? 1.f : std::clamp(size, 1.f, static_cast<float>(kMaxFontSize));
}

// The names stand in the order of TextAnchor, whose values the index is cast to; both lists must
// change together. An unknown name leaves out as it was.
bool ParseAnchor(const std::string& name, TextAnchor& out)
{
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i) {
        if (name == names[i]) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

// Must follow every change to the text or its settings. It clears the caches, requests a redraw
// and reports that the object's layout may differ. The setters return early on an equal value to
// avoid this work.
void Text::Changed()
{
    runsValid = false;
    layoutValid = false;
    preferredWidthValid = false;
    preferredHeightValid = false;
    MarkDirty();
    NoticeLayoutChange(Object());
}

void Text::SetText(std::string value)
{
    if (value == text) return;
    text = std::move(value);
    Changed();
}

void Text::SetFontSize(float size)
{
    size = ClampFontSize(size);
    if (size == settings.fontSize) return;
    settings.fontSize = size;
    Changed();
}

void Text::SetBold(bool on)
{
    if (on == settings.bold) return;
    settings.bold = on;
    Changed();
}

void Text::SetAlignment(TextAnchor a)
{
    if (a == settings.alignment) return;
    settings.alignment = a;
    Changed();
}

void Text::SetWrap(bool on)
{
    if (on == settings.wrap) return;
    settings.wrap = on;
    Changed();
}

void Text::SetLineSpacing(float spacing)
{
    if (spacing == settings.lineSpacing) return;
    settings.lineSpacing = spacing;
    Changed();
}

void Text::SetRichText(bool on)
{
    if (on == richText) return;
    richText = on;
    Changed();
}

// Parses on first use after a change. The returned reference is to the cache, so its contents may
// change at the next call after Changed.
const std::vector<TextRun>& Text::Runs() const
{
    if (!runsValid) {
        runs = richText ? RichText::Parse(text) : RichText::Plain(text);
        runsValid = true;
    }
    return runs;
}

const TextLayoutResult& Text::Layout() const
{
    return LayoutAt(RectSize(Object()));
}

// There is one cached layout, keyed by the settings including the size. The key does not contain
// the text, which is why Changed must also clear layoutValid. Asking for another size overwrites
// the result that earlier references point to.
const TextLayoutResult& Text::LayoutAt(Vector2 size) const
{
    TextLayoutSettings s = settings;
    s.width = size.x;
    s.height = size.y;
    if (!layoutValid || !(s == layoutFor)) {
        layout = LayoutText(Runs(), s);
        layoutFor = s;
        layoutValid = true;
        // Tells OnDraw that its bitmaps belong to an older layout.
        ++layoutGeneration;
    }
    return layout;
}

float Text::PreferredWidth() const
{
    if (!preferredWidthValid) {
        TextLayoutSettings s = settings;
        // Measured on unwrapped lines and without the rect, so the result holds until Changed,
        // whatever size the object gets.
        s.wrap = false;
        s.width = 0;
        s.height = 0;
        preferredWidth = LayoutText(Runs(), s).contentWidth;
        preferredWidthValid = true;
    }
    return preferredWidth;
}

float Text::PreferredHeight() const
{
    float width = RectSize(Object()).x;
    // Wrapping makes the height depend on the width, and resizing the object does not go through
    // Changed, so the width used is stored and compared.
    if (!preferredHeightValid || preferredHeightWidth != width) {
        TextLayoutSettings s = settings;
        s.width = width;
        s.height = 0;
        preferredHeight = LayoutText(Runs(), s).contentHeight;
        preferredHeightWidth = width;
        preferredHeightValid = true;
    }
    return preferredHeight;
}

std::string Text::ShownText() const
{
    std::string out;
    for (const TextRun& run : Runs()) out += run.text;
    return out;
}

std::string Text::FindLinkAt(Vector2 screenPoint) const
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(Object(), screenPoint, local)) return {};
    Rect r = RectOf(Object());
    // Turns the pivot-based point into an offset from the rect's upper left corner with y down. In
    // a rect from y = -50 to 50, a local y of 40 gives ly = 10.
    float lx = local.x - r.x, ly = r.y + r.height - local.y;
    const TextLayoutResult& l = Layout();
    const std::vector<TextRun>& rs = Runs();
    for (const TextSegment& seg : l.segments) {
        // Segments refer to runs by index; one whose index is out of range or whose run has no
        // link is passed over.
        if (seg.run >= rs.size() || rs[seg.run].link.empty()) continue;
        if (lx >= seg.x && lx <= seg.x + seg.width && ly >= seg.y && ly <= seg.y + seg.height) return rs[seg.run].link;
    }
    return {};
}

void Text::OnDraw(DrawContext& ctx)
{
    if (text.empty()) return;
    // Uses the rect of the draw context, so the layout fits the size being drawn.
    const TextLayoutResult& l = LayoutAt(ctx.LocalRect().Size());
    float scale = ctx.PixelScale();
    if (!(scale > 0.01f)) return;  // NaN too: a placement that is not a number draws nothing
    // Raster at the output size so text stays sharp; kept until the layout or the scale changes.
    if (renderedForLayout != layoutGeneration || std::fabs(renderedScale - scale) > 1e-3f) {
        rendered.clear();
        for (const TextSegment& seg : l.segments) {
            FontStyle raster = seg.font;
            // A size of 24 at scale 0.5 is rasterized at 12. The minimum of 1 keeps tiny text from
            // rounding to size 0.
            raster.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(seg.font.size) * scale)));
            bool blank = seg.text.find_first_not_of(' ') == std::string::npos;
            // Blank segments get a null entry so that rendered keeps the same indexes as the
            // segments; they draw no bitmap but can still be underlined.
            rendered.push_back(blank ? nullptr : Fonts::Render(seg.text, raster));
        }
        renderedForLayout = layoutGeneration;
        renderedScale = scale;
    }
    Rect r = ctx.LocalRect();
    float top = r.y + r.height;
    const std::vector<TextRun>& rs = Runs();
    Color base = GetColor();
    for (std::size_t i = 0; i < l.segments.size() && i < rendered.size(); ++i) {
        const TextSegment& seg = l.segments[i];
        Color c = base;
        if (seg.run < rs.size() && rs[seg.run].color) {
            Rgba8 tag = *rs[seg.run].color;
            // A colour tag replaces the component's colour, but its alpha is multiplied by the
            // component's, so fading the Text fades tagged parts too: tag alpha 255 with base
            // alpha 0.5 gives 0.5.
            c = Color{tag.r / 255.f, tag.g / 255.f, tag.b / 255.f, tag.a / 255.f * base.a};
        }
        if (const auto& bitmap = rendered[i]) {
            // Past the largest raster size (a large font on a large output) the bitmap is smaller
            // than the output wants and is stretched to the size laid out.
            float wanted = static_cast<float>(seg.font.size) * scale;
            // Dividing bitmap pixels by this gives layout units. If the limit were 200, a size 100
            // font at scale 4 would want 400, and the divisor would be 200 / 100 = 2 instead of 4,
            // doubling the drawn size to fill the laid-out space.
            float pixelsPerUnit = wanted > static_cast<float>(kMaxFontSize)
                                      ? static_cast<float>(kMaxFontSize) / static_cast<float>(seg.font.size)
                                      : scale;
            float w = static_cast<float>(bitmap->Width()) / pixelsPerUnit,
                  h = static_cast<float>(bitmap->Height()) / pixelsPerUnit;
            // seg.y is the segment's distance down from the top, and the quad starts at its lower
            // edge, hence the further - h.
            ctx.DrawQuad(Rect{r.x + seg.x, top - seg.y - h, w, h}, c, bitmap.get());
        }
        if (seg.run < rs.size() && rs[seg.run].underline) {
            float size = static_cast<float>(seg.font.size);
            // At least one output pixel thick, so small text keeps its line: at scale 1, size 10
            // gives 1 rather than 0.6, while size 50 gives 3.
            float thickness = std::max(1.f / scale, size * 0.06f);
            float y = top - seg.baseline - size * 0.1f;
            ctx.DrawQuad(Rect{r.x + seg.x, y - thickness, seg.width, thickness}, c);
        }
    }
}

// Writes the fields directly instead of calling the setters, so the caches are cleared and the
// layout notice is sent once at the end, even when no value differs.
void Text::Deserialize(const Properties& properties)
{
    Graphic::Deserialize(properties);
    std::string value;
    if (properties.Read("text", value)) text = std::move(value);
    float size = settings.fontSize;
    if (properties.Read("fontSize", size)) settings.fontSize = ClampFontSize(size);
    std::string anchor;
    // The warning appears when a name was read but not recognized; the current alignment then
    // stays.
    if (properties.Read("alignment", anchor) && !ParseAnchor(anchor, settings.alignment))
        Log::Warning(properties.Where() + ": unknown alignment \"" + anchor + "\"");
    properties.Read("wrap", settings.wrap);
    properties.Read("lineSpacing", settings.lineSpacing);
    properties.Read("bold", settings.bold);
    properties.Read("richText", richText);
    Changed();
}

}  // namespace engine
