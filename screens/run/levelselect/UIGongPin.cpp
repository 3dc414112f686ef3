/*
 * Fills one tribute icon from its table row and opens the item panel for it on a tap; RefreshInfo
 * stores the id that GongPinBtn later uses, so it has to run before a tap means anything.
 */
#include "screens/run/levelselect/UIGongPin.h"

#include "content/shop/ShopItem.h"
#include "content/tributes/GongPinCollect.h"
#include "core/assets/AaMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIGongPin::Deserialize(const engine::Properties& properties)
{
    properties.Read("gongPinImg", gongPinImg);
    properties.Read("gongPinTxt", gongPinTxt);
    properties.Read("btn", btn);
}

void UIGongPin::Start()
{
    if (engine::Button* b = btn.Get()) b->onClick.AddListener(this, [this] { GongPinBtn(); });
}

void UIGongPin::RefreshInfo(int32_t id)
{
    gongPinID = id;
    const Table::GongPinCfg* row = GongPinCollect::Instance().GetGongPinCard(id);
    RunWidgets::SetText(gongPinTxt, row ? row->LabelName : std::string());
    if (row) {
        // The load ends later, so the callback keeps a handle to the image and not this component,
        // and does nothing if the image is gone by then.
        engine::Handle<engine::Image> icon = gongPinImg;
        AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::GongPin, row->LabelImage, [icon](engine::SpritePtr sprite) {
            if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
        });
    }
    Object().SetActive(true);
}

void UIGongPin::GongPinBtn()
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
    auto item = std::make_shared<ShopItem>(gongPinID, EItemType::GongPin);
    // The arguments are positional: the three empty values keep false in sixth place.
    ui.Show(UIID::UIConfirmBuyItemPanel,
            engine::Args::Of(item, ESourceType::Null, std::any(), std::any(), std::any(), false));
}
