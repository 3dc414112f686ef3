#pragma once
// Panel 18: the tip of an owned item (a bag item or a hero of the roster) beside what was tapped,
// with its sell price and the sell and use buttons. Arguments: the item and the tapped object.
//
// The box is placed in canvas units (the canvas is 1080 wide whatever the device's pixels), kept
// 30 units inside the edges and within ±360; its pointer stays within ±120 under the tapped object.
#include <vector>

#include "content/shop/ShopItem.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace UITools {
class UIImageList;
}

class UIItemTipsPanel : public UIBase {
public:
    static constexpr int CanvasWidth = 1080;
    static constexpr float EdgeMargin = 30.f;
    static constexpr float BoxLimit = 360.f;
    static constexpr float PointerLimit = 120.f;
    static constexpr float BoxBelowAnchor = 100.f;

    engine::Handle<engine::Button> sellBtn, useBtn, closeBtn;
    engine::Handle<engine::Text> itemName, content, price;
    engine::Handle<engine::SceneObject> rect, starRoot, lineTrs, sanjiaoTrs;
    std::vector<engine::Handle<UITools::UIImageList>> imageLists;
    ShopItemPtr item;
    int bgWidth = 340;
    float btn1PosY = 87;
    float btn2PosY = 195;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    // The box's x for an anchor at x (canvas units, centre 0).
    static float BoxX(float anchorX, int boxWidth);
    void SetPosition(const engine::SceneObject& anchor);

    void OnSell();
    void OnUse();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
};
