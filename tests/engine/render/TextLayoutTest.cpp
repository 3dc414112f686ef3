/*
 * Checks where rich text is broken into lines and where the resulting segments are placed. Each
 * test parses a string, lays it out in a box and looks at line counts, segment positions or
 * content size. Box widths are mostly taken from measured text, so the expected breaks do not
 * depend on the metrics of one particular font. The tests need a font and are skipped when none is
 * available.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Font size and box height are fixed here, so a test varies only the text, width, wrapping and
// anchor. The size of 30 must match the FontStyle{30} used for measuring, or widths given in words
// or characters would no longer fit.
TextLayoutResult Lay(std::string_view text, float width, bool wrap = true, TextAnchor anchor = TextAnchor::UpperLeft)
{
    TextLayoutSettings s;
    s.fontSize = 30;
    s.width = width;
    s.height = 200;
    s.wrap = wrap;
    s.alignment = anchor;
    return LayoutText(RichText::Parse(text), s);
}

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a font there is nothing to measure, so the tests are skipped rather than failed.
        if (!Fonts::Available()) GTEST_SKIP() << "no font file";
    }
};

TEST_F(TextLayoutTest, WrapsLatinAtSpacesAndCjkAnywhere)
{
    float word = static_cast<float>(Fonts::Measure("hello", FontStyle{30}));
    // Two words and the space between them have to fit into 2.2 word widths, while a third word
    // cannot: three words give two lines.
    TextLayoutResult latin = Lay("hello hello hello", word * 2.2f);
    EXPECT_EQ(latin.lineCount, 2);
    EXPECT_LE(latin.contentWidth, word * 2.2f);

    float han = static_cast<float>(Fonts::Measure("汉", FontStyle{30}));
    // Two whole characters fit into 2.5 widths, so six characters make three lines, each two
    // characters wide.
    TextLayoutResult cjk = Lay("汉字汉字汉字", han * 2.5f);
    EXPECT_EQ(cjk.lineCount, 3);
    EXPECT_NEAR(cjk.contentWidth, han * 2, 1.f);
}

// The lines of a layout as text, in order.
std::vector<std::string> Lines(const TextLayoutResult& r)
{
    // The count is held at zero or above before the cast, since a negative one would become a huge
    // size.
    std::vector<std::string> lines(static_cast<std::size_t>(std::max(r.lineCount, 0)));
    // A line may consist of several segments, so their text is joined in segment order. at()
    // throws if a segment names a line beyond lineCount, which fails the test instead of writing
    // outside the vector.
    for (const TextSegment& s : r.segments) lines.at(static_cast<std::size_t>(s.line)) += s.text;
    return lines;
}

TEST_F(TextLayoutTest, ChineseLinesNeverBeginWithAClosingMarkNorEndWithAnOpeningOne)
{
    const float han = static_cast<float>(Fonts::Measure("汉", FontStyle{30}));
    struct Case {
        const char* text;
        // Box width in units of one Han character. The extra 0.2 or 0.5 leaves room for rounding
        // without admitting another character.
        float widthInChars;
        std::vector<std::string> lines;
    };
    // In "获得、失去" at 2.2 characters, "获得" would fill the first line and leave "、" to begin the
    // second. So "得" moves down with the mark, giving "获", "得、" and "失去": a line may end up
    // shorter than the box allows.
    const Case cases[] = {
        // The comma would start the second line: the character before it comes along.
        {"攻击力增加，持续三回合", 5.2f, {"攻击力增", "加，持续三", "回合"}},
        {"出牌时。士气", 3.2f, {"出牌", "时。士", "气"}},
        {"获得、失去", 2.2f, {"获", "得、", "失去"}},
        {"士气增加！再来", 4.2f, {"士气增", "加！再来"}},
        // The opening bracket would end the first line: it moves down with what it opens.
        {"朱然的（火攻）", 3.2f, {"朱然的", "（火", "攻）"}},
        {"他说“快走”", 2.2f, {"他说", "“快", "走”"}},
        {"书名《三国》", 3.2f, {"书名", "《三", "国》"}},
        // Nothing to keep together: CJK still breaks anywhere.
        {"汉字汉字汉字", 2.5f, {"汉字", "汉字", "汉字"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(Lay(c.text, han * c.widthInChars)), c.lines) << c.text;
}

TEST_F(TextLayoutTest, UnwrappedRunsPastTheBoxAndNewlinesBreak)
{
    TextLayoutResult one = Lay("hello hello hello", 10, false);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_GT(one.contentWidth, 10);
    // The empty line between the two adjacent newlines counts too: "a", "b", "" and "c" make four.
    EXPECT_EQ(Lay("a\nb\n\nc", 500).lineCount, 4);
}

TEST_F(TextLayoutTest, WordWiderThanTheBoxBreaksByCharacter)
{
    float m = static_cast<float>(Fonts::Measure("mmm", FontStyle{30}));
    // Nine letters in a box three letters wide have no space to break at, so they split into three
    // lines of three. The half pixel below allows for rounding.
    TextLayoutResult r = Lay("mmmmmmmmm", m);
    EXPECT_EQ(r.lineCount, 3);
    for (const TextSegment& s : r.segments) EXPECT_LE(s.width, m + 0.5f);
}

TEST_F(TextLayoutTest, AlignmentPlacesLines)
{
    TextLayoutResult left = Lay("ab", 300, true, TextAnchor::UpperLeft);
    TextLayoutResult centre = Lay("ab", 300, true, TextAnchor::MiddleCenter);
    TextLayoutResult right = Lay("ab", 300, true, TextAnchor::LowerRight);
    ASSERT_EQ(left.segments.size(), 1u);
    float w = left.segments[0].width;
    EXPECT_FLOAT_EQ(left.segments[0].x, 0);
    EXPECT_FLOAT_EQ(left.segments[0].y + (left.segments[0].baseline - left.segments[0].y), left.segments[0].baseline);
    // The free space is 300 - w: half of it lies left of centred text and all of it left of
    // right-aligned text.
    EXPECT_NEAR(centre.segments[0].x, (300 - w) / 2, 0.01f);
    EXPECT_NEAR(right.segments[0].x, 300 - w, 0.01f);
    EXPECT_GT(centre.segments[0].y, left.segments[0].y);
    EXPECT_GT(right.segments[0].y, centre.segments[0].y);
}

TEST_F(TextLayoutTest, StylesSplitSegmentsAndSizeRaisesTheLine)
{
    TextLayoutResult plain = Lay("ab", 500);
    // The larger run needs a segment of its own because its font differs. Both segments share one
    // baseline, so small and large letters stand on the same line while the line grows taller.
    TextLayoutResult sized = Lay("a<size=60>b</size>", 500);
    ASSERT_EQ(sized.segments.size(), 2u);
    EXPECT_EQ(sized.segments[1].font.size, 60);
    EXPECT_GT(sized.contentHeight, plain.contentHeight);
    EXPECT_FLOAT_EQ(sized.segments[0].baseline, sized.segments[1].baseline);
}

TEST_F(TextLayoutTest, LineSpacingScalesHeight)
{
    // The settings are built by hand because Lay has no parameter for line spacing.
    TextLayoutSettings s;
    s.fontSize = 30;
    s.width = 500;
    TextLayoutResult one = LayoutText(RichText::Parse("a\nb"), s);
    s.lineSpacing = 2;
    TextLayoutResult two = LayoutText(RichText::Parse("a\nb"), s);
    EXPECT_NEAR(two.contentHeight, one.contentHeight * 2, 0.01f);
}

TEST_F(TextLayoutTest, BrokenUtf8AndOddInputLayOutWithoutHarm)
{
    // The first three inputs are invalid UTF-8: bytes that cannot occur in it, a character cut
    // short after two bytes, and a whole character followed by a lone lead byte. The rest cover an
    // oversized font, text of nothing but newlines or blanks, and no text.
    const char* inputs[] = {"\xff\xfe", "a\xe6\xb1", "\xe6\xb1\x89\xe5", "<size=400>大</size>", "\n\n\n", "\t \t", ""};
    for (const char* text : inputs) {
        // Width 0 leaves no room for any character, so layout must still advance and end. Even
        // empty text has to report one line, and a segment without text may not appear.
        for (float width : {0.f, 1.f, 37.f, 500.f}) {
            TextLayoutResult r = Lay(text, width);
            EXPECT_GE(r.lineCount, 1) << text;
            EXPECT_TRUE(std::isfinite(r.contentWidth) && std::isfinite(r.contentHeight)) << text;
            for (const TextSegment& s : r.segments) EXPECT_FALSE(s.text.empty()) << text;
        }
    }
}

}  // namespace
}  // namespace engine
