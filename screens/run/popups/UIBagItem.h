#pragma once
// One slot of the battle screen's bag row (strategy cards and formation charts): the item's icon;
// a tap while the slot shows an item opens its tips. Template properties: "btn", "ima".
#include "content/shop/ShopItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class UIBagItem : public engine::Component {
public:
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Image> ima;
    ShopItemPtr item;

    void SetData(ShopItemPtr shopItem);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Start() override;
};
