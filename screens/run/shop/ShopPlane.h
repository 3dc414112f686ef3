#pragma once
// The shop plane of the run screen, between fights: the decree slot, the package row and the tavern
// of the in-run shop, the paid tavern refresh, the deck count, the next button back to the level
// select, and the run's ad-funded offers (three packs, the tavern lock, one more hero slot, tavern
// slot or strategy-card slot). It owns no shop rule: it reads ShopManager, opens the buy popups and
// calls the shop.
//
// Each ad offer is used once per run (its flag in the run record) and shows only while a video or
// enough gold bars are available. An offer whose grant would do nothing is refused before any video
// or server call, so nothing is spent for it.
#include <string>
#include <vector>

#include "battle/run/BattleManager.h"
#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "net/AdManager.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Text;
}  // namespace engine
class ShopManager;
class UIGoodsItem;

class ShopPlane : public engine::Component {
public:
    static constexpr uint32_t GuideDelayMs = 210;
    static constexpr int GuideGroups[] = {9, 16};
    static constexpr const char* RefreshShortMessage = "金币不够不能刷新!";

    engine::Handle<engine::Button> nextBtn, refreshBtn, cardInfoBtn, shopDiBtn;
    engine::Handle<engine::Button> adJinNangPackBtn, adZhenFaPackBtn, adHeroPackBtn, adRefreshPubBtn, adLockPubBtn,
        adPubCountBtn, adHeroAddMaxNumBtn, adJinNangMaxBtn, adPlayCardMaxBtn;
    engine::Handle<engine::Text> refreshCoinText, cardInfoText;
    std::vector<engine::Handle<UIGoodsItem>> zhengLingItems, baiHuoItems, pubItems;
    engine::Handle<engine::GridLayoutGroup> pubRoot;
    std::vector<std::string> sprites;
    ShopManager* shopManager = nullptr;

    void Init();
    void StartGuide();
    void RefreshUI(const engine::Args& args = {});
    void Dispose();

    void OnShopRefresh(const engine::Args& args = {});
    void OnDiscount(const engine::Args& args = {});
    void RefreshCardPileBtnNum(const engine::Args& args = {});
    void RefreshAdBtnShow(const engine::Args& args = {});
    void RefreshAddPubCountBtn();
    void RefreshAdJinNangMaxBtn();
    void RefreshAdPlayCardMaxBtn();

    void OpenLevelSelectUI();
    void OnRefreshBtn();
    void SoldierBtn();
    void OnShopDiBtn();

    // The tavern grid's horizontal spacing for this many offers; other counts keep the current one.
    static float PubSpacing(int offers, float current);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    // An offer that buys the first of two decrees, then the second.
    struct DecreeOffer {
        engine::Handle<engine::Button> ShopPlane::*button;
        bool BattleManager::*flag;
        int32_t first, second;
        int firstSprite, secondSprite;
    };
    static const DecreeOffer PubCountOffer, JinNangMaxOffer, PlayCardMaxOffer;

    void Bind(engine::Handle<engine::Button>& button, void (ShopPlane::*handler)());
    void RefreshDecreeOfferBtn(const DecreeOffer& offer);
    void FillPub();

    void AdPackBtn(int32_t packId, DifferentModelAd purpose, bool BattleManager::*flag);
    void AdConfirm(const std::string& text, DifferentModelAd purpose, std::function<void()> grant);
    void AdDecreeBtn(const DecreeOffer& offer, DifferentModelAd purpose, void (ShopPlane::*refresh)(),
                     const std::string& text, const std::string& message);

    void AdJinNangPackBtn();
    void AdZhenFaPackBtn();
    void AdHeroPackBtn();
    void AdRefreshPubBtn();
    void AdLockPubBtn();
    void AdHeroAddMaxNumBtn();
    void AdPubCountBtn();
    void AdJinNangMaxBtn();
    void AdPlayCardMaxBtn();

    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
};
