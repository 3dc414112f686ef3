/*
 * Picks the sprite atlas for a shop item's kind and loads its icon asynchronously into an image
 * the caller names by handle.
 */
#include "screens/run/shop/ItemIcon.h"

#include "core/assets/AaMgr.h"
#include "engine/ui/Image.h"

namespace ItemIcon {

std::optional<AtlasName> AtlasOf(EItemType kind)
{
    switch (kind) {
        case EItemType::JinNang:
            return AtlasName::JinNang;
        case EItemType::ZhenTu:
            return AtlasName::ZhenTu;
        case EItemType::ZhengLing:
            return AtlasName::ZhengLing;
        case EItemType::Package:
            return AtlasName::LiHe;
        case EItemType::FaShu:
            return AtlasName::FaShu;
        case EItemType::Weapon:
            return AtlasName::Weapon;
        case EItemType::GongPin:
            return AtlasName::GongPin;
        default:
            return std::nullopt;
    }
}

bool Load(EItemType kind, const std::string& sprite, engine::Handle<engine::Image> image)
{
    const std::optional<AtlasName> atlas = AtlasOf(kind);
    if (!atlas || sprite.empty()) return false;
    // The true returned below only says the request was made, since the sprite comes later. The
    // callback holds a handle, not a pointer, so an image destroyed in the meantime is skipped.
    AaMgr::Instance().LoadSpriteAtlasAsync(*atlas, sprite, [image](engine::SpritePtr loaded) {
        if (engine::Image* target = image.Get()) target->SetSprite(loaded);
    });
    return true;
}

}  // namespace ItemIcon
