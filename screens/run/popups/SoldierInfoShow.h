#pragma once
// Panel 36: the bubble that explains one offer of an open pack and uses it ("使用": a strategy card,
// chart or spell) or takes it ("获取": a hero or a soldier card), then tells the pack plane with
// PackGetBtn [delay in ms, item] so the plane counts the pick once the item's effect has played.
// It points at the tapped tile or card, held within ±360 of the centre.
//
// Opened with [PackageTypeEnum kind, item (int id, HeroInfoPtr or CardPtr), the tapped object].
// Template properties: "cardInfoShow" (the bubble, a button), "txtTitle", "txtDesRectTra",
// "txtDes", "getBtn", "getBtnTxt", "arrowsL", "arrowsLRectTra".
#include <cstdint>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "config/ConfigEnums.h"
#include "content/heroes/HeroInfo.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SoldierInfoShow : public UIBase {
public:
    static constexpr float BubbleWidth = 340.f;
    static constexpr float MaxX = 360.f;
    static constexpr float ArrowShift = 56.f;
    static constexpr uint32_t LayoutDelayMs = 100;

    engine::Handle<engine::SceneObject> cardInfoShow;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::SceneObject> txtDesRectTra;
    engine::Handle<engine::Text> txtDes;
    engine::Handle<engine::Button> getBtn;
    engine::Handle<engine::Text> getBtnTxt;
    engine::Handle<engine::SceneObject> arrowsL, arrowsLRectTra;
    PackageTypeEnum itemType = PackageTypeEnum::Null;
    int32_t itemId = 0;
    CardPtr card;
    HeroInfoPtr heroInfo;
    engine::Handle<engine::SceneObject> clickCardTar;
    std::vector<int32_t> delayJinNang = {5, 6, 7, 8, 9, 11, 12, 14, 16, 17, 18, 19, 20, 21};

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override {}

    void GetBtn();
    void CloseSoldierInfoShow();
    void SoldierDes();

    // The bubble's x for a tapped object at x, and the pointer's x that goes with it.
    static float BubbleX(float x);
    static float ArrowX(float x);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void Layout();
    void HideTappedTile();
    void Clear();
};
