/*
 * Decides whether loaded bytes fit the kind the caller asked for, by validating UTF-8 or looking
 * at the leading bytes; nothing is parsed or decoded.
 */
#include "engine/content/ContentAsset.h"

#include "engine/Utf8.h"

namespace engine {

namespace {

std::string_view WithoutBom(std::string_view text)
{
    if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);
    return text;
}

}  // namespace

const char* ContentKindName(ContentKind kind)
{
    switch (kind) {
        case ContentKind::Bytes:
            return "bytes";
        case ContentKind::Text:
            return "text";
        case ContentKind::Template:
            return "template";
        case ContentKind::Image:
            return "image";
    }
    return "unknown";
}

std::string ContentKindError(ContentKind kind, std::string_view data)
{
    switch (kind) {
        case ContentKind::Bytes:
            return {};
        case ContentKind::Text:
            return Utf8::IsValid(data) ? std::string() : "not UTF-8 text";
        // Only the first character after an optional byte order mark and white space is tested, so
        // "{oops" passes here and can still be rejected by a parser.
        case ContentKind::Template: {
            if (!Utf8::IsValid(data)) return "not UTF-8 text";
            const std::string_view body = WithoutBom(data);
            const auto first = body.find_first_not_of(" \t\r\n");
            if (first == std::string_view::npos || body[first] != '{') return "not a template (a JSON object)";
            return {};
        }
        case ContentKind::Image:
            // substr stops at the end of the data, so a file shorter than the signature compares
            // unequal instead of being read past.
            if (data.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return {};
            if (data.substr(0, 3) == "\xff\xd8\xff") return {};
            return "not a PNG or JPEG image";
    }
    return "unknown kind";
}

}  // namespace engine
