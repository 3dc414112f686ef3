/*
 * Turns an avatar string into a sprite on an image, through either a network download or the head
 * table and its atlas. Both paths finish in a callback that may run after the image is gone, so
 * they hold a handle instead of the reference.
 */
#include "screens/account/AvatarImage.h"

#include "config/DataManager.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/codecs/DelimitedText.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "net/NetManager.h"

namespace AvatarImage {

void Draw(engine::Image& image, const std::string& avatar)
{
    if (avatar.empty()) return;
    engine::Handle<engine::Image> target(&image);
    // Matches "http" anywhere in the string, not only at its start.
    if (avatar.find("http") != std::string::npos) {
        // The default head until the picture arrives, and for good when it is refused or fails.
        Draw(image, DefaultHead);
        NetManager* net = NetManager::Instance();
        if (!net) return;
        net->LoadSprite(
            avatar,
            [target](std::shared_ptr<engine::Bitmap> texture) {
                if (engine::Image* shown = target.Get()) shown->SetSprite(EngineUtils::Texture2DToSprite(texture));
            },
            engine::Handle<engine::Component>(&image));
        return;
    }
    const Table::TbHead* heads = Table::DataManager::Instance().GetData<Table::TbHead>();
    if (!heads) return;
    // Text that does not parse as a number counts as 1, so "abc" and "0" both end at head 1.
    int id = static_cast<int>(DelimitedText::ParseInt64(avatar).value_or(1));
    if (id < 2) id = 1;
    const Table::HeadCfg* row = heads->GetOrDefault(id);
    if (!row) {
        RyxDebug::LogWarning("头像不在头像表中: " + avatar);
        row = heads->GetOrDefault(1);
    }
    // Head 1 itself can be absent from the table; the image then keeps what it showed.
    if (!row) return;
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Head, row->Path, [target](engine::SpritePtr sprite) {
        if (engine::Image* shown = target.Get()) shown->SetSprite(std::move(sprite));
    });
}

}  // namespace AvatarImage
