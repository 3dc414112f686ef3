#pragma once
// One offer of the lobby shop: what it buys and how many, and either a video button (with the video or
// the ad-free badge) or an exchange button with its price; the uses left today and a cover once none is
// left. The server grants and charges; the answer's totals overwrite the wallet. A press waits for its
// answer: a second press before it does nothing.
// Template properties: "moneyImage", "moneyNumberTxt", "adBtn", "adImage", "adFreeImage", "exchangeBtnObj",
// "exchangeBtn", "exchangeImage", "exchangeNumberTxt", "expendNumberTxt", "maskItemObj", "sprites" (seven
// sprite names: 1 gold bars, 2 diamonds as price, 3 diamonds, 4 tickets as price, 5 tickets, 6 vouchers).
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class MainShopItem : public engine::Component {
public:
    engine::Handle<engine::Image> moneyImage, exchangeImage;
    engine::Handle<engine::Text> moneyNumberTxt, exchangeNumberTxt, expendNumberTxt;
    engine::Handle<engine::Button> adBtn, exchangeBtn;
    engine::Handle<engine::SceneObject> adImage, adFreeImage, exchangeBtnObj, maskItemObj;
    std::vector<std::string> sprites;

    MoneyEnum buyItemEnum = MoneyEnum::Null;
    MoneyEnum changeItemEnum = MoneyEnum::Null;  // Null: paid by a rewarded video
    int changeNum = 0;
    int expendCount = -1;  // -1: no daily limit
    bool waiting = false;  // a press whose answer has not come

    void RefreshMainShopItem(MoneyEnum buyItem, int buyNum, MoneyEnum changeItem, int changeNum, int expendCount);
    void AdBtn();
    void ExchangeBtn();
    void AddItemRefreshUI(const std::string& data);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SendAd();
    void RefreshUses();

    int adListener = 0;
    int exchangeListener = 0;
};
