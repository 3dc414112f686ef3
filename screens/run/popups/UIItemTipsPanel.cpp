/*
 * Shows the tip for an owned item next to the object that was tapped. Show keeps the item for the
 * two action handlers, fills the texts, chooses the hero or the plain layout, and then SetPosition
 * places the box and its pointer. It also closes the SoldierInfoShow panel if that is opening,
 * with or without an item. Selling and using are passed on to the managers, and the tip closes
 * afterwards whatever they answer.
 */
#include "screens/run/popups/UIItemTipsPanel.h"

#include <algorithm>

#include "battle/run/BattleManager.h"
#include "content/helpers/GameUtilsContent.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/guide/GuideManager.h"
#include "screens/run/popups/ItemTexts.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIImageList.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

// Star count that switches the frames in imageLists to their second variant.
constexpr int SixStars = 6;

void Place(const engine::Handle<engine::SceneObject>& object, engine::Vector2 at)
{
    if (engine::SceneObject* o = object.Get()) o->Rect().SetAnchoredPosition(at);
}

// For a component handle, this moves the object the component sits on. A SceneObject handle picks
// the plain overload above, because a non-template wins on an equal match.
template <class C>
void Place(const engine::Handle<C>& part, engine::Vector2 at)
{
    if (C* c = part.Get()) c->Object().Rect().SetAnchoredPosition(at);
}

}  // namespace

void UIItemTipsPanel::Deserialize(const engine::Properties& p)
{
    p.Read("sellBtn", sellBtn);
    p.Read("useBtn", useBtn);
    p.Read("closeBtn", closeBtn);
    p.Read("itemName", itemName);
    p.Read("content", content);
    p.Read("price", price);
    p.Read("rect", rect);
    p.Read("starRoot", starRoot);
    p.Read("lineTrs", lineTrs);
    p.Read("sanjiaoTrs", sanjiaoTrs);
    p.Read("imageLists", imageLists);
    p.Read("bgWidth", bgWidth);
    p.Read("btn1PosY", btn1PosY);
    p.Read("btn2PosY", btn2PosY);
}

void UIItemTipsPanel::Init()
{
    // Stores each button with its listener id, the pair Dispose needs to detach it. An empty
    // handle adds no entry.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (UIItemTipsPanel::*handler)()) {
        if (engine::Button* b = button.Get())
            bindings.emplace_back(button, b->onClick.AddListener(this, [this, handler] { (this->*handler)(); }));
    };
    bind(sellBtn, &UIItemTipsPanel::OnSell);
    bind(useBtn, &UIItemTipsPanel::OnUse);
    if (engine::Button* b = closeBtn.Get())
        bindings.emplace_back(closeBtn, b->onClick.AddListener(this, [this] { CloseUI(true); }));
}

void UIItemTipsPanel::Dispose()
{
    for (auto& [button, id] : bindings)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
    // With the list emptied, a repeated Dispose has nothing left to remove.
    bindings.clear();
}

void UIItemTipsPanel::Show(const engine::Args& args)
{
    // An argument of another type gives a null item, which also replaces the one from an earlier
    // show.
    item = args.Is<ShopItemPtr>(0) ? args.Get<ShopItemPtr>(0) : nullptr;
    const auto anchor = args.Is<engine::Handle<engine::SceneObject>>(1)
                            ? args.Get<engine::Handle<engine::SceneObject>>(1)
                            : engine::Handle<engine::SceneObject>();
    UIManager& ui = UIManager::Instance();
    if (!item) {
        if (ui.IsOpening(UIID::SoldierInfoShow)) ui.Close(UIID::SoldierInfoShow);
        return;
    }
    SetText(price, std::to_string(item->SellPrice()));
    SetText(content, item->Desc());
    // Other items get both buttons, use at btn1PosY and sell at btn2PosY. A hero has no use
    // button, so sell moves into its place at btn1PosY. The line and the description sit 45 units
    // lower for a hero (-166 against -121, -193 against -148), where the star row is shown as
    // well.
    if (item->ItemType() != EItemType::Hero) {
        SetText(itemName, item->Name());
        SetActive(useBtn, true);
        SetActive(starRoot, false);
        Place(sellBtn, {0, btn2PosY});
        Place(useBtn, {0, btn1PosY});
        Place(lineTrs, {0, -121});
        Place(content, {0, -148});
    } else {
        // Replaces the Desc text written above, which only the other kinds keep.
        SetText(content, ItemTexts::HeroDescription(*item));
        SetText(itemName, item->heroInfo ? GameUtils::GetHeroQualityName(*item->heroInfo) : "");
        SetActive(useBtn, false);
        Place(sellBtn, {0, btn1PosY});
        SetActive(starRoot, true);
        const Table::HeroCfg* row = HeroCollect::Instance().GetHero(item->ItemId());
        // A hero without a table row counts as 0 stars, which hides every child of the star row
        // instead of leaving the last hero's stars lit.
        const int stars = row ? row->Star : 0;
        if (engine::SceneObject* starRow = starRoot.Get())
            for (int i = 0; i < starRow->ChildCount(); ++i) starRow->GetChild(i)->SetActive(i < stars);
        for (const auto& list : imageLists)
            if (UITools::UIImageList* frames = list.Get()) frames->SetData(stars == SixStars ? 1 : 0, false);
        Place(lineTrs, {0, -166});
        Place(content, {0, -193});
    }
    // Without a live anchor the box and pointer stay where they last were.
    if (const engine::SceneObject* at = anchor.Get()) SetPosition(*at);
    if (ui.IsOpening(UIID::SoldierInfoShow)) ui.Close(UIID::SoldierInfoShow);
}

// Centres the box on the anchor, then pulls it in from the screen edges and finally limits it to
// BoxLimit. With width 340 the halves are 540 and 170: an anchor at 500 would reach 670, so x
// becomes 370 - 30 = 340. An anchor at 365 reaches only 535 and passes the edge test, but the last
// clamp brings it to 360.
float UIItemTipsPanel::BoxX(float anchorX, int boxWidth)
{
    const int halfScreen = CanvasWidth / 2;
    const int halfBox = boxWidth / 2;
    float x = anchorX;
    if (x - static_cast<float>(halfBox) < static_cast<float>(-halfScreen))
        x = static_cast<float>(-halfScreen + halfBox) + EdgeMargin;
    if (x + static_cast<float>(halfBox) > static_cast<float>(halfScreen))
        x = static_cast<float>(halfScreen - halfBox) - EdgeMargin;
    return std::clamp(x, -BoxLimit, BoxLimit);
}

void UIItemTipsPanel::SetPosition(const engine::SceneObject& anchor)
{
    // The same world point is converted once for the box and once for the pointer, because
    // anchored positions are relative to the parent and the two may have different parents. An
    // object without a parent uses its own space.
    const engine::Vector3 world = engine::WorldPosition(anchor);
    if (engine::SceneObject* box = rect.Get()) {
        const engine::SceneObject* parent = box->Parent() ? box->Parent() : box;
        const engine::Vector2 local = EngineUtils::Screen2UIPos(*parent, world);
        box->Rect().SetAnchoredPosition({BoxX(local.x, bgWidth), local.y - BoxBelowAnchor});
    }
    if (engine::SceneObject* pointer = sanjiaoTrs.Get()) {
        const engine::SceneObject* parent = pointer->Parent() ? pointer->Parent() : pointer;
        const engine::Vector2 local = EngineUtils::Screen2UIPos(*parent, world);
        // Only x follows the anchor, so the pointer stays at height 0 in its parent. A local x of
        // 150 is held at 120.
        pointer->Rect().SetAnchoredPosition({std::clamp(local.x, -PointerLimit, PointerLimit), 0});
    }
}

void UIItemTipsPanel::OnSell()
{
    ShopManager::Instance().SellItem(item);
    CloseUI(true);
}

void UIItemTipsPanel::OnUse()
{
    // A false answer from UsetItem is reported to the tutorial as a refused action before the tip
    // closes.
    if (!BattleManager::Instance().UsetItem(item, false)) GuideManager::Instance().RefuseAction();
    CloseUI(true);
}
