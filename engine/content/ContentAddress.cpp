/*
 * Tests an address from the outside in, first as a whole, then byte by byte, then segment by
 * segment between slashes, and returns a message for the first fault it meets.
 */
#include "engine/content/ContentAddress.h"

namespace engine {

namespace {

constexpr std::size_t MaxAddressLength = 1024;

std::string Refuse(std::string_view address, std::string_view why)
{
    return "content address \"" + std::string(address) + "\" refused: " + std::string(why);
}

}  // namespace

std::string ContentAddressError(std::string_view address)
{
    if (address.empty()) return Refuse(address, "empty");
    if (address.size() > MaxAddressLength) return Refuse(address.substr(0, 64), "longer than 1024 characters");
    if (address.front() == '/') return Refuse(address, "absolute path");
    for (unsigned char c : address) {
        if (c == '\\') return Refuse(address, "backslash");
        if (c < 0x20 || c == 0x7f) return Refuse(address, "control character");
    }
    std::size_t start = 0;
    // The bound includes size(), so whatever follows a final slash is a segment too: "a/" gives
    // "a", then an empty segment at 2, and is refused.
    while (start <= address.size()) {
        std::size_t end = address.find('/', start);
        if (end == std::string_view::npos) end = address.size();
        const std::string_view segment = address.substr(start, end - start);
        if (segment == "..") return Refuse(address, "\"..\" climbs out of the catalogue");
        if (segment.empty()) return Refuse(address, "empty path segment");
        if (segment == ".") return Refuse(address, "\".\" path segment");
        start = end + 1;
    }
    return {};
}

}  // namespace engine
