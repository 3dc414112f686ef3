/*
 * Fills one bag slot with an item and opens the tips panel for it on a tap. SetData stores the
 * item and starts loading its icon, while the listener added in Start reads the stored item at tap
 * time, so refilling the slot needs no new listener.
 */
#include "screens/run/popups/UIBagItem.h"

#include "config/TableLookup.h"
#include "core/assets/AaMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIBagItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("btn", btn);
    properties.Read("ima", ima);
}

void UIBagItem::Start()
{
    engine::Button* b = btn.Get();
    if (!b) return;
    b->onClick.AddListener(this, [this] {
        if (!item || !Object().ActiveInHierarchy()) return;
        UIManager& ui = UIManager::Instance();
        // An open tips panel is closed first, so a tap on another slot goes through a new Show
        // with that slot's item and object.
        if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
        ui.Show(UIID::UIItemTipsPanel, engine::Args::Of(item, engine::Handle<engine::SceneObject>(&Object())));
    });
}

void UIBagItem::SetData(ShopItemPtr shopItem)
{
    item = std::move(shopItem);
    if (!item) return;
    AtlasName atlas = AtlasName::ZhenTu;
    std::string picture;
    if (item->ItemType() == EItemType::ZhenTu) {
        if (const Table::ZhenTuCfg* row = Table::Find<Table::TbZhenTu>(item->ItemId())) picture = row->Image;
    } else if (item->ItemType() == EItemType::JinNang) {
        atlas = AtlasName::JinNang;
        if (const Table::JinNangCfg* row = Table::Find<Table::TbJinNang>(item->ItemId())) picture = row->Image;
    }
    if (picture.empty()) return;
    // The callback holds a handle to the image instead of this slot, so an answer that comes after
    // the image is gone sets nothing.
    engine::Handle<engine::Image> icon = ima;
    AaMgr::Instance().LoadSpriteAtlasAsync(atlas, picture, [icon](engine::SpritePtr sprite) {
        if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
    });
}
