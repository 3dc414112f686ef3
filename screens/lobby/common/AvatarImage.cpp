/*
 * Turns an avatar text into a sprite on an image, by download or from the head atlas. Show picks
 * the way, and HeadIdOf supplies the table key for the atlas.
 */
#include "screens/lobby/common/AvatarImage.h"

#include <algorithm>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/ui/Image.h"
#include "net/NetManager.h"

namespace AvatarImage {

int HeadIdOf(const std::string& avatar)
{
    // At most nine digits keeps std::stoi within int (999999999 fits), and the digit test rejects
    // signs and spaces: "12" gives 12, "0" and "-5" give 1.
    if (avatar.empty() || avatar.find("Test") != std::string::npos || avatar.find("test") != std::string::npos ||
        avatar.size() > 9 || !std::all_of(avatar.begin(), avatar.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 1;
    const int id = std::stoi(avatar);
    return id < 2 ? 1 : id;
}

void Show(engine::Handle<engine::Image> image, const std::string& avatar, engine::Component* owner, bool keepOnEmpty)
{
    if (avatar.empty() && keepOnEmpty) return;
    // Tested before HeadIdOf, which would turn an address into head 1.
    if (avatar.find("http") != std::string::npos) {
        if (NetManager* net = NetManager::Instance())
            net->LoadSprite(
                avatar,
                [image](std::shared_ptr<engine::Bitmap> texture) {
                    if (engine::Image* target = image.Get()) target->SetSprite(EngineUtils::Texture2DToSprite(texture));
                },
                engine::Handle<engine::Component>(owner));
        return;
    }
    const Table::HeadCfg* row = Table::Find<Table::TbHead>(HeadIdOf(avatar));
    if (!row) return;
    // The image is captured as a handle and looked up on arrival, as it may be gone by then.
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Head, row->Path, [image](engine::SpritePtr sprite) {
        if (engine::Image* target = image.Get()) target->SetSprite(sprite);
    });
}

}  // namespace AvatarImage
