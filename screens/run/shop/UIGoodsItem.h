#pragma once
// One offer slot of the shop plane: a hero card, a soldier card or an item's icon and name, with its
// price. A tavern slot replays its frame animation at once and every minute while it is filled; a tap
// opens the buy popup of the offer (panel 16 for a hero, 19 for anything else).
#include <cstdint>

#include "content/shop/ShopItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class SoldierCardUI;
class UIFrameAnim;

class UIGoodsItem : public engine::Component {
public:
    static constexpr uint32_t FrameReplayMs = 60000;

    engine::Handle<engine::Button> clickBtn;
    engine::Handle<engine::Text> itemName, itemPrice;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<SoldierCardUI> cardui;
    engine::Handle<engine::SceneObject> goodObj;
    engine::Handle<UIFrameAnim> frame;
    engine::Handle<engine::SceneObject> heroObj;
    ESourceType eSourceType = ESourceType::Null;
    ShopItemPtr shopItem;
    int timer = 0;

    void SetData(ShopItemPtr item, ESourceType sourceType);
    void OnDiscount();
    void Dispose();
    void OnClickBtn();
    // How many times the frame animation has started since the slot was made.
    int FramePlays() const { return framePlays; }

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;

private:
    void PlayFrame();

    int clickListener = 0;
    int framePlays = 0;
};
