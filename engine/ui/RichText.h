#pragma once
// The rich-text markup of Text: <color=#rrggbb> or <color=#rrggbbaa> (and a few colour names),
// <size=n>, <b>, <i>, <u>, <link=id> (id may be quoted), each closed by its </tag>. A tag is markup
// only when it is well formed and closed in order; anything else (an unknown tag, a bad value, a
// tag never closed, a stray closer) stays in the text literally, so malformed input never breaks
// or hides text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Rgba8> color;  // none: the Text's colour
    float size = 0;              // 0: the Text's font size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string link;  // empty: not a link
};

namespace RichText {

// Consecutive characters with the same style form one run; empty input gives no runs.
std::vector<TextRun> Parse(std::string_view text);
// One run holding the text as it stands (the plain mode for player-written text).
std::vector<TextRun> Plain(std::string_view text);
// The text without its markup (what Parse would show).
std::string StripTags(std::string_view text);
// #rgb, #rrggbb, #rrggbbaa or a colour name; none when it does not parse.
std::optional<Rgba8> ParseColor(std::string_view value);

}  // namespace RichText

}  // namespace engine
