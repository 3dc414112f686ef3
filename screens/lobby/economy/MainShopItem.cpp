/*
 * Draws one shop offer and turns a press into a server request. RefreshMainShopItem must run
 * first, since it stores the offer that both buttons later send. The video path goes from AdBtn,
 * through the ad manager unless ads are waived, to SendAd; the exchange path sends its request
 * directly. Both paths share the waiting flag and end in AddItemRefreshUI, and their callbacks
 * hold a handle to the item because it can be destroyed before the answer arrives.
 */
#include "screens/lobby/economy/MainShopItem.h"

#include "battle/run/BattleManager.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/AdManager.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/WalletAnswer.h"
#include "screens/lobby/main/AdFreeSpan.h"
#include "ui/panels/UIManager.h"

namespace {

// Ads are waived only while a positive time is left. No wallet, no readable remaining time and
// exactly 0 seconds all mean that the video has to be watched.
bool AdsWaived()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    if (!wallet) return false;
    const auto left = AdFreeSpan::SecondsLeft(wallet->adExpiredDate, engine::Time::LocalNow());
    return left && *left > 0;
}

// An index outside the list leaves the current picture in place. The sprite is delivered through a
// callback, so the image is looked up again there in case it has been destroyed.
void SetSprite(const engine::Handle<engine::Image>& target, const std::vector<std::string>& sprites, size_t index)
{
    if (index >= sprites.size() || !target) return;
    engine::SpriteSource::Resolve(sprites[index], [target](engine::SpritePtr sprite) {
        if (engine::Image* image = target.Get()) image->SetSprite(sprite);
    });
}

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active)
{
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void MainShopItem::Deserialize(const engine::Properties& p)
{
    p.Read("moneyImage", moneyImage);
    p.Read("moneyNumberTxt", moneyNumberTxt);
    p.Read("adBtn", adBtn);
    p.Read("adImage", adImage);
    p.Read("adFreeImage", adFreeImage);
    p.Read("exchangeBtnObj", exchangeBtnObj);
    p.Read("exchangeBtn", exchangeBtn);
    p.Read("exchangeImage", exchangeImage);
    p.Read("exchangeNumberTxt", exchangeNumberTxt);
    p.Read("expendNumberTxt", expendNumberTxt);
    p.Read("maskItemObj", maskItemObj);
    p.Read("sprites", sprites);
}

void MainShopItem::Awake()
{
    if (engine::Button* b = adBtn.Get()) adListener = b->onClick.AddListener(this, [this] { AdBtn(); });
    if (engine::Button* b = exchangeBtn.Get())
        exchangeListener = b->onClick.AddListener(this, [this] { ExchangeBtn(); });
}

// The ids returned by AddListener in Awake are needed here to take off exactly this item's
// listeners.
void MainShopItem::OnDestroy()
{
    if (engine::Button* b = adBtn.Get()) b->onClick.RemoveListener(adListener);
    if (engine::Button* b = exchangeBtn.Get()) b->onClick.RemoveListener(exchangeListener);
}

void MainShopItem::RefreshMainShopItem(MoneyEnum buyItem, int buyNum, MoneyEnum changeItem, int changeNum_,
                                       int expendCount_)
{
    // Sprite index, size and tilt belong together, as the pictures differ in proportion; the
    // voucher icon alone is turned, by 16.89 degrees around z.
    struct Icon {
        size_t sprite;
        engine::Vector2 size;
        float rotation;
    };
    std::optional<Icon> icon;
    switch (buyItem) {
        case MoneyEnum::JinTiao:
            icon = Icon{1, {198.5458f, 149.5222f}, 0};
            break;
        case MoneyEnum::ZuanShi:
            icon = Icon{3, {198.5458f, 149.5222f}, 0};
            break;
        case MoneyEnum::LanXingFu:
            icon = Icon{5, {291.6f, 219.6f}, 0};
            break;
        case MoneyEnum::MianGuangQuan:
            icon = Icon{6, {184.2f, 184.2f}, 16.89f};
            break;
        default:
            break;
    }
    // An item without a case above leaves icon empty, and the image then keeps its picture, size
    // and rotation.
    if (icon && moneyImage) {
        SetSprite(moneyImage, sprites, icon->sprite);
        moneyImage->Object().Rect().SetSizeDelta(icon->size);
        moneyImage->Object().Rect().SetLocalEulerAngles({0, 0, icon->rotation});
    }
    if (engine::Text* t = moneyNumberTxt.Get()) t->SetText("×" + std::to_string(buyNum));
    // Tickets and diamonds are the two prices that show the exchange button, Null shows the video
    // button. Any other value leaves both buttons as they were.
    if (changeItem == MoneyEnum::LanXingFu || changeItem == MoneyEnum::ZuanShi) {
        if (adBtn) adBtn->Object().SetActive(false);
        SetActive(exchangeBtnObj, true);
        SetSprite(exchangeImage, sprites, changeItem == MoneyEnum::LanXingFu ? 4 : 2);
    } else if (changeItem == MoneyEnum::Null) {
        if (adBtn) adBtn->Object().SetActive(true);
        SetActive(exchangeBtnObj, false);
        const bool waived = AdsWaived();
        // The two badges exclude each other. They show the state at the time of this refresh;
        // AdBtn checks the waiver afresh when pressed.
        SetActive(adFreeImage, waived);
        SetActive(adImage, !waived);
    }
    if (engine::Text* t = exchangeNumberTxt.Get()) t->SetText(std::to_string(changeNum_));
    buyItemEnum = buyItem;
    changeItemEnum = changeItem;
    changeNum = changeNum_;
    // Has to be stored before RefreshUses, which reads the member and not the parameter.
    expendCount = expendCount_;
    RefreshUses();
}

// Redraws only the cover and the uses text from expendCount, so it can also run after a claim. A
// count of 3 shows the number without a cover, 0 shows the number under the cover, and -1 shows
// neither.
void MainShopItem::RefreshUses()
{
    if (expendCount == -1) {
        SetActive(maskItemObj, false);
        if (engine::Text* t = expendNumberTxt.Get()) t->SetText("");
        return;
    }
    SetActive(maskItemObj, expendCount <= 0);
    if (engine::Text* t = expendNumberTxt.Get()) t->SetText("今日剩余次数：" + std::to_string(expendCount));
}

// The waiver is asked for at the press, since it may have run out since the row was drawn, and the
// result is also left in BattleManager's adFreeBattle. With a waiver the request goes out at once;
// otherwise it goes out only from the finished-video callback.
void MainShopItem::AdBtn()
{
    if (waiting) return;
    const bool waived = AdsWaived();
    BattleManager::Instance().adFreeBattle = waived;
    if (waived) {
        SendAd();
        return;
    }
    // Set before the video opens, so that further presses of either button are ignored during it.
    // An unfinished video clears the flag; a finished one leaves that to SendAd's answer.
    waiting = true;
    const DifferentModelAd purpose =
        buyItemEnum == MoneyEnum::ZuanShi ? DifferentModelAd::AdDiamond : DifferentModelAd::AdCoinBar;
    engine::Handle<MainShopItem> self(this);
    AdManager::Instance().OpenAd(
        purpose,
        [self] {
            if (MainShopItem* item = self.Get()) item->SendAd();
        },
        // The ad manager's own message for an unfinished video, and the offer can be pressed again.
        [self] {
            UIManager::Instance().ShowMessage(AdManager::NotFinishedMessage);
            if (MainShopItem* item = self.Get()) item->waiting = false;
        });
}

// Reached from both branches of AdBtn. It does not test waiting, because after a video the flag is
// already set by the same press; it sets it itself for the waived branch, which arrives without
// it.
void MainShopItem::SendAd()
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    waiting = true;
    engine::Handle<MainShopItem> self(this);
    net->AssetsAdUrl(
        AdChange{static_cast<int32_t>(buyItemEnum)},
        [self](const std::string& data) {
            MainShopItem* item = self.Get();
            if (!item) return;
            item->waiting = false;
            GameConfiguredMgr& config = GameConfiguredMgr::Instance();
            // Counted down only once the server has answered. The limit in GameConfiguredMgr and
            // this row's own copy drop together, so a count of 3 becomes 2 in both. Purchases of
            // other kinds change neither.
            if (item->buyItemEnum == MoneyEnum::JinTiao) {
                config.SetAdToIngotLimit(config.adToIngotLimit - 1);
                item->expendCount -= 1;
            } else if (item->buyItemEnum == MoneyEnum::ZuanShi) {
                config.SetAdToDiamLimit(config.adToDiamLimit - 1);
                item->expendCount -= 1;
            }
            item->AddItemRefreshUI(data);
        },
        [self] {
            if (MainShopItem* item = self.Get()) item->waiting = false;
        });
}

// Sends the price kind, the bought kind and the price amount. The amount bought is not part of the
// request, and expendCount stays as it is, since the daily uses are counted on the video path.
void MainShopItem::ExchangeBtn()
{
    NetManager* net = NetManager::Instance();
    if (waiting || !net) return;
    waiting = true;
    engine::Handle<MainShopItem> self(this);
    net->AssetsExchangeUrl(
        DiamondChange{static_cast<int32_t>(changeItemEnum), static_cast<int32_t>(buyItemEnum), changeNum},
        [self](const std::string& data) {
            if (MainShopItem* item = self.Get()) {
                // Released before the answer is applied, so the button works again whatever the
                // answer holds.
                item->waiting = false;
                item->AddItemRefreshUI(data);
            }
        },
        [self] {
            if (MainShopItem* item = self.Get()) item->waiting = false;
        });
}

// Common end of both paths. SendAd lowers expendCount before calling it, so the redraw shows the
// new number. The wallet is updated before the event is pushed, because listeners that read it
// would otherwise still see the old totals.
void MainShopItem::AddItemRefreshUI(const std::string& data)
{
    RefreshUses();
    WalletAnswer::Apply(data);
    EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
}
