#pragma once
// Draws a player's avatar string into an image: an address (it contains "http") shows the default head
// at once and the downloaded picture when it arrives (an address that is not https, a download that
// fails, is late or too large keep the default head); anything else is a head id, ids below 2 showing
// head 1 and an id the head table lacks showing head 1 too.
#include <string>

namespace engine {
class Image;
}

namespace AvatarImage {

inline constexpr const char* DefaultHead = "1";

void Draw(engine::Image& image, const std::string& avatar);

}  // namespace AvatarImage
