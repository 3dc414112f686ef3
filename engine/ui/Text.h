#pragma once
// A text label: content, font size (reference units), colour, alignment in the rect, wrapping,
// line spacing, bold and rich text (markup as RichText.h describes; SetRichText(false) shows every
// character as it stands, for text written by players).
//
// Lines that do not fit the rect's height still draw (overflow); there is no best fit.
// Layout is redone only when the text, a setting or the rect width changes, and the rendered lines
// are kept until the layout or the raster scale changes, so an unchanged label costs no re-render.
// Template properties: "text", "fontSize", "color", "alignment" (UpperLeft .. LowerRight), "wrap",
// "lineSpacing", "bold", "richText", "raycastTarget".
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    float FontSize() const { return settings.fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return settings.bold; }
    void SetBold(bool on);
    TextAnchor Alignment() const { return settings.alignment; }
    void SetAlignment(TextAnchor a);
    // Wrapping on: lines break at the rect width. Off: lines run past it.
    bool Wrap() const { return settings.wrap; }
    void SetWrap(bool on);
    float LineSpacing() const { return settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichTextEnabled() const { return richText; }
    void SetRichText(bool on);

    // The width of the longest line unwrapped, and the height of all lines wrapped at the rect width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The text as shown, markup removed (tests read this).
    std::string ShownText() const;
    // The id of the <link> under a screen point; empty for none.
    std::string FindLinkAt(Vector2 screenPoint) const;
    // Layout at the current rect (rebuilt when stale).
    const TextLayoutResult& Layout() const;

    void OnDraw(DrawContext& context) override;

protected:
    void Deserialize(const Properties& properties) override;

private:
    void Changed();
    const TextLayoutResult& LayoutAt(Vector2 size) const;
    const std::vector<TextRun>& Runs() const;

    std::string text;
    TextLayoutSettings settings;
    bool richText = true;

    mutable bool runsValid = false;
    mutable std::vector<TextRun> runs;
    mutable bool layoutValid = false;
    mutable TextLayoutSettings layoutFor;
    mutable TextLayoutResult layout;
    mutable bool preferredWidthValid = false;
    mutable float preferredWidth = 0;
    mutable bool preferredHeightValid = false;
    mutable float preferredHeightWidth = -1;
    mutable float preferredHeight = 0;

    std::vector<std::shared_ptr<Bitmap>> rendered;
    std::uint64_t renderedForLayout = ~std::uint64_t{0};
    float renderedScale = 0;
    mutable std::uint64_t layoutGeneration = 0;
};

}  // namespace engine
