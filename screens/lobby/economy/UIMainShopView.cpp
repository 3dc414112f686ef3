/*
 * Fills the shop's offer slots from the game configuration and switches the tab on and off.
 * ShowUI(true) builds the offer table anew and gives the i-th offer to the i-th item, so the two
 * orders must agree. The return button hides the tab through ShowUI(false) and then hands control
 * back to the main panel.
 */
#include "screens/lobby/economy/UIMainShopView.h"

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "screens/lobby/UIMainPanel.h"
#include "screens/lobby/economy/MainShopItem.h"

void UIMainShopView::Deserialize(const engine::Properties& p)
{
    p.Read("mainPanel", mainPanel);
    p.Read("returnBtn", returnBtn);
    p.Read("shopItemSRect", shopItemSRect);
    p.Read("mainShopItems", mainShopItems);
}

void UIMainShopView::Awake()
{
    if (engine::Button* b = returnBtn.Get()) returnListener = b->onClick.AddListener(this, [this] { ReturnBtn(); });
}

void UIMainShopView::OnDestroy()
{
    if (engine::Button* b = returnBtn.Get()) b->onClick.RemoveListener(returnListener);
}

void UIMainShopView::ShowUI(bool show)
{
    if (show) {
        // Puts the content back at its origin, so the tab opens unscrolled.
        if (engine::SceneObject* content = shopItemSRect.Get()) content->Rect().SetAnchoredPosition({0, 0});
        const GameConfiguredMgr& c = GameConfiguredMgr::Instance();
        // One offer gives buyNum of buy for changeNum of change. The video offers have Null and 0
        // as their price and a daily limit in expendCount; the exchanges carry -1 there.
        struct Offer {
            MoneyEnum buy;
            int buyNum;
            MoneyEnum change;
            int changeNum;
            int expendCount;
        };
        // The fourth offer is scaled to a price of 10: with diamToIngot at 5 it gives 50 JinTiao
        // for 10 ZuanShi.
        const Offer offers[] = {
            {MoneyEnum::JinTiao, c.adToIngot, MoneyEnum::Null, 0, c.adToIngotLimit},
            {MoneyEnum::ZuanShi, c.adToDiam, MoneyEnum::Null, 0, c.adToDiamLimit},
            {MoneyEnum::ZuanShi, c.lxSellDiam, MoneyEnum::LanXingFu, 1, -1},
            {MoneyEnum::JinTiao, c.diamToIngot * 10, MoneyEnum::ZuanShi, 10, -1},
            {MoneyEnum::LanXingFu, 1, MoneyEnum::ZuanShi, c.diamBuyLx, -1},
            {MoneyEnum::MianGuangQuan, 1, MoneyEnum::ZuanShi, c.diamToAdCard, -1},
        };
        // Stops at the shorter of the two lists, and an empty handle skips its offer without
        // shifting the later ones.
        for (size_t i = 0; i < std::size(offers) && i < mainShopItems.size(); ++i) {
            const Offer& o = offers[i];
            if (MainShopItem* item = mainShopItems[i].Get())
                item->RefreshMainShopItem(o.buy, o.buyNum, o.change, o.changeNum, o.expendCount);
        }
    }
    Object().SetActive(show);
}

void UIMainShopView::ReturnBtn()
{
    ShowUI(false);
    if (UIMainPanel* panel = mainPanel.Get()) {
        panel->OnClickMain();
        panel->CloseShopPlane();
    }
}
