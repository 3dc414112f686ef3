#include <filesystem>
#include <iterator>

#include "UiFixture.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class TextTest : public UiFixture {
protected:
    void SetUp() override
    {
        if (!Fonts::Available()) GTEST_SKIP() << "no font file";
    }
    Text* Label(const std::string& content, Vector2 size, float fontSize = 40)
    {
        SceneObject* obj = SceneObject::Create("label", layer);
        obj->Rect().SetSizeDelta(size);
        Text* t = obj->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(content);
        return t;
    }
};

TEST_F(TextTest, PreferredSizesFollowTheContentAndTheWidth)
{
    Text* t = Label("一二三四五六七八九十", {1000, 100});
    float oneLine = t->PreferredHeight();
    float width = t->PreferredWidth();
    EXPECT_NEAR(width, static_cast<float>(Fonts::Measure("一二三四五六七八九十", FontStyle{40})), 0.5f);
    t->Object().Rect().SetSizeDelta({width / 2 + 1, 100});
    EXPECT_NEAR(t->PreferredHeight(), oneLine * 2, 0.5f) << "wrapped in half the width: two lines";
    EXPECT_FLOAT_EQ(t->PreferredWidth(), width) << "preferred width is unwrapped";
    t->SetWrap(false);
    EXPECT_NEAR(t->PreferredHeight(), oneLine, 0.5f);
    t->SetText("");
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 0);
}

TEST_F(TextTest, PlainModeShowsMarkupAndRichModeHidesIt)
{
    Text* t = Label("<color=#ff0000>名</color>", {600, 100});
    EXPECT_EQ(t->ShownText(), "名");
    float rich = t->PreferredWidth();
    t->SetRichText(false);
    EXPECT_EQ(t->ShownText(), "<color=#ff0000>名</color>");
    EXPECT_GT(t->PreferredWidth(), rich * 3);
}

// A lead byte cut from its character must not take the line break or space after it along.
TEST_F(TextTest, BrokenUtf8KeepsTheBreaksAfterIt)
{
    struct Case {
        const char* text;
        int lines;
    };
    for (Case c :
         {Case{"a\xe6\nb", 2}, Case{"\xe6\xb1\nb", 2}, Case{"\xf0\x9f\n\n", 3}, Case{"\xc3\n\xe4\xb8\xad", 2}}) {
        Text* t = Label(c.text, {600, 300});
        EXPECT_EQ(t->Layout().lineCount, c.lines) << c.text;
        Destroy(&t->Object());
    }
    float word = static_cast<float>(Fonts::Measure("abcd", FontStyle{40}));
    Text* t = Label("abcd\xe6 abcd", {word * 1.5f, 300});
    EXPECT_EQ(t->Layout().lineCount, 2) << "the space after the broken byte still breaks the line";
    Destroy(&t->Object());
    // Overlong forms of a line break and a space are neither: no break, and their bytes stay in
    // the word instead of becoming a gap to wrap at.
    EXPECT_EQ(Label("a\xc0\x8a"
                    "b",
                    {600, 300})
                  ->Layout()
                  .lineCount,
              1);
    for (const char* overlongSpace : {"abcd\xc0\xa0"
                                      "abcd",
                                      "abcd\xe0\x80\xa0"
                                      "abcd"}) {
        std::string laidOut;
        for (const TextSegment& segment : Label(overlongSpace, {word * 1.5f, 300})->Layout().segments)
            laidOut += segment.text;
        EXPECT_EQ(laidOut, overlongSpace);
    }
}

// Each raster size opens the font file once more; a window resized through many scales asks for
// hundreds of sizes, which must not hold hundreds of files open.
TEST_F(TextTest, ManyRasterSizesDoNotPileUpOpenFonts)
{
    auto openFiles = [] {
        std::error_code ec;
        auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
        return ec ? 0 : std::distance(it, std::filesystem::directory_iterator());
    };
    if (openFiles() == 0) GTEST_SKIP() << "no /proc/self/fd";
    int before = Fonts::Measure("汉", FontStyle{24});
    long files = openFiles();
    for (int size = 1; size <= 250; ++size) EXPECT_GT(Fonts::Measure("字" + std::to_string(size), FontStyle{size}), 0);
    EXPECT_LT(openFiles() - files, 100);
    EXPECT_TRUE(Fonts::Available());
    EXPECT_EQ(Fonts::Measure("汉", FontStyle{24}), before);
}

// A <size> past the largest font size is laid out at that size, and must be drawn at it too, not
// rastered at the output scale of the size asked for.
TEST_F(TextTest, OversizedTagDrawsAsLargeAsItIsLaidOut)
{
    Text* t = Label("<size=800>█</size>", {1000, 900});
    ASSERT_EQ(t->Layout().segments.size(), 1u);
    float width = t->Layout().segments[0].width;
    ASSERT_GT(width, 100);
    Render();
    // Local x from the rect's left edge (-500) to reference units from the centre.
    auto lit = [&](float x) { return (PixelAt({-500 + x, 300}) >> 8) != 0; };
    EXPECT_TRUE(lit(width * 0.5f));
    EXPECT_FALSE(lit(width * 1.5f)) << "drawn wider than laid out";
}

// On an output twice the reference canvas a 300-unit font wants 600-pixel glyphs, past the largest
// raster size: the glyphs are stretched, not drawn at two thirds of their size.
TEST_F(TextTest, LargeFontOnALargeOutputKeepsItsSize)
{
    output->Resize(2160, 3840);
    Text* t = Label("█", {1000, 900}, 300);
    ASSERT_EQ(t->Layout().segments.size(), 1u);
    float width = t->Layout().segments[0].width;
    Render();
    // Reference units from the rect's left edge to output pixels (2 per unit, y down from the top).
    auto lit = [&](float x) {
        return (output->ReadPixel(static_cast<int>(1080 + (-500 + x) * 2), 1920 - 300 * 2) >> 8) != 0;
    };
    EXPECT_TRUE(lit(width * 0.5f));
    EXPECT_TRUE(lit(width * 0.8f)) << "drawn narrower than laid out";
    EXPECT_FALSE(lit(width * 1.2f));
}

TEST_F(TextTest, UnderlineDrawsBelowTheBaseline)
{
    for (bool underline : {false, true}) {
        Text* t = Label(underline ? "<u>ab</u>" : "ab", {600, 100});
        ASSERT_EQ(t->Layout().segments.size(), 1u);
        const TextSegment& seg = t->Layout().segments[0];
        // The rect's top is at +50; the underline sits a tenth of the size below the baseline.
        Vector2 under{-300 + seg.x + seg.width / 2, 50 - seg.baseline - 40 * 0.1f - 1};
        Render();
        EXPECT_EQ((PixelAt(under) >> 8) != 0, underline) << "underline " << underline;
        Destroy(&t->Object());
        scene->FlushDestroyed();
    }
}

TEST_F(TextTest, TagColoursAndAlignmentReachThePixels)
{
    Text* t = Label("<color=#ff0000>██</color>", {400, 100}, 60);
    t->SetAlignment(TextAnchor::MiddleRight);
    Render();
    // The block characters fill most of their cells: red near the right end, nothing on the left.
    bool redRight = false;
    for (int x = 100; x < 200 && !redRight; x += 4)
        redRight = (PixelAt({float(x), 0}) >> 24) > 200 && ((PixelAt({float(x), 0}) >> 8) & 0xff) < 60;
    EXPECT_TRUE(redRight);
    EXPECT_EQ(PixelAt({-150, 0}), 0x000000ffu);
    t->SetAlpha(0);
    Render();
    EXPECT_EQ(PixelAt({180, 0}) >> 8, 0u) << "the text's alpha fades tagged colours too";
}

}  // namespace
}  // namespace engine
