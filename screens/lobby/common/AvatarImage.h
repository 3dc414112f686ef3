#pragma once
// A player's avatar into an image: a text with "http" is a picture address, downloaded (a failed
// download leaves the image as it was); any other text is a head id of the head table, 1 for one
// below 2, for a text that is no number and for a test account's; a head id without a row changes
// nothing. An empty text changes nothing when keepOnEmpty is set, else shows head 1.
#include <string>

#include "engine/scene/Handle.h"

namespace engine {
class Component;
class Image;
}  // namespace engine

namespace AvatarImage {

int HeadIdOf(const std::string& avatar);
void Show(engine::Handle<engine::Image> image, const std::string& avatar, engine::Component* owner,
          bool keepOnEmpty = false);

}  // namespace AvatarImage
