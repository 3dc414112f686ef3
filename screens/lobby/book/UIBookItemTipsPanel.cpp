/*
 * Shows one book entry enlarged, with its name and description. Show turns the entry into a
 * BookEntry::Record whose source picks the branch: a boss uses the pair boss and bossDi, other
 * sources the single image item, placed by kind. Texts change at once, while sprites arrive
 * through callbacks tied to a draw number from stamp, so a late sprite of an earlier entry is
 * dropped. Init starts the glow and binds the tap, and Dispose undoes both.
 */
#include "screens/lobby/book/UIBookItemTipsPanel.h"

#include <utility>

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/book/BookGlow.h"

namespace {

using BookEntry::PictureSource;

// Where the picture stands and how it is sized, by kind.
struct Placement {
    engine::Vector3 scale;
    engine::Vector2 position;
    bool nativeSize;       // sized to its sprite once the sprite is set
    engine::Vector2 size;  // otherwise this size
};

// Strength and weapon cards get a fixed size: 180 by 240 at scale 1.7 comes to 306 by 408. Other
// kinds take their sprite's size times the scale. The default repeats ItemScale and ItemPosition,
// so a change to either constant needs the same change here.
Placement PlacementOf(EBookType type)
{
    constexpr engine::Vector3 atlasScale{2.5f, 2.5f, 2.5f};
    constexpr engine::Vector3 flat{1.7f, 1.7f, 0.f};
    constexpr engine::Vector2 card{180.f, 240.f};
    switch (type) {
        case EBookType::JinNang:
            return {atlasScale, {0.f, 468.f}, true, {}};
        case EBookType::Strength:
        case EBookType::Weapon:
            return {flat, {0.f, 485.f}, false, card};
        case EBookType::WaxSeal:
            return {{3.2f, 3.2f, 3.2f}, {0.f, 434.f}, true, {}};
        case EBookType::Package:
            return {atlasScale, {0.f, 423.f}, true, {}};
        case EBookType::GongPin:
            return {atlasScale, {0.f, 500.f}, true, {}};
        default:
            return {atlasScale, {0.f, 450.f}, true, {}};
    }
}

void SetShown(const engine::Handle<engine::Image>& image, bool on)
{
    if (engine::Image* i = image.Get()) i->Object().SetActive(on);
}

}  // namespace

void UIBookItemTipsPanel::Deserialize(const engine::Properties& p)
{
    p.Read("guang", guang);
    p.Read("itemName", itemName);
    p.Read("itemDes", itemDes);
    p.Read("item", item);
    p.Read("boss", boss);
    p.Read("bossDi", bossDi);
    p.Read("btn", btn);
    p.Read("strengCardSprites", strengCardSprites);
    p.Read("waxCardSprites", waxCardSprites);
    p.Read("bossWeaponSprites", bossWeaponSprites);
    p.Read("soliderWeaponSprites", soliderWeaponSprites);
}

void UIBookItemTipsPanel::Init()
{
    // The glow is keyed by this object's name and Dispose stops it by that name, so the object
    // must not be renamed in between.
    BookGlow::Spin(guang.Get(), Object().Name());
    if (engine::Button* b = btn.Get()) clickBinding = b->onClick.AddListener(this, [this] { OnClickBtn(); });
}

void UIBookItemTipsPanel::Dispose()
{
    if (engine::Button* b = btn.Get(); b && clickBinding >= 0) b->onClick.RemoveListener(clickBinding);
    clickBinding = -1;
    BookGlow::Stop(Object().Name());
}

void UIBookItemTipsPanel::OnClickBtn()
{
    CloseUI(true);
}

void UIBookItemTipsPanel::Show(const engine::Args& args)
{
    // The type test comes first, so Get is reached only with a matching argument; a null entry is
    // turned away too, since Describe below needs a real one.
    if (!args.Is<UIBookDataPtr>(0) || !args.Get<UIBookDataPtr>(0)) return;
    uiBookData = args.Get<UIBookDataPtr>(0);
    engine::Image* picture = item.Get();
    if (picture) {
        picture->Object().Rect().SetLocalScale({ItemScale, ItemScale, ItemScale});
        picture->Object().Rect().SetAnchoredPosition(ItemPosition);
    }
    const BookEntry::Record record = BookEntry::Describe(*uiBookData);
    if (record.source == PictureSource::None) return;

    const bool isBoss = record.source == PictureSource::Boss;
    SetShown(boss, isBoss);
    SetShown(bossDi, isBoss);
    SetShown(item, !isBoss);
    if (engine::Text* name = itemName.Get()) name->SetText(record.name);
    if (engine::Text* des = itemDes.Get()) des->SetText(record.description);

    const int draw = stamp.Next();
    engine::Handle<UIBookItemTipsPanel> self(this);
    const BookPicture::SpriteLists lists{strengCardSprites, waxCardSprites, bossWeaponSprites, soliderWeaponSprites};
    if (isBoss) {
        // Only the frame is placed here; boss keeps the scale and position it already has.
        if (engine::Image* frame = bossDi.Get()) {
            frame->Object().Rect().SetLocalScale({1.7f, 1.7f, 0.f});
            frame->Object().Rect().SetAnchoredPosition({0.f, 485.f});
        }
        BookPicture::Load(record, lists, stamp.Into(draw, boss), stamp.Into(draw, bossDi));
        return;
    }

    const Placement place = PlacementOf(uiBookData->EBookType());
    if (picture) {
        picture->Object().Rect().SetLocalScale(place.scale);
        picture->Object().Rect().SetAnchoredPosition(place.position);
        if (!place.nativeSize) picture->Object().Rect().SetSizeDelta(place.size);
    }
    const std::string listed = BookPicture::ListedName(record, lists);
    // The callback captures copies of what it needs, because uiBookData may belong to a newer Show
    // by the time it runs. If draw 4 is still loading when draw 5 is taken, IsLatest(4) fails and
    // item is left alone.
    BookPicture::Load(record, lists, [self, draw, listed, native = place.nativeSize](engine::SpritePtr sprite) {
        UIBookItemTipsPanel* tips = self.Get();
        if (!tips || !tips->stamp.IsLatest(draw)) return;
        engine::Image* shown = tips->item.Get();
        BookPicture::Show(shown, sprite, listed);
        // A missing sprite keeps the current size, as there is nothing to measure.
        if (shown && native && sprite) shown->SetNativeSize();
    });
}
