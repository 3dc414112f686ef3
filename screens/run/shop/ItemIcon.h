#pragma once
// The atlas that holds an offer's icon, by the offer's kind; none for kinds drawn otherwise (heroes,
// soldier cards, bosses).
#include <optional>

#include "content/shop/EItemType.h"
#include "core/assets/AtlasName.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

namespace ItemIcon {

std::optional<AtlasName> AtlasOf(EItemType kind);
// Loads the named sprite of the kind's atlas into the image when it arrives; false for a kind without
// an atlas or an empty name.
bool Load(EItemType kind, const std::string& sprite, engine::Handle<engine::Image> image);

}  // namespace ItemIcon
