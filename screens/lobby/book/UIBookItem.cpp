/*
 * Draws a book entry as a name, a picture and a background, with the look chosen by the picture
 * source that BookEntry::Describe reports. SetData puts the row back to a neutral scale, takes a
 * draw number and loads the picture with a callback that checks this number, so only the latest
 * draw puts its picture in. The background shows fully behind atlas and wax seal pictures and is
 * made clear behind the others. Dispose unbinds the tap and outdates pictures still loading.
 */
#include "screens/lobby/book/UIBookItem.h"

#include <utility>

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIBookItem::Deserialize(const engine::Properties& p)
{
    p.Read("itemName", itemName);
    p.Read("item", item);
    p.Read("itemBg", itemBg);
    p.Read("bossDi", bossDi);
    p.Read("btn", btn);
    p.Read("strengCardSprites", strengCardSprites);
    p.Read("waxCardSprites", waxCardSprites);
    p.Read("bossWeaponSprites", bossWeaponSprites);
    p.Read("solidereWeaponSprites", solidereWeaponSprites);
}

void UIBookItem::SetData(UIBookDataPtr data)
{
    uiBookData = std::move(data);
    if (engine::Button* b = btn.Get()) {
        // A row drawn again without going through the pool keeps one binding, not two.
        if (clickBinding >= 0) b->onClick.RemoveListener(clickBinding);
        clickBinding = b->onClick.AddListener(this, [this] { OnClickBtn(); });
    }
    // Read before anything changes it, because later only the alpha is replaced and red, green and
    // blue are written back as found. White stands in when the row has no background.
    const engine::Color background = itemBg ? itemBg->GetColor() : engine::Color::White();
    // Undoes the wax seal scale; without this a row that last showed a seal would draw its next
    // picture at the seal's size.
    if (engine::Image* picture = item.Get()) picture->Object().Rect().SetLocalScale({1.f, 1.f, 1.f});
    // Taken before the early returns, so that a row given no entry, or one without a picture
    // source, also drops the pictures of its previous entry.
    const int draw = stamp.Next();
    if (!uiBookData) return;

    const BookEntry::Record record = BookEntry::Describe(*uiBookData);
    if (record.source == BookEntry::PictureSource::None) return;
    if (engine::Text* label = itemName.Get()) label->SetText(record.name);

    engine::Handle<UIBookItem> self(this);
    // Holds the row by handle because it can also run from a load callback, when the row may
    // already be destroyed.
    auto setBackground = [self, background](float alpha) {
        if (UIBookItem* row = self.Get(); row && row->itemBg)
            row->itemBg->SetColor({background.r, background.g, background.b, alpha});
    };
    const std::string listed =
        BookPicture::ListedName(record, {strengCardSprites, waxCardSprites, bossWeaponSprites, solidereWeaponSprites});
    // Captures copies of the name and the source, since the locals of SetData may be gone when the
    // sprite arrives. The native size is taken after Show, because it comes from the sprite just
    // put in.
    auto deliver = [self, draw, listed, source = record.source](engine::SpritePtr sprite) {
        UIBookItem* row = self.Get();
        if (!row || !row->stamp.IsLatest(draw)) return;
        engine::Image* picture = row->item.Get();
        BookPicture::Show(picture, sprite, listed);
        if (picture && source == BookEntry::PictureSource::WaxSeal) picture->SetNativeSize();
    };
    // The four lists stand in the same order here as in the ListedName call above; a change to one
    // has to be made in the other.
    const BookPicture::SpriteLists lists{strengCardSprites, waxCardSprites, bossWeaponSprites, solidereWeaponSprites};

    switch (record.source) {
        case BookEntry::PictureSource::Boss: {
            auto afterBoss = [deliver, setBackground](engine::SpritePtr sprite) {
                deliver(std::move(sprite));
                setBackground(0.f);
            };
            // The boss backdrop loads under the same draw number as the picture, so a newer draw
            // outdates both. A row without that image passes null.
            BookPicture::Load(record, lists, afterBoss, bossDi ? stamp.Into(draw, bossDi) : nullptr);
            return;
        }
        // The scale is applied at once, before the sprite arrives, and lasts until the next
        // SetData puts it back to 1.
        case BookEntry::PictureSource::WaxSeal:
            if (engine::Image* picture = item.Get())
                picture->Object().Rect().SetLocalScale({WaxSealScale, WaxSealScale, WaxSealScale});
            BookPicture::Load(record, lists, deliver);
            setBackground(1.f);
            return;
        case BookEntry::PictureSource::Atlas:
            BookPicture::Load(record, lists, deliver);
            setBackground(1.f);
            return;
        default:  // enhancements and weapons stand on a clear background
            BookPicture::Load(record, lists, deliver);
            setBackground(0.f);
            return;
    }
}

void UIBookItem::OnClickBtn()
{
    // Passes the shared entry itself, not a copy of its data.
    UIManager::Instance().Show(UIID::UIBookItemTipsPanel, engine::Args::Of(uiBookData));
}

// After this the row can be filled again: -1 tells the next SetData that there is no listener to
// remove, and the invalidated stamp makes late deliveries return without drawing.
void UIBookItem::Dispose()
{
    if (engine::Button* b = btn.Get(); b && clickBinding >= 0) b->onClick.RemoveListener(clickBinding);
    clickBinding = -1;
    stamp.Invalidate();
}
