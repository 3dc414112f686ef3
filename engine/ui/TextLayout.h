#pragma once
// Lays styled runs out in a box: word wrapping (CJK characters break anywhere, Latin words at spaces,
// words wider than the box by character), line spacing and alignment. All sizes are the Text's own
// units (reference units of the canvas); fonts are measured at those sizes.
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextLayoutSettings {
    float fontSize = 24;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;  // multiplies each line's height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float width = 0;  // the box; wrapping needs a width above 0
    float height = 0;
    bool operator==(const TextLayoutSettings&) const = default;
};

// One piece of one line in one style. x, y: top left in the box, y growing downwards from its top.
struct TextSegment {
    std::string text;
    FontStyle font;
    std::size_t run = 0;  // index into the runs laid out
    float x = 0, y = 0, width = 0, height = 0;
    float baseline = 0;  // y of the baseline
    int line = 0;
};

struct TextLayoutResult {
    std::vector<TextSegment> segments;
    float contentWidth = 0;   // the widest line
    float contentHeight = 0;  // all lines
    int lineCount = 0;
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

}  // namespace engine
