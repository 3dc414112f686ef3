#include "engine/content/ContentAsset.h"

namespace engine {

namespace {

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        static constexpr std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += extra + 1;
    }
    return true;
}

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
            return IsUtf8(data) ? std::string() : "not UTF-8 text";
        case ContentKind::Template: {
            if (!IsUtf8(data)) return "not UTF-8 text";
            const std::string_view body = WithoutBom(data);
            const auto first = body.find_first_not_of(" \t\r\n");
            if (first == std::string_view::npos || body[first] != '{') return "not a template (a JSON object)";
            return {};
        }
        case ContentKind::Image:
            if (data.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return {};
            if (data.substr(0, 3) == "\xff\xd8\xff") return {};
            return "not a PNG or JPEG image";
    }
    return "unknown kind";
}

}  // namespace engine
