/*
 * Converts colours between float channels and hex text, one byte per channel, so a round trip
 * keeps a channel only to the nearest 1/255.
 */
#include "engine/Math.h"

#include <cstdio>

namespace engine {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ToByte(float channel)
{
    // Adding 0.5 makes the cut round to nearest: 0.5 gives 128, written 80. Clamping first keeps
    // it to two digits.
    return static_cast<int>(Clamp01(channel) * 255.f + 0.5f);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour.
    float channels[4] = {0.f, 0.f, 0.f, 1.f};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const
{
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return buffer;
}

}  // namespace engine
