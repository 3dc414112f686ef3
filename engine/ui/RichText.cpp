/*
 * Turns markup into a flat list of styled runs in two passes. MatchedTags first finds the
 * well-formed tags and keeps those that pair up; Parse then cuts the text at these tags and gives
 * each piece the style of the innermost open tag of each kind. Text that is not a kept tag is
 * copied as it stands, so rejecting a tag is all it takes to show it literally.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace engine::RichText {

namespace {

// The values index the per-kind stacks, so kindCount must grow along with this list.
enum class Kind { Color, Size, Bold, Italic, Underline, Link };
constexpr std::size_t kindCount = 6;

// One tag candidate found in the text. color and size are set for openers of that kind, and
// matched is decided later, when MatchedTags has seen the closers.
struct Tag {
    std::size_t begin = 0;  // offset of '<'
    std::size_t end = 0;    // one past '>'
    Kind kind{};
    bool closing = false;
    std::string value;
    bool matched = false;
    std::optional<Rgba8> color;
    float size = 0;
};

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<Kind> KindOf(std::string_view name)
{
    std::string n = Lower(name);
    if (n == "color" || n == "colour") return Kind::Color;
    if (n == "size") return Kind::Size;
    if (n == "b") return Kind::Bold;
    if (n == "i") return Kind::Italic;
    if (n == "u") return Kind::Underline;
    if (n == "link") return Kind::Link;
    return std::nullopt;
}

bool NeedsValue(Kind k)
{
    return k == Kind::Color || k == Kind::Size || k == Kind::Link;
}

std::optional<float> ParseSize(std::string_view v)
{
    float out = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole value must be a number, so "12px" fails because parsing stops at the p. Writing
    // !(out > 0) rejects NaN along with zero and negative sizes; 1000 itself is still accepted.
    if (ec != std::errc() || ptr != v.data() + v.size() || !(out > 0) || out > 1000) return std::nullopt;
    return out;
}

// Reads the tag starting at text[at] == '<'; none when it is not a well-formed known tag.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at)
{
    // Stopping at the next '<' keeps a run of unclosed '<' linear instead of a scan to the end each.
    std::size_t close = text.find_first_of("<>", at + 1);
    // In "<b <i>" the first '<' meets another '<' before any '>', so it stays text and the scan
    // goes on to <i>.
    if (close == std::string_view::npos || text[close] == '<') return std::nullopt;
    std::string_view body = text.substr(at + 1, close - at - 1);
    if (body.empty()) return std::nullopt;
    Tag tag;
    tag.begin = at;
    tag.end = close + 1;
    if (body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    // Splits at the first '=', so a link id may contain more of them: <link=a=b> has the value
    // a=b.
    if (std::size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
    }
    auto kind = KindOf(name);
    if (!kind) return std::nullopt;
    tag.kind = *kind;
    if (tag.closing) {
        if (body.find('=') != std::string_view::npos) return std::nullopt;
        return tag;
    }
    // A value must be present exactly when the kind takes one, so both <b=1> and <color> stay
    // literal.
    if (NeedsValue(*kind) != (body.find('=') != std::string_view::npos)) return std::nullopt;
    // Quotes are removed when the same one stands at both ends. The length check keeps a lone
    // quote from counting as its own partner.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    tag.value = std::string(value);
    switch (*kind) {
        case Kind::Color:
            tag.color = ParseColor(value);
            if (!tag.color) return std::nullopt;
            break;
        case Kind::Size:
            if (auto s = ParseSize(value))
                tag.size = *s;
            else
                return std::nullopt;
            break;
        case Kind::Link:
            // Checked after the quotes are gone, so <link=""> is rejected too; an empty link in a
            // run means no link.
            if (value.empty()) return std::nullopt;
            break;
        default:
            break;
    }
    return tag;
}

int Hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decides whether Append may merge two runs, so a new style field in TextRun must be compared here
// or its changes would be lost in a merge.
bool SameStyle(const TextRun& a, const TextRun& b)
{
    auto sameColor = [](const std::optional<Rgba8>& x, const std::optional<Rgba8>& y) {
        if (x.has_value() != y.has_value()) return false;
        return !x || (x->r == y->r && x->g == y->g && x->b == y->b && x->a == y->a);
    };
    return sameColor(a.color, b.color) && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.link == b.link;
}

void Append(std::vector<TextRun>& runs, const TextRun& style, std::string_view text)
{
    if (text.empty()) return;
    // Merging keeps runs as long as possible: <b>x</b><b>y</b> gives the single bold run "xy",
    // because nothing stands between the two pairs.
    if (!runs.empty() && SameStyle(runs.back(), style)) {
        runs.back().text += text;
        return;
    }
    TextRun run = style;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

// Collects the well-formed tags in text order, pairs closers with openers, and drops the rest.
// Parse relies on the order of the result.
std::vector<Tag> MatchedTags(std::string_view text)
{
    std::vector<Tag> tags;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (auto tag = ReadTag(text, at)) {
            tags.push_back(std::move(*tag));
            // The loop searches from at + 1, so this resumes right behind the tag's '>'.
            at = tags.back().end - 1;
        }
    }
    // A closer ends the innermost open tag of its kind; tags opened inside it and not yet closed stay
    // literal. One stack per kind, and each cut pops what it passes, keep this linear in the tags.
    std::array<std::vector<std::size_t>, kindCount> open;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        auto& own = open[static_cast<std::size_t>(tags[i].kind)];
        if (!tags[i].closing) {
            own.push_back(i);
            continue;
        }
        // A closer with no open tag of its kind stays unmatched and shows as text.
        if (own.empty()) continue;
        const std::size_t opener = own.back();
        own.pop_back();
        tags[opener].matched = true;
        tags[i].matched = true;
        // In <b><i></b></i> the closing b matches index 0 and removes the i at index 1 from its
        // stack. The later </i> then finds nothing open, so both i tags remain literal.
        for (auto& stack : open)
            while (!stack.empty() && stack.back() > opener) stack.pop_back();
    }
    std::erase_if(tags, [](const Tag& t) { return !t.matched; });
    return tags;
}

}  // namespace

std::optional<Rgba8> ParseColor(std::string_view v)
{
    if (!v.empty() && v.front() == '#') {
        std::string_view h = v.substr(1);
        if (h.size() != 3 && h.size() != 6 && h.size() != 8) return std::nullopt;
        for (char c : h)
            if (Hex(c) < 0) return std::nullopt;
        // Joins two hex digits into a byte: "80" gives 8 * 16 + 0 = 128. All digits were checked
        // above, so Hex cannot return -1 here.
        auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(Hex(h[i]) * 16 + Hex(h[i + 1])); };
        if (h.size() == 3) {
            // Multiplying by 17 doubles the digit, so f becomes 255 and 8 becomes 136, the same as
            // writing 88.
            return Rgba8{static_cast<std::uint8_t>(Hex(h[0]) * 17), static_cast<std::uint8_t>(Hex(h[1]) * 17),
                         static_cast<std::uint8_t>(Hex(h[2]) * 17), 255};
        }
        return Rgba8{byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : std::uint8_t(255)};
    }
    struct Named {
        const char* name;
        Rgba8 color;
    };
    static const Named names[] = {
        {"black", {0, 0, 0, 255}},      {"white", {255, 255, 255, 255}}, {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},    {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 165, 0, 255}}, {"grey", {128, 128, 128, 255}},  {"gray", {128, 128, 128, 255}},
        {"cyan", {0, 255, 255, 255}},   {"magenta", {255, 0, 255, 255}}, {"purple", {128, 0, 128, 255}},
        {"lime", {0, 255, 0, 255}},     {"brown", {165, 42, 42, 255}},
    };
    // Names match in any letter case but must match in full; surrounding spaces make the lookup
    // fail.
    std::string lower = Lower(v);
    for (const Named& n : names)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

std::vector<TextRun> Plain(std::string_view text)
{
    std::vector<TextRun> runs;
    Append(runs, TextRun{}, text);
    return runs;
}

std::vector<TextRun> Parse(std::string_view text)
{
    std::vector<TextRun> runs;
    // Text without '<' cannot hold a tag and skips both passes.
    if (text.find('<') == std::string_view::npos) return Plain(text);
    // The stacks below keep pointers into this vector, so it must not change while they are in
    // use.
    std::vector<Tag> tags = MatchedTags(text);
    // The open tags of each kind; the innermost of each kind gives the style.
    std::array<std::vector<const Tag*>, kindCount> stacks;
    std::size_t cursor = 0;
    // Builds the style from the tops of the stacks at the moment of the call; a kind with nothing
    // open leaves the TextRun default.
    auto current = [&] {
        TextRun style;
        auto top = [&](Kind k) {
            return stacks[static_cast<std::size_t>(k)].empty() ? nullptr : stacks[static_cast<std::size_t>(k)].back();
        };
        if (const Tag* t = top(Kind::Color)) style.color = t->color;
        if (const Tag* t = top(Kind::Size)) style.size = t->size;
        style.bold = top(Kind::Bold) != nullptr;
        style.italic = top(Kind::Italic) != nullptr;
        style.underline = top(Kind::Underline) != nullptr;
        if (const Tag* t = top(Kind::Link)) style.link = t->value;
        return style;
    };
    for (const Tag& tag : tags) {
        // The text before a tag is added before the stacks change, so it gets the style that held
        // up to there. Closing an inner colour uncovers the outer one: in
        // <color=red>a<color=blue>b</color>c</color> the c is red again.
        Append(runs, current(), text.substr(cursor, tag.begin - cursor));
        cursor = tag.end;
        auto& stack = stacks[static_cast<std::size_t>(tag.kind)];
        if (!tag.closing)
            stack.push_back(&tag);
        else if (!stack.empty())
            stack.pop_back();
    }
    // The text after the last tag; when a tag ends the text this is empty and Append drops it.
    Append(runs, current(), text.substr(cursor));
    return runs;
}

std::string StripTags(std::string_view text)
{
    std::string out;
    // Going through Parse keeps rejected tags in the result: "<b>a</b><x>" gives "a<x>".
    for (const TextRun& run : Parse(text)) out += run.text;
    return out;
}

}  // namespace engine::RichText
