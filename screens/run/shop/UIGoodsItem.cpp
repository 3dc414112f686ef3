/*
 * Shows one shop offer and opens its buy popup on a tap. SetData is called again whenever the
 * offer changes, so it resets what the previous offer left behind: the hero card, the visible
 * layout and the frame timer. The stored item and source are what OnClickBtn later passes to the
 * popup and what OnDiscount reprices. Awake adds the click listener, and Dispose removes it
 * together with the timer.
 */
#include "screens/run/shop/UIGoodsItem.h"

#include "content/helpers/GameUtilsContent.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/cards/HeroCardUI.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/shop/ItemIcon.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIFrameAnim.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

// The slot's button takes the tap: nothing drawn on the card may catch it.
void IgnorePointer(engine::SceneObject& object)
{
    for (engine::Graphic* graphic : object.GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
}

}  // namespace

void UIGoodsItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("clickBtn", clickBtn);
    properties.Read("itemName", itemName);
    properties.Read("itemPrice", itemPrice);
    properties.Read("itemIcon", itemIcon);
    properties.Read("cardui", cardui);
    properties.Read("goodObj", goodObj);
    properties.Read("frame", frame);
    properties.Read("heroObj", heroObj);
}

void UIGoodsItem::Awake()
{
    if (engine::Button* b = clickBtn.Get()) clickListener = b->onClick.AddListener(this, [this] { OnClickBtn(); });
}

void UIGoodsItem::SetData(ShopItemPtr item, ESourceType sourceType)
{
    // Hidden first because the slot is reused: a soldier card or an item that follows a hero must
    // not keep the hero card on top.
    SetActive(heroObj, false);
    eSourceType = sourceType;
    shopItem = std::move(item);
    if (!shopItem) return;
    SetText(itemPrice, std::to_string(shopItem->FinalPrice()));
    const EItemType kind = shopItem->ItemType();
    // The soldier card and the goods layout exclude each other. A hero uses the goods layout for
    // its name, with heroObj switched on as well.
    SetActive(cardui, kind == EItemType::Solider);
    SetActive(goodObj, kind != EItemType::Solider);
    switch (kind) {
        case EItemType::Hero:
            SetText(itemName, shopItem->heroInfo ? GameUtils::GetHeroQualityName(*shopItem->heroInfo) : "");
            if (engine::SceneObject* hero = heroObj.Get()) {
                if (HeroCardUI* card = hero->GetComponent<HeroCardUI>()) card->SetCard(shopItem->heroInfo);
                // Runs after SetCard, so graphics that the card adds while being filled are
                // covered too.
                IgnorePointer(*hero);
                hero->SetActive(true);
            }
            break;
        case EItemType::Solider:
            SetText(itemName, shopItem->Name());
            if (SoldierCardUI* card = cardui.Get()) {
                card->SetCard(shopItem->soliderCard, true, false);
                IgnorePointer(card->Object());
            }
            break;
        case EItemType::JinNang:
        case EItemType::ZhenTu:
        case EItemType::ZhengLing:
        case EItemType::Package:
        case EItemType::FaShu:
        case EItemType::Weapon:
            SetText(itemName, shopItem->Name());
            ItemIcon::Load(kind, shopItem->Icon(), itemIcon);
            break;
        default:
            SetText(itemName, "");
            break;
    }

    // The old loop goes before a new one starts; otherwise each refill of a tavern slot would add
    // one more replay per minute.
    Timer::Instance().RemoveTimer(timer);
    timer = 0;
    UIFrameAnim* anim = frame.Get();
    if (anim) anim->Object().SetActive(sourceType == ESourceType::Pub);
    if (anim && sourceType == ESourceType::Pub) {
        // Played by hand once, because the loop first fires only after FrameReplayMs, 60000 ms.
        PlayFrame();
        timer = Timer::Instance().AddLoop(
            FrameReplayMs, [this] { PlayFrame(); }, engine::Handle<UIGoodsItem>(this));
    }
}

void UIGoodsItem::PlayFrame()
{
    UIFrameAnim* anim = frame.Get();
    if (!anim) return;
    ++framePlays;
    anim->Object().SetActive(true);
    // The end callback gets its own handle, so it does nothing if the animation is destroyed
    // before it ends.
    engine::Handle<UIFrameAnim> shown = frame;
    anim->AddAnimPlayEndListener(
        [shown](const std::any&) {
            if (UIFrameAnim* ended = shown.Get()) {
                ended->Stop();
                ended->Object().SetActive(false);
            }
        },
        {});
    // Rewound before playing, so a replay starts at the first frame and not where the last one
    // stopped.
    anim->Rewind();
    anim->Play();
}

void UIGoodsItem::OnDiscount()
{
    if (shopItem) SetText(itemPrice, std::to_string(shopItem->FinalPrice()));
}

void UIGoodsItem::Dispose()
{
    Timer::Instance().RemoveTimer(timer);
    // Zeroed so a later call does not use an id that has already been released.
    timer = 0;
    if (engine::Button* b = clickBtn.Get()) b->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void UIGoodsItem::OnClickBtn()
{
    if (!shopItem) return;
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
    // The hero popup takes four arguments and the item popup six. The fifth, null here, is where
    // ShopPlane's pack offers pass their ad route.
    if (shopItem->ItemType() == EItemType::Hero)
        ui.Show(UIID::UIConfirmBuyHeroPanel, engine::Args::Of(shopItem, eSourceType, nullptr, nullptr));
    else
        ui.Show(UIID::UIConfirmBuyItemPanel, engine::Args::Of(shopItem, eSourceType, nullptr, nullptr, nullptr, false));
}
