/*
 * Checks how markup becomes styled runs of text, and that whatever is not a valid tag stays
 * visible. The table tests parse a string and flatten its runs with Describe, so one expected
 * string covers text, style and run boundaries together. Separate tests cover plain mode, tag
 * stripping and colour parsing, and a random test checks properties that must hold for arbitrary
 * input.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Writes each run as its set attributes in a fixed order (colour, size, bold, italic, underline,
// link) followed by its text, all in brackets. Expected strings must follow that order, whatever
// the nesting of the tags: <u><link=7> gives "u l=7". An empty list of runs gives "", not "[]".
std::string Describe(const std::vector<TextRun>& runs)
{
    std::string out;
    for (const TextRun& r : runs) {
        out += "[";
        if (r.color) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "c%02x%02x%02x%02x ", r.color->r, r.color->g, r.color->b, r.color->a);
            out += buf;
        }
        // A size of zero or less counts as not set and is left out; fractions are cut off.
        if (r.size > 0) out += "s" + std::to_string(static_cast<int>(r.size)) + " ";
        if (r.bold) out += "b ";
        if (r.italic) out += "i ";
        if (r.underline) out += "u ";
        if (!r.link.empty()) out += "l=" + r.link + " ";
        out += r.text + "]";
    }
    return out;
}

// One row of the tables: the markup, and its runs in the notation of Describe.
struct Case {
    const char* input;
    const char* expected;
};

class RichTextParse : public testing::TestWithParam<Case> {};

TEST_P(RichTextParse, RunsAsExpected)
{
    EXPECT_EQ(Describe(RichText::Parse(GetParam().input)), GetParam().expected) << GetParam().input;
}

// Inner tags add to the outer style, and closing one restores what was there before: after </size>
// the b keeps only the colour. Short colours double each digit (#f00 is ff0000), a missing alpha
// becomes ff, tag names ignore case, and quotes around a link are dropped.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, RichTextParse,
    testing::Values(Case{"plain", "[plain]"}, Case{"", ""},
                    Case{"a<color=#ff0000>red</color>b", "[a][cff0000ff red][b]"},
                    Case{"<color=#11223380>x</color>", "[c11223380 x]"}, Case{"<size=40>big</size>", "[s40 big]"},
                    Case{"<b>bold <i>both</i></b>", "[b bold ][b i both]"},
                    Case{"<u><link=7>go</link></u>", "[u l=7 go]"}, Case{"<link=\"shop\">买</link>", "[l=shop 买]"},
                    Case{"<color=red>r</color>", "[cff0000ff r]"}, Case{"<B>x</B>", "[b x]"},
                    Case{"<color=#f00><size=30>a</size>b</color>", "[cff0000ff s30 a][cff0000ff b]"}));

// Malformed markup stays in the text exactly as written and never swallows characters.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RichTextParse,
    testing::Values(Case{"a<b>never closed", "[a<b>never closed]"}, Case{"stray</b>closer", "[stray</b>closer]"},
                    Case{"<color=#zzz>x</color>", "[<color=#zzz>x</color>]"},
                    Case{"<color=#12345>x</color>", "[<color=#12345>x</color>]"},
                    Case{"<size=abc>x</size>", "[<size=abc>x</size>]"},
                    Case{"<size=-3>x</size>", "[<size=-3>x</size>]"}, Case{"<blink>x</blink>", "[<blink>x</blink>]"},
                    Case{"1 < 2 and 3 > 2", "[1 < 2 and 3 > 2]"}, Case{"<b", "[<b]"}, Case{"<>", "[<>]"},
                    Case{"<<b>>x</b>", "[<][b >x]"}, Case{"<b=1>x</b>", "[<b=1>x</b>]"},
                    Case{"<link=>x</link>", "[<link=>x</link>]"}, Case{"<b><i>x</b></i>", "[b <i>x][</i>]"},
                    Case{"<i>a<b><i>x</b></i>", "[i a][b i <i>x]"}, Case{"<b>a<b>b</b>c</b>d</i>", "[b abc][d</i>]"},
                    Case{"<color=#f00>a<color=#0f0>b</color>c</color>", "[cff0000ff a][c00ff00ff b][cff0000ff c]"}));

TEST(RichText, PlainModeShowsTagsLiterally)
{
    auto runs = RichText::Plain("<color=#ff0000>玩家</color>");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<color=#ff0000>玩家</color>");
    EXPECT_FALSE(runs[0].color.has_value());
}

// <b> is a known, closed pair and disappears; <x> is no known tag, so it stays as text.
TEST(RichText, StripTagsKeepsMalformedOnes)
{
    EXPECT_EQ(RichText::StripTags("<b>胜利</b> <x>"), "胜利 <x>");
}

// Hex digits may mix cases, and six of them imply alpha 255. A missing #, seven digits or an
// unknown name yields no colour.
TEST(RichText, ParseColorForms)
{
    auto c = RichText::ParseColor("#0a0B0c");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->r, 10);
    EXPECT_EQ(c->g, 11);
    EXPECT_EQ(c->b, 12);
    EXPECT_EQ(c->a, 255);
    EXPECT_FALSE(RichText::ParseColor("0a0b0c"));
    EXPECT_FALSE(RichText::ParseColor("#0a0b0c0"));
    EXPECT_FALSE(RichText::ParseColor("chartreuse-ish"));
}

// Random soup of markup pieces: parsing never loses or invents text outside well-formed tags, so
// the shown text is never longer than the input and plain text survives whole.
TEST(RichText, MarkupSoupNeverBreaksTheText)
{
    // Whole tag names and values sit beside single characters so that some mixes form real tags.
    // "\xff" can never occur in valid UTF-8, so broken bytes are covered too.
    const char* pieces[] = {"<",    ">",       "/",  "=",  "b",  "i", "u", "color", "size",
                            "link", "#ff0000", "12", "\"", "汉", "x", " ", "\xff"};
    engine::Random random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string input;
        for (int k = random.Range(0, 24); k > 0; --k)
            input += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
        std::string shown = RichText::StripTags(input);
        EXPECT_LE(shown.size(), input.size()) << input;
        // Without a '<' no tag can begin, so the text must come back byte for byte. Otherwise tags
        // may have been removed, and only the length limit applies.
        if (input.find('<') == std::string::npos) {
            EXPECT_EQ(shown, input);
        }
    }
}

}  // namespace
}  // namespace engine
