#pragma once
// Where a label's lines land on the screen, for the tests that check text is not cut or too small.
#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"

namespace TextBoxes {

// The box the text's laid-out lines take on the screen (pixels, y up); empty for no lines.
inline engine::Rect LinesOnScreen(const engine::Text& text)
{
    const engine::TextLayoutResult& layout = text.Layout();
    if (layout.segments.empty()) return {};
    const engine::Rect rect = engine::RectOf(text.Object());
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const engine::TextSegment& segment : layout.segments) {
        left = std::min(left, segment.x);
        right = std::max(right, segment.x + segment.width);
        top = std::min(top, segment.y);
        bottom = std::max(bottom, segment.y + segment.height);
    }
    // Segments run from the rect's top left, y downwards.
    const engine::Rect local{rect.x + left, rect.y + rect.height - bottom, right - left, bottom - top};
    return engine::BoundsOf(engine::LocalToScreen(text.Object()), local);
}

// The text's font size in reference units of the canvas, with every scale above it applied.
inline float SizeOnCanvas(const engine::Text& text)
{
    const float scale = std::sqrt(std::fabs(engine::LocalToScreen(text.Object()).Determinant()));
    return text.FontSize() * scale / engine::CanvasScaleFactor();
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 2.f)
{
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b, float slack = 2.f)
{
    return a.x < b.x + b.width - slack && b.x < a.x + a.width - slack && a.y < b.y + b.height - slack &&
           b.y < a.y + a.height - slack;
}

inline engine::Rect Inset(const engine::Rect& r, float by)
{
    return {r.x + by, r.y + by, std::max(r.width - 2 * by, 0.f), std::max(r.height - 2 * by, 0.f)};
}

}  // namespace TextBoxes
