/*
 * Turns an entry's record into a sprite request and hands the result to callbacks. Load picks the
 * loader by the record's source, and the kinds drawn from lists first get their name through
 * ListedName. Because a result may come after the widget has been redrawn, DrawStamp wraps
 * callbacks so that they act only for the newest draw.
 */
#include "screens/lobby/book/BookPicture.h"

#include <utility>

#include "core/assets/AaMgr.h"
#include "core/assets/ModelNameEnum.h"
#include "core/helpers/GameUtils.h"
#include "core/log/RyxDebug.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"

namespace BookPicture {

namespace {

// An index outside the list is logged and gives an empty name, which Load takes as nothing to
// fetch.
std::string At(const std::vector<std::string>& list, int index, const char* what)
{
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    RyxDebug::LogError(std::string("图鉴图片缺少 ") + what + " 第 " + std::to_string(index) + " 张");
    return {};
}

}  // namespace

std::string ListedName(const BookEntry::Record& record, const SpriteLists& lists)
{
    using BookEntry::PictureSource;
    switch (record.source) {
        case PictureSource::Strength:
            return At(lists.strength, record.index, "strengCardSprites");
        case PictureSource::WaxSeal:
            return At(lists.waxSeal, record.index, "waxCardSprites");
        case PictureSource::HeroWeapon:
            return At(lists.heroWeapon, record.index, "bossWeaponSprites");
        case PictureSource::SoldierWeapon:
            return At(lists.soldierWeapon, record.index, "soliderWeaponSprites");
        default:
            return {};
    }
}

void Load(const BookEntry::Record& record, const SpriteLists& lists, std::function<void(engine::SpritePtr)> deliver,
          std::function<void(engine::SpritePtr)> frame)
{
    using BookEntry::PictureSource;
    switch (record.source) {
        case PictureSource::None:
            return;
        case PictureSource::Atlas:
            AaMgr::Instance().LoadSpriteAtlasAsync(record.atlas, record.sprite, deliver);
            return;
        case PictureSource::Boss: {
            const std::string framePath(GameUtils::GetBossQualityBg(record.level));
            // The frame is requested only when the boss picture has completed, so it is delivered
            // second. Its path is worked out beforehand and captured by value, because the record
            // is a reference that may be gone by then.
            AaMgr::Instance()
                .LoadHeroSpriteAsync(ModelNameEnum::Battle, record.sprite)
                .OnComplete([deliver, frame, framePath](const engine::Async<engine::SpritePtr>& op) {
                    if (deliver) deliver(op.Result());
                    if (frame) AaMgr::Instance().LoadSpriteAsync(framePath, frame);
                });
            return;
        }
        default: {
            const std::string name = ListedName(record, lists);
            // Without a name deliver is never called, so the caller's image keeps what it had.
            if (name.empty()) return;
            engine::SpriteSource::Resolve(name, [deliver](engine::SpritePtr sprite) {
                if (deliver) deliver(std::move(sprite));
            });
        }
    }
}

void Show(engine::Image* image, const engine::SpritePtr& sprite, const std::string& name)
{
    if (!image) return;
    if (sprite)
        image->SetSprite(sprite);
    else
        image->SetMissingSprite(name);
}

}  // namespace BookPicture

std::function<bool()> DrawStamp::Guard(int draw) const
{
    // The counter is held weakly, so a pending callback does not keep it alive: once its owner is
    // gone the lock fails and the guard answers false. A callback made for draw 3 stops matching
    // as soon as Next moves the counter to 4.
    return [counter = std::weak_ptr<int>(latest), draw] {
        const std::shared_ptr<int> now = counter.lock();
        return now && *now == draw;
    };
}

std::function<void(engine::SpritePtr)> DrawStamp::Into(int draw, engine::Handle<engine::Image> image) const
{
    return [latestDraw = Guard(draw), image](engine::SpritePtr sprite) {
        engine::Image* shown = image.Get();
        // The image may be gone while its widget still lives, so it is checked apart from the
        // stamp.
        if (shown && sprite && latestDraw()) shown->SetSprite(std::move(sprite));
    };
}
