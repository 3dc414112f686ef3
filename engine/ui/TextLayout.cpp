/*
 * Lays text out by cutting the runs into small units, filling lines with them greedily, then
 * turning each line into positioned segments. Split makes the units; LayoutText measures them,
 * marks the neighbours that must stay together and fills the lines, calling BreakWord for a unit
 * wider than the box. Only when all lines are known can it place them, since vertical alignment
 * needs their total height. Units and segments refer to their run by index, so a result has
 * meaning only beside the runs it was made from. Nothing is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Utf8.h"

namespace engine {

namespace {

// The smallest piece the line filler moves. The run index also selects the entry in LayoutText's
// styles vector. A newline has no text and keeps width 0.
struct Unit {
    std::size_t run;
    std::string text;
    float width = 0;
    bool space = false;
    bool newline = false;
    bool gluedToPrevious = false;  // no break between this unit and the one before it
};

// Characters a line may break before and after: CJK ideographs, kana, hangul, full-width forms and
// CJK punctuation.
bool BreaksAnywhere(std::uint32_t c)
{
    // The first range includes U+3000 to U+303F, so a mark such as U+3002 becomes a unit of its
    // own, which the gluing step can then tie to its neighbour.
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x2fa1f);
}

// Line-breaking rule for Chinese and Japanese text: a line never begins with a closing mark nor ends
// with an opening one, so such a mark stays with the character beside it.
bool NeverStartsALine(std::uint32_t c)
{
    switch (c) {
        case 0xff0c:
        case 0x3002:
        case 0x3001:
        case 0xff1b:
        case 0xff1a:
        case 0xff1f:
        case 0xff01:
        case 0xff09:
        case 0x300b:
        case 0x300d:
        case 0x300f:
        case 0x3011:
        case 0x3009:
        case 0x3015:
        case 0x3017:
        case 0x3019:
        case 0x301b:
        case 0x2019:
        case 0x201d:
        case 0x2026:
        case 0x2025:
        case 0x00b7:
        case 0x30fb:
        case 0xff0e:
        case 0xff3d:
        case 0xff5d:
        case 0xff60:
        case 0x301c:
        case 0xff5e:
        case 0xff05:
        case 0x2030:
        case 0x3005:
        // The ASCII marks matter where one begins a unit, for example a comma straight after an
        // ideograph. Inside a Latin word Split has already kept them with their letters.
        case ',':
        case '.':
        case ';':
        case ':':
        case '!':
        case '?':
        case ')':
        case ']':
        case '}':
        case '%':
            return true;
        default:
            return false;
    }
}

bool NeverEndsALine(std::uint32_t c)
{
    switch (c) {
        case 0xff08:
        case 0x300a:
        case 0x300c:
        case 0x300e:
        case 0x3010:
        case 0x3008:
        case 0x3014:
        case 0x3016:
        case 0x3018:
        case 0x301a:
        case 0x2018:
        case 0x201c:
        case 0xff3b:
        case 0xff5b:
        case 0xff5f:
        case '(':
        case '[':
        case '{':
            return true;
        default:
            return false;
    }
}

// Empty text gives 0, which neither list of marks contains, so it never glues.
std::uint32_t FirstChar(const std::string& text)
{
    return text.empty() ? 0 : Utf8::Decode(text, 0).code;
}

std::uint32_t LastChar(const std::string& text)
{
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For a three-byte
    // character at the end, the loop stops at size - 2 and decoding starts at size - 3.
    std::size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xc0) == 0x80) --at;
    return at > 0 ? Utf8::Decode(text, at - 1).code : 0;
}

FontStyle StyleOf(const TextRun& run, const TextLayoutSettings& s)
{
    // Clamped here, not only by the font, so that the raster size follows the size laid out.
    float size = run.size > 0 ? run.size : s.fontSize;
    // NaN is tested first because clamp's comparisons would not stop it, and lround has no
    // meaningful result for it.
    size = std::isnan(size) ? 1.f : std::clamp(size, 1.f, static_cast<float>(kMaxFontSize));
    return FontStyle{static_cast<int>(std::lround(size)), run.bold || s.bold, run.italic || s.italic};
}

// Each run is cut separately, because a unit can carry only one style.
std::vector<Unit> Split(const std::vector<TextRun>& runs)
{
    std::vector<Unit> units;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        std::string word;
        auto flush = [&] {
            // The clear after the move is needed: a moved-from string is valid but its content is
            // unspecified.
            if (!word.empty()) units.push_back(Unit{r, std::move(word)});
            word.clear();
        };
        for (std::size_t i = 0; i < t.size();) {
            const Utf8::Char decoded = Utf8::Decode(t, i);
            const std::size_t len = decoded.length;
            const std::uint32_t c = decoded.code;
            // Since '\r' is dropped below, a "\r\n" pair gives one line break.
            if (c == '\n') {
                flush();
                units.push_back(Unit{r, {}, 0, false, true});
            } else if (c == '\r') {
            } else if (c == ' ' || c == '\t') {
                flush();
                // Every space is its own unit, so trailing ones can be removed one by one; a tab
                // counts as one space.
                units.push_back(Unit{r, " ", 0, true, false});
            } else if (BreaksAnywhere(c)) {
                flush();
                units.push_back(Unit{r, t.substr(i, len)});
            } else {
                word += t.substr(i, len);
            }
            // Progress depends on the decoded length alone, so it has to be at least 1 for
            // malformed bytes too.
            i += len;
        }
        flush();
    }
    return units;
}

// Splits a word too wide for the box into pieces that fit (at least one character each).
std::vector<Unit> BreakWord(const Unit& u, const FontStyle& style, float width)
{
    std::vector<Unit> pieces;
    std::string piece;
    for (std::size_t i = 0; i < u.text.size();) {
        std::size_t len = Utf8::Decode(u.text, i).length;
        std::string next = piece + u.text.substr(i, len);
        // Measures the whole candidate, not the sum of its characters. With characters 20 wide and
        // a box of 50, "abcde" becomes "ab", "cd", "e". The empty test lets through a single
        // character wider than the box.
        if (!piece.empty() && static_cast<float>(Fonts::Measure(next, style)) > width) {
            pieces.push_back(Unit{u.run, piece, static_cast<float>(Fonts::Measure(piece, style))});
            piece = u.text.substr(i, len);
        } else {
            piece = std::move(next);
        }
        i += len;
    }
    if (!piece.empty()) pieces.push_back(Unit{u.run, piece, static_cast<float>(Fonts::Measure(piece, style))});
    return pieces;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& s)
{
    TextLayoutResult result;
    std::vector<Unit> units = Split(runs);
    std::vector<FontStyle> styles;
    styles.reserve(runs.size());
    for (const TextRun& run : runs) styles.push_back(StyleOf(run, s));
    for (Unit& u : units)
        if (!u.newline) u.width = static_cast<float>(Fonts::Measure(u.text, styles[u.run]));
    for (std::size_t i = 1; i < units.size(); ++i) {
        Unit& u = units[i];
        const Unit& before = units[i - 1];
        if (u.space || u.newline || before.space || before.newline) continue;
        // Either neighbour can tie the pair. An opening mark, an ideograph and a closing mark get
        // false, true, true and so form one group of three.
        u.gluedToPrevious = NeverStartsALine(FirstChar(u.text)) || NeverEndsALine(LastChar(before.text));
    }

    const bool wrapping = s.wrap && s.width > 0;
    // Starting with one line keeps lines.back() valid and gives empty text the height of one line.
    std::vector<std::vector<Unit>> lines(1);
    float x = 0;
    auto newLine = [&] {
        lines.emplace_back();
        x = 0;
    };
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        if (u.newline) {
            newLine();
            continue;
        }
        // Units glued together move to the next line as one, when together they fit a line.
        std::size_t end = i + 1;
        float glued = u.width;
        while (end < units.size() && units[end].gluedToPrevious) glued += units[end++].width;
        // The 0.01 absorbs rounding in summed widths. A group too wide for the box falls through:
        // its first unit is placed alone and the rest is tried again. In a box of 100, widths 60,
        // 30, 30 leave 60 on this line and move the pair to the next.
        if (wrapping && end > i + 1 && glued <= s.width + 0.01f) {
            if (x + glued > s.width + 0.01f && !lines.back().empty()) newLine();
            for (; i < end; ++i) {
                x += units[i].width;
                lines.back().push_back(units[i]);
            }
            // The outer loop adds one again, so this lands on the unit after the group.
            --i;
            continue;
        }
        if (wrapping && x + u.width > s.width + 0.01f && !lines.back().empty()) {
            newLine();
            // The overflowing space has served as the break; keeping it would indent the new line.
            if (u.space) continue;
        }
        // Each further piece opens a line, and x keeps the last piece's width so that following
        // text continues beside it. The inner i hides the outer one, which stays on this unit.
        if (wrapping && u.width > s.width && !u.space) {
            std::vector<Unit> pieces = BreakWord(u, styles[u.run], s.width);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (i > 0) newLine();
                x += pieces[i].width;
                lines.back().push_back(std::move(pieces[i]));
            }
            continue;
        }
        x += u.width;
        lines.back().push_back(u);
    }

    FontStyle base = StyleOf(TextRun{}, s);
    const float hFactor = HorizontalFactor(s.alignment);
    float y = 0;
    struct LineBox {
        float width, top, height, ascent;
    };
    std::vector<LineBox> boxes;
    for (auto& line : lines) {
        // Trailing spaces would shift centred and right-aligned lines. A line of spaces alone
        // becomes empty here and takes the base metrics below.
        if (wrapping)
            while (!line.empty() && line.back().space) line.pop_back();
        float width = 0, ascent = 0, height = 0;
        if (line.empty()) {
            FontMetrics m = Fonts::Metrics(base);
            ascent = static_cast<float>(m.ascent);
            height = static_cast<float>(m.lineSkip);
        }
        for (const Unit& u : line) {
            width += u.width;
            FontMetrics m = Fonts::Metrics(styles[u.run]);
            ascent = std::max(ascent, static_cast<float>(m.ascent));
            height = std::max(height, static_cast<float>(m.lineSkip));
        }
        // Spacing scales the height but not the ascent, so the extra room falls below the text,
        // after the last line too. Two lines of 30 at spacing 1.5 start at 0 and 45 and total 90.
        height *= std::max(0.f, s.lineSpacing);
        boxes.push_back({width, y, height, ascent});
        y += height;
        result.contentWidth = std::max(result.contentWidth, width);
    }
    result.contentHeight = y;
    result.lineCount = static_cast<int>(lines.size());

    const float boxWidth = s.width > 0 ? s.width : result.contentWidth;
    // Negative when the content is taller than the box: 140 in a height of 100, aligned to the
    // middle, starts at -20 and overflows both ends equally.
    const float top = (s.height - result.contentHeight) * VerticalFactor(s.alignment);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const LineBox& box = boxes[l];
        float cx = (boxWidth - box.width) * hFactor;
        for (std::size_t i = 0; i < lines[l].size();) {
            std::size_t j = i;
            TextSegment seg;
            seg.run = lines[l][i].run;
            seg.font = styles[seg.run];
            seg.x = cx;
            // Neighbouring units of one run join into a single segment.
            while (j < lines[l].size() && lines[l][j].run == seg.run) {
                seg.text += lines[l][j].text;
                seg.width += lines[l][j].width;
                ++j;
            }
            FontMetrics m = Fonts::Metrics(seg.font);
            // All segments of a line share the baseline set by its largest ascent, so mixed sizes
            // line up. Descent is negative below the baseline: 20 and -5 give a height of 25.
            seg.baseline = top + box.top + box.ascent;
            seg.y = seg.baseline - static_cast<float>(m.ascent);
            seg.height = static_cast<float>(m.ascent - m.descent);
            seg.line = static_cast<int>(l);
            cx += seg.width;
            result.segments.push_back(std::move(seg));
            i = j;
        }
    }
    return result;
}

}  // namespace engine
